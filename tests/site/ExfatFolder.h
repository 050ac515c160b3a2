#pragma once
// A real folder that ignores case, as a USB stick's: an exFAT image mounted through FUSE, where the
// machine can mount one.

#include "ProjectFolder.h"
#include "tests/common/exfatfolder.h"

#include <string>

/// An exFAT folder through FUSE (FuseExfatFolder) in a temporary folder of its own, with the
/// project tests' way of writing and reading its files.
class ExfatFolder {
public:
    ExfatFolder() : m_Stick(m_Temp.Path()) {}

    /// Why the folder is not there; empty when it is.
    const std::string& Reason() const { return m_Stick.Reason(); }
    std::string Path(const std::string& xName = "") const { return m_Stick.Path(xName); }
    void Write(const std::string& xName, const std::string& xText) const {
        m_Temp.Write("exfat/" + xName, xText);
    }
    std::string Read(const std::string& xName) const { return m_Temp.Read("exfat/" + xName); }

private:
    TempFolder m_Temp; ///< the image and the mount point, gone after the folder is unmounted
    FuseExfatFolder m_Stick;
};
