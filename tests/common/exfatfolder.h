#pragma once

#include "tests/common/shellcommand.h"

#include <filesystem>
#include <string>

/// An exFAT image of a few megabytes on a loop device, mounted through FUSE (exfat-fuse), as a USB
/// stick is often kept on Linux: a file system that keeps no modes, owners or hard links, and
/// numbers a file anew once the kernel forgot it. The image and the mount point lie in the scratch
/// folder given. Where the machine cannot mount it, Reason() says why.
class FuseExfatFolder {
public:
    explicit FuseExfatFolder(const std::filesystem::path& xScratch) : m_Mount(xScratch / "exfat") {
        const std::string image = (xScratch / "exfat.img").string();
        m_Reason = WhyNoFuse();
        if (!m_Reason.empty()) return;
        if (!Succeeds("command -v mkfs.exfat && command -v mount.exfat-fuse && command -v losetup")) {
            m_Reason = "mkfs.exfat, mount.exfat-fuse or losetup is missing (packages exfatprogs, exfat-fuse)";
        } else if (!Succeeds("truncate -s 8M " + image) || !Succeeds("mkfs.exfat " + image)) {
            m_Reason = "mkfs.exfat failed";
        } else if ((m_Loop = FirstLine("losetup -f --show " + image)).empty()) {
            m_Reason = "no loop device";
        } else if (!std::filesystem::create_directory(m_Mount) ||
                   !Succeeds("mount.exfat-fuse " + m_Loop + " " + m_Mount.string())) {
            m_Reason = "mount.exfat-fuse failed";
        }
    }
    ~FuseExfatFolder() {
        if (m_Reason.empty()) Succeeds("umount " + m_Mount.string());
        if (!m_Loop.empty()) Succeeds("losetup -d " + m_Loop);
    }
    FuseExfatFolder(const FuseExfatFolder&) = delete;
    FuseExfatFolder& operator=(const FuseExfatFolder&) = delete;

    /// Why the folder is not there; empty when it is.
    const std::string& Reason() const { return m_Reason; }
    /// The path of xName in the mounted folder.
    std::string Path(const std::string& xName = "") const { return (m_Mount / xName).string(); }

private:
    std::filesystem::path m_Mount;
    std::string m_Loop;
    std::string m_Reason;
};
