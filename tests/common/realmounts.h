#pragma once
/// The real mounts that the write layer is tried on where a file system's own behaviour matters:
/// the temporary folder (ext4 or tmpfs), an overlay, a vfat stick through FUSE (fusefat) and a
/// path-based FUSE view that folds case, as a share does, each with a folder of its own in the
/// scratch folder given. A mount this machine cannot make is left out, and Skipped() says why.

#include "tests/common/overlayfolder.h"
#include "tests/common/passthroughview.h"
#include "tests/common/vfatfolder.h"

#include <filesystem>
#include <string>
#include <vector>

/// One mount and an empty folder on it.
struct RMount {
    std::string Name;
    std::string Folder;
    bool Fuse; ///< a FUSE file system, whose program keeps what the kernel grants only locally (leases)
};

class RealMounts {
public:
    explicit RealMounts(const std::filesystem::path& xScratch)
        : m_Overlay(Made(xScratch / "overlay")), m_Stick(Made(xScratch / "fat")),
          m_View(Made(xScratch / "view"), {.foldCase = true}) {
        m_Mounts.push_back({"temporary folder", Made(xScratch / "folder").string(), false});
        if (m_Overlay.Mount())
            m_Mounts.push_back({"overlay", m_Overlay.Path(), false});
        else
            m_Skipped += "overlay: " + m_Overlay.Reason() + "; ";
        Add("fusefat", m_Stick.Reason(), m_Stick.Path());
        Add("path-based view", m_View.Reason(), m_View.Path());
    }

    /// The mounts made.
    const std::vector<RMount>& Mounts() const { return m_Mounts; }
    /// The mounts left out, with why; empty when none was.
    const std::string& Skipped() const { return m_Skipped; }

private:
    static std::filesystem::path Made(const std::filesystem::path& xFolder) {
        std::filesystem::create_directories(xFolder);
        return xFolder;
    }
    void Add(const std::string& xName, const std::string& xReason, const std::string& xFolder) {
        if (xReason.empty())
            m_Mounts.push_back({xName, xFolder, true});
        else
            m_Skipped += xName + ": " + xReason + "; ";
    }

    OverlayFolder m_Overlay;
    VfatFolder m_Stick;
    PassthroughView m_View;
    std::vector<RMount> m_Mounts;
    std::string m_Skipped;
};
