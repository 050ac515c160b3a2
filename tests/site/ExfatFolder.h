#pragma once
// A real folder that ignores case, as a USB stick's: an exFAT image mounted through FUSE, where the
// machine can mount one.

#include "ProjectFolder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace exfat_detail {

inline bool Succeeds(const std::string& xCommand) {
    return std::system(("{ " + xCommand + "; } >/dev/null 2>&1").c_str()) == 0;
}

/// The first line xCommand prints; empty when it fails.
inline std::string FirstLine(const std::string& xCommand) {
    FILE* pipe = ::popen((xCommand + " 2>/dev/null").c_str(), "r");
    if (!pipe) return "";
    char line[256] = "";
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    const bool ok = ::pclose(pipe) == 0 && read;
    std::string text = ok ? line : "";
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

} // namespace exfat_detail

/// An exFAT image of a few megabytes on a loop device, mounted through FUSE (exfat-fuse): a folder
/// that ignores case as a USB stick does. Where the machine cannot mount it, Reason() says why.
class ExfatFolder {
public:
    ExfatFolder() {
        const std::string image = m_Temp.Path("stick.img"), mount = m_Temp.Path("stick");
        if (::geteuid() != 0) {
            m_Reason = "mounting needs root";
        } else if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            m_Reason = "no /dev/fuse";
        } else if (!exfat_detail::Succeeds(
                       "command -v mkfs.exfat && command -v mount.exfat-fuse && command -v losetup")) {
            m_Reason = "mkfs.exfat, mount.exfat-fuse or losetup is missing (packages exfatprogs, exfat-fuse)";
        } else if (!exfat_detail::Succeeds("truncate -s 8M " + image) ||
                   !exfat_detail::Succeeds("mkfs.exfat " + image)) {
            m_Reason = "mkfs.exfat failed";
        } else if ((m_Loop = exfat_detail::FirstLine("losetup -f --show " + image)).empty()) {
            m_Reason = "no loop device";
        } else if (!boost::filesystem::create_directory(mount) ||
                   !exfat_detail::Succeeds("mount.exfat-fuse " + m_Loop + " " + mount)) {
            m_Reason = "mount.exfat-fuse failed";
        }
    }
    ~ExfatFolder() {
        if (m_Reason.empty()) exfat_detail::Succeeds("umount " + Path());
        if (!m_Loop.empty()) exfat_detail::Succeeds("losetup -d " + m_Loop);
    }
    ExfatFolder(const ExfatFolder&) = delete;
    ExfatFolder& operator=(const ExfatFolder&) = delete;

    /// Why the folder is not there; empty when it is.
    const std::string& Reason() const { return m_Reason; }
    std::string Path(const std::string& xName = "") const { return m_Temp.Path("stick/" + xName); }
    void Write(const std::string& xName, const std::string& xText) const {
        m_Temp.Write("stick/" + xName, xText);
    }
    std::string Read(const std::string& xName) const { return m_Temp.Read("stick/" + xName); }

private:
    TempFolder m_Temp; ///< the image and the mount point
    std::string m_Loop;
    std::string m_Reason;
};
