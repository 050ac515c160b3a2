#pragma once

#include "tests/common/shellcommand.h"

#include <filesystem>
#include <string>

/// A vfat image of a few megabytes mounted through FUSE (fusefat), as a USB stick is often kept
/// on Linux: a file system that keeps no modes, owners, attributes or hard links, refuses to
/// change them (ENOSYS, EOPNOTSUPP) and cuts no file to a size other than zero (EPERM). The image
/// and the mount point lie in the scratch folder given. Where the machine cannot mount it,
/// Reason() says why.
class VfatFolder {
public:
    explicit VfatFolder(const std::filesystem::path& xScratch) : m_Mount(xScratch / "stick") {
        const std::string image = (xScratch / "stick.img").string();
        m_Reason = WhyNoFuse();
        if (!m_Reason.empty()) return;
        if (!Succeeds("command -v mkfs.vfat && command -v fusefat")) {
            m_Reason = "mkfs.vfat or fusefat is missing (packages dosfstools, fusefat)";
        } else if (!Succeeds("truncate -s 8M " + image) || !Succeeds("mkfs.vfat " + image)) {
            m_Reason = "mkfs.vfat failed";
        } else if (!std::filesystem::create_directory(m_Mount) ||
                   !Succeeds("fusefat -o rw+ " + image + " " + m_Mount.string())) {
            m_Reason = "fusefat failed";
        }
    }
    ~VfatFolder() {
        if (m_Reason.empty()) Succeeds("umount " + m_Mount.string());
    }
    VfatFolder(const VfatFolder&) = delete;
    VfatFolder& operator=(const VfatFolder&) = delete;

    /// Why the folder is not there; empty when it is.
    const std::string& Reason() const { return m_Reason; }
    /// The path of xName in the mounted folder.
    std::string Path(const std::string& xName = "") const { return (m_Mount / xName).string(); }

private:
    std::filesystem::path m_Mount;
    std::string m_Reason;
};
