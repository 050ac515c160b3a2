/*
 * Learns whether a held folder finds a freshly made file under its name in upper case, and whether
 * that spelling shows the same file. Results are kept in the folder's file-system record unless
 * that record asks for a probe per folder.
 */
#include "caseprobe.h"

#include "detail/lockedfiles.h"

#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only ASCII a to z change; all other bytes are left as they are.
std::string AsciiUpper(std::string xName) {
    for (char& c : xName)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return xName;
}

} // namespace

EFolderCase ProbeFolderCase(const CHeldFolder& xFolder) {
    // Only the probe's own name is put in upper case.
    const int folder = xFolder.Descriptor();
    std::string probe;
    struct stat made {};
    // CreateLockedFile names the probe in `probe` and fills `made` with its status, which the
    // comparison below needs.
    const int file = folder >= 0 ? CreateLockedFile(folder, xFolder.Trust(), 0600, probe, &made) : -1;
    if (file < 0) return EFolderCase::Unprobed;
    struct stat seen {};
    EFolderCase found = EFolderCase::KeepsCase;
    // If the upper-case name is not found the result stays KeepsCase. A match with the same device
    // and inode is OneFile, and any other match is Apart. AT_SYMLINK_NOFOLLOW keeps a link from
    // standing in for the file.
    if (::fstatat(folder, AsciiUpper(probe).c_str(), &seen, AT_SYMLINK_NOFOLLOW) == 0)
        found = seen.st_dev == made.st_dev && seen.st_ino == made.st_ino ? EFolderCase::OneFile
                                                                         : EFolderCase::Apart;
    ::unlinkat(folder, probe.c_str(), 0);
    ::close(file);
    return found;
}

EFolderCase FolderCaseOf(const CHeldFolder& xFolder) {
    CFileSystemTrust& trust = xFolder.Trust();
    // Where folders fold case one by one, the record's stored answer is skipped and each call
    // probes.
    if (trust.CaseByFolder()) return ProbeFolderCase(xFolder);
    EFolderCase found = trust.FolderCase();
    if (found != EFolderCase::Unprobed) return found;
    found = ProbeFolderCase(xFolder);
    // The result is stored so later calls for folders of the same record can return it without
    // probing.
    trust.NoteFolderCase(found);
    return found;
}
