#include "tests/common/fuseview/viewoperations.h"

#include "tests/common/fuseview/backingpath.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

const RViewSettings& Settings() {
    return *static_cast<const RViewSettings*>(fuse_get_context()->private_data);
}

std::string Backing(const char* xPath) {
    return BackingPath(Settings(), xPath);
}

/// What libfuse wants from a call that answers 0 or -1: 0 or the error, negated.
int Answer(int xResult) {
    return xResult == -1 ? -errno : 0;
}

/// What libfuse wants from a call that answers a count or -1.
int Count(ssize_t xResult) {
    return xResult == -1 ? -errno : static_cast<int>(xResult);
}

// The view's handle: the backing file's descriptor, and above it whether the file's writes may fail
// past the failing offset.
constexpr uint64_t kFailing = uint64_t{1} << 32;

int Handle(const fuse_file_info* xFile) {
    return static_cast<int>(xFile->fh & (kFailing - 1));
}

int GetAttr(const char* xPath, struct stat* xStatus, fuse_file_info* xFile) {
    return Answer(xFile ? ::fstat(Handle(xFile), xStatus) : ::lstat(Backing(xPath).c_str(), xStatus));
}

int ReadLink(const char* xPath, char* xTarget, size_t xSize) {
    const ssize_t length = ::readlink(Backing(xPath).c_str(), xTarget, xSize - 1);
    if (length == -1) return -errno;
    xTarget[length] = '\0';
    return 0;
}

int MakeFolder(const char* xPath, mode_t xMode) {
    return Answer(::mkdir(Backing(xPath).c_str(), xMode));
}

int Unlink(const char* xPath) {
    return Answer(::unlink(Backing(xPath).c_str()));
}

int RemoveFolder(const char* xPath) {
    return Answer(::rmdir(Backing(xPath).c_str()));
}

int Symlink(const char* xTarget, const char* xLink) {
    return Answer(::symlink(xTarget, Backing(xLink).c_str()));
}

// As libfuse's own example and many FUSE file systems do, the view knows no rename flags.
int Rename(const char* xFrom, const char* xTo, unsigned int xFlags) {
    if (xFlags) return -EINVAL;
    return Answer(::rename(Backing(xFrom).c_str(), Backing(xTo).c_str()));
}

int Link(const char* xFrom, const char* xTo) {
    return Answer(::link(Backing(xFrom).c_str(), Backing(xTo).c_str()));
}

int ChangeMode(const char* xPath, mode_t xMode, fuse_file_info* xFile) {
    return Answer(xFile ? ::fchmod(Handle(xFile), xMode) : ::chmod(Backing(xPath).c_str(), xMode));
}

int ChangeOwner(const char* xPath, uid_t xOwner, gid_t xGroup, fuse_file_info* xFile) {
    return Answer(xFile ? ::fchown(Handle(xFile), xOwner, xGroup)
                        : ::lchown(Backing(xPath).c_str(), xOwner, xGroup));
}

int Truncate(const char* xPath, off_t xSize, fuse_file_info* xFile) {
    return Answer(xFile ? ::ftruncate(Handle(xFile), xSize) : ::truncate(Backing(xPath).c_str(), xSize));
}

/// Keeps the backing file's descriptor as the view's handle, with whether its writes may fail.
int Opened(int xHandle, bool xFailing, fuse_file_info* xFile) {
    if (xHandle == -1) return -errno;
    xFile->fh = static_cast<uint64_t>(xHandle) | (xFailing ? kFailing : 0);
    return 0;
}

int Open(const char* xPath, fuse_file_info* xFile) {
    return Opened(::open(Backing(xPath).c_str(), xFile->flags), true, xFile);
}

int Create(const char* xPath, mode_t xMode, fuse_file_info* xFile) {
    return Opened(::open(Backing(xPath).c_str(), xFile->flags | O_CREAT, xMode), false, xFile);
}

int Read(const char*, char* xData, size_t xSize, off_t xOffset, fuse_file_info* xFile) {
    return Count(::pread(Handle(xFile), xData, xSize, xOffset));
}

