#include "trust.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>

namespace {

// Types whose files keep their inode numbers; FUSE, vfat, exFAT, overlay, SMB, 9p and every type
// not named here number a file anew once the kernel forgot it.
constexpr unsigned long kStableNumbers[] = {EXT4_SUPER_MAGIC, XFS_SUPER_MAGIC, BTRFS_SUPER_MAGIC, TMPFS_MAGIC,
                                            NFS_SUPER_MAGIC};
// Local file systems (ext2/3/4, XFS, btrfs, tmpfs, vfat, exFAT, f2fs): they report a failed write
// at the write, and keep every lock asked of them. Network and FUSE file systems may keep a failure
// for the close, and may keep no locks.
constexpr unsigned long kLocal[] = {EXT4_SUPER_MAGIC,  XFS_SUPER_MAGIC,   BTRFS_SUPER_MAGIC, TMPFS_MAGIC,
                                    MSDOS_SUPER_MAGIC, EXFAT_SUPER_MAGIC, F2FS_SUPER_MAGIC};
// Types whose folders fold case one by one, where a folder is marked so.
constexpr unsigned long kCaseByFolder[] = {EXT4_SUPER_MAGIC, F2FS_SUPER_MAGIC, TMPFS_MAGIC};

template <std::size_t N> bool Among(unsigned long xType, const unsigned long (&xTypes)[N]) {
    for (const unsigned long type : xTypes)
        if (type == xType) return true;
    return false;
}

// A file system is known by its device, its mount and its type. The kernel gives a device number
// and a mount's number to the next file system once one is unmounted (a FUSE view mounted where a
// tmpfs was gets both): its unique mount number (Linux 6.8) is never given again, and elsewhere the
// type at least tells the next one apart.
using TKey = std::tuple<dev_t, std::uint64_t, unsigned long>;
constexpr unsigned kUniqueMountId = 0x4000; // STATX_MNT_ID_UNIQUE, where the headers lack it

std::mutex s_Lock;
std::map<TKey, std::unique_ptr<CFileSystemTrust>> s_Records;

} // namespace

bool CFileSystemTrust::StableNumbers() const {
    return Among(m_Type, kStableNumbers);
}

bool CFileSystemTrust::Local() const {
    return Among(m_Type, kLocal);
}

void CFileSystemTrust::NoteNoLocks() {
    if (m_Learns && !Local()) m_NoLocks = true;
}

bool CFileSystemTrust::CaseByFolder() const {
    return Among(m_Type, kCaseByFolder);
}

namespace {

// The record of the file xFile, or of xName in it (AT_FDCWD: a name of the current folder).
CFileSystemTrust& TrustAt(int xFile, const char* xName) {
    static CFileSystemTrust unknown(0, false);
    const int flags = *xName ? 0 : AT_EMPTY_PATH;
    struct statx status {};
    struct statfs system {};
    if (::statx(xFile, xName, flags, STATX_MNT_ID | kUniqueMountId, &status) != 0 ||
        (*xName ? ::statfs(xName, &system) : ::fstatfs(xFile, &system)) != 0)
        return unknown;
    const auto type = static_cast<unsigned long>(system.f_type);
    const bool mounted = (status.stx_mask & (STATX_MNT_ID | kUniqueMountId)) != 0;
    const TKey key{makedev(status.stx_dev_major, status.stx_dev_minor), mounted ? status.stx_mnt_id : 0,
                   type};
    const std::lock_guard<std::mutex> guard(s_Lock);
    std::unique_ptr<CFileSystemTrust>& record = s_Records[key];
    if (!record) record = std::make_unique<CFileSystemTrust>(type);
    return *record;
}

} // namespace

CFileSystemTrust& FolderTrust(const std::string& xFolder) {
    return TrustAt(AT_FDCWD, xFolder.empty() ? "." : xFolder.c_str());
}

CFileSystemTrust& TrustOf(int xFile) {
    return TrustAt(xFile, "");
}
