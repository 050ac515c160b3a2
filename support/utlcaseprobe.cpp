/*
 * Finds out whether a folder maps a name in another case onto the same file by making a locked
 * probe file and looking it up under its name in upper case. FolderCaseOf keeps the result in a
 * CFileSystemTrust, unless that asks for a probe per folder.
 */
#include "utlcaseprobe.h"

#include "utllockedfiles.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string AsciiUpper(std::string xName) {
    for (char& c : xName)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return xName;
}

} // namespace

EFolderCase ProbeFolderCase(const std::string& xFolder) {
    std::string probe;
    struct stat made {};
    const int file = CreateLockedFile(xFolder, 0600, probe, &made);
    if (file < 0) return EFolderCase::Unprobed;
    // Only the probe's own name is put in upper case: the folder is named as the caller named it.
    const std::size_t name = probe.rfind('/') + 1;
    struct stat seen {};
    EFolderCase found = EFolderCase::KeepsCase;
    if (::lstat((probe.substr(0, name) + AsciiUpper(probe.substr(name))).c_str(), &seen) == 0)
        found = seen.st_dev == made.st_dev && seen.st_ino == made.st_ino ? EFolderCase::OneFile
                                                                         : EFolderCase::Apart;
    ::unlink(probe.c_str());
    ::close(file);
    return found;
}

EFolderCase FolderCaseOf(const std::string& xFolder, CFileSystemTrust& xTrust) {
    if (xTrust.CaseByFolder()) return ProbeFolderCase(xFolder);
    EFolderCase found = xTrust.FolderCase();
    if (found != EFolderCase::Unprobed) return found;
    found = ProbeFolderCase(xFolder);
    // An Unprobed result is noted as well, so the next call probes again.
    xTrust.NoteFolderCase(found);
    return found;
}