// A disk whose blocks under the files it had go bad past an offset keeps what it wrote below it; a
// file the view made lies elsewhere and takes every write.
int Write(const char*, const char* xData, size_t xSize, off_t xOffset, fuse_file_info* xFile) {
    const auto& limit = Settings().failWritesPast;
    if (!limit || (xFile->fh & kFailing) == 0 || xOffset + static_cast<off_t>(xSize) <= *limit)
        return Count(::pwrite(Handle(xFile), xData, xSize, xOffset));
    if (xOffset < *limit && ::pwrite(Handle(xFile), xData, *limit - xOffset, xOffset) == -1) return -errno;
    return -EIO;
}

int StatFs(const char* xPath, struct statvfs* xStatus) {
    return Answer(::statvfs(Backing(xPath).c_str(), xStatus));
}

// Closing a second descriptor reports the errors that a file system keeps until close.
int Flush(const char*, fuse_file_info* xFile) {
    return Answer(::close(::dup(Handle(xFile))));
}

int Release(const char*, fuse_file_info* xFile) {
    return Answer(::close(Handle(xFile)));
}

int Sync(const char*, int xDataOnly, fuse_file_info* xFile) {
    return Answer(xDataOnly ? ::fdatasync(Handle(xFile)) : ::fsync(Handle(xFile)));
}

int SetXattr(const char* xPath, const char* xName, const char* xValue, size_t xSize, int xFlags) {
    return Answer(::lsetxattr(Backing(xPath).c_str(), xName, xValue, xSize, xFlags));
}

int GetXattr(const char* xPath, const char* xName, char* xValue, size_t xSize) {
    return Count(::lgetxattr(Backing(xPath).c_str(), xName, xValue, xSize));
}

int ListXattr(const char* xPath, char* xNames, size_t xSize) {
    return Count(::llistxattr(Backing(xPath).c_str(), xNames, xSize));
}

int RemoveXattr(const char* xPath, const char* xName) {
    return Answer(::lremovexattr(Backing(xPath).c_str(), xName));
}

int ReadFolder(const char* xPath, void* xEntries, fuse_fill_dir_t xFill, off_t, fuse_file_info*,
               fuse_readdir_flags) {
    DIR* folder = ::opendir(Backing(xPath).c_str());
    if (!folder) return -errno;
    while (const dirent* entry = ::readdir(folder))
        if (xFill(xEntries, entry->d_name, nullptr, 0, fuse_fill_dir_flags{}) != 0) break;
    ::closedir(folder);
    return 0;
}

// libfuse 3 takes hard_remove only from the file system, not from its command line.
void* Init(fuse_conn_info*, fuse_config* xConfig) {
    xConfig->hard_remove = Settings().hardRemove;
    return fuse_get_context()->private_data;
}

int Access(const char* xPath, int xMask) {
    return Answer(::access(Backing(xPath).c_str(), xMask));
}

int SetTimes(const char* xPath, const timespec xTimes[2], fuse_file_info* xFile) {
    return Answer(xFile ? ::futimens(Handle(xFile), xTimes)
                        : ::utimensat(AT_FDCWD, Backing(xPath).c_str(), xTimes, AT_SYMLINK_NOFOLLOW));
}

} // namespace

fuse_operations ViewOperations() {
    fuse_operations operations{};
    operations.getattr = GetAttr;
    operations.readlink = ReadLink;
    operations.mkdir = MakeFolder;
    operations.unlink = Unlink;
    operations.rmdir = RemoveFolder;
    operations.symlink = Symlink;
    operations.rename = Rename;
    operations.link = Link;
    operations.chmod = ChangeMode;
    operations.chown = ChangeOwner;
    operations.truncate = Truncate;
    operations.open = Open;
    operations.read = Read;
    operations.write = Write;
    operations.statfs = StatFs;
    operations.flush = Flush;
    operations.release = Release;
    operations.fsync = Sync;
    operations.setxattr = SetXattr;
    operations.getxattr = GetXattr;
    operations.listxattr = ListXattr;
    operations.removexattr = RemoveXattr;
    operations.readdir = ReadFolder;
    operations.init = Init;
    operations.access = Access;
    operations.create = Create;
    operations.utimens = SetTimes;
    return operations;
}
