#include "utlfilesystemtrust.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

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

// A file system is known by its device and, where the kernel tells it, its mount: a device number
// is given again once a file system is unmounted, and the next one there may be of another type.
using TKey = std::pair<dev_t, std::uint64_t>;

std::mutex s_Lock;
std::map<TKey, std::unique_ptr<CFileSystemTrust>> s_Records;

} // namespace

bool CFileSystemTrust::StableNumbers() const {
    return Among(m_Type, kStableNumbers);
}

bool CFileSystemTrust::ErrorsAtClose() const {
    return !Among(m_Type, kLocal);
}

void CFileSystemTrust::NoteNoLocks() {
    if (!Among(m_Type, kLocal)) m_NoLocks = true;
}

bool CFileSystemTrust::CaseByFolder() const {
    return Among(m_Type, kCaseByFolder);
}

CFileSystemTrust& FolderTrust(const std::string& xFolder) {
    static CFileSystemTrust unknown(0);
    const char* folder = xFolder.empty() ? "." : xFolder.c_str();
    struct statx status {};
    if (::statx(AT_FDCWD, folder, 0, STATX_MNT_ID, &status) != 0) return unknown;
    const TKey key{makedev(status.stx_dev_major, status.stx_dev_minor),
                   (status.stx_mask & STATX_MNT_ID) != 0 ? status.stx_mnt_id : 0};
    const std::lock_guard<std::mutex> guard(s_Lock);
    std::unique_ptr<CFileSystemTrust>& record = s_Records[key];
    if (record) return *record;
    struct statfs system {};
    if (::statfs(folder, &system) != 0) {
        s_Records.erase(key);
        return unknown;
    }
    record = std::make_unique<CFileSystemTrust>(static_cast<unsigned long>(system.f_type));
    return *record;
}
