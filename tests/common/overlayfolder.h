#pragma once

#include "tests/common/shellcommand.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

/// An overlay mounted in the scratch folder given, as a container's root is: its lower layer
/// (Lower) is laid out by the test before Mount, and every change goes to the upper layer, where a
/// file opened for writing is copied up first. Where the machine cannot mount it, Reason() says why.
class OverlayFolder {
public:
    explicit OverlayFolder(const std::filesystem::path& xScratch) : m_Scratch(xScratch) {
        for (const char* layer : {"lower", "upper", "work", "merged"})
            std::filesystem::create_directories(m_Scratch / layer);
        if (::geteuid() != 0) m_Reason = "mounting needs root";
    }
    ~OverlayFolder() {
        if (m_Mounted) Succeeds("umount " + Path());
    }
    OverlayFolder(const OverlayFolder&) = delete;
    OverlayFolder& operator=(const OverlayFolder&) = delete;

    /// The path of xName in the lower layer, to be laid out before Mount.
    std::string Lower(const std::string& xName = "") const { return (m_Scratch / "lower" / xName).string(); }
    /// Mounts the overlay; false, with Reason() set, where it cannot.
    bool Mount() {
        const std::string layers = "lowerdir=" + Lower() + ",upperdir=" + (m_Scratch / "upper").string() +
                                   ",workdir=" + (m_Scratch / "work").string();
        if (m_Reason.empty() &&
            !(m_Mounted = Succeeds("mount -t overlay overlay -o " + layers + " " + Path())))
            m_Reason = "the overlay could not be mounted";
        return m_Mounted;
    }
    /// Why the overlay is not there; empty when it is.
    const std::string& Reason() const { return m_Reason; }
    /// The path of xName in the overlay.
    std::string Path(const std::string& xName = "") const { return (m_Scratch / "merged" / xName).string(); }

private:
    std::filesystem::path m_Scratch;
    std::string m_Reason;
    bool m_Mounted = false;
};
