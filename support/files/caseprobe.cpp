#include "caseprobe.h"

#include "descriptor.h"
#include "detail/lockedfiles.h"

#include <fcntl.h>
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
    // The folder as the caller named it: only the probe's own name is put in upper case.
    const CFileDescriptor folder(
        ::open(xFolder.empty() ? "." : xFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    std::string probe;
    struct stat made {};
    const int file = folder ? CreateLockedFile(folder.Get(), TrustOf(folder.Get()), 0600, probe, &made) : -1;
    if (file < 0) return EFolderCase::Unprobed;
    struct stat seen {};
    EFolderCase found = EFolderCase::KeepsCase;
    if (::fstatat(folder.Get(), AsciiUpper(probe).c_str(), &seen, AT_SYMLINK_NOFOLLOW) == 0)
        found = seen.st_dev == made.st_dev && seen.st_ino == made.st_ino ? EFolderCase::OneFile
                                                                         : EFolderCase::Apart;
    ::unlinkat(folder.Get(), probe.c_str(), 0);
    ::close(file);
    return found;
}

EFolderCase FolderCaseOf(const std::string& xFolder, CFileSystemTrust& xTrust) {
    if (xTrust.CaseByFolder()) return ProbeFolderCase(xFolder);
    EFolderCase found = xTrust.FolderCase();
    if (found != EFolderCase::Unprobed) return found;
    found = ProbeFolderCase(xFolder);
    xTrust.NoteFolderCase(found);
    return found;
}
