/*
 * Replaces fstatat, statx, openat, flock, pwrite, pwrite64 and write for the whole test process.
 * Each forwards to the definition it hides, looked up once in a function-local static at its first
 * call, and bends the answer only where a switch of the header is set. One-shot callbacks are
 * taken out with std::exchange before they run, so each runs at most once, even if it calls back
 * into the same function.
 */
#include "tests/support/files/interposedcalls.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The definition of xName that the next object in lookup order gives, that is, the one this file's
// definition hides.
template <class Call> Call Real(const char* xName) {
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, xName));
}

// An empty name, a look through the descriptor itself, is never renumbered; with no names given,
// every named look is.
bool Renumbered(const char* xName) {
    return g_Renumbering && *xName != '\0' &&
           (g_RenumberedNames.empty() || std::strstr(xName, g_RenumberedNames.c_str()) != nullptr);
}

TFileId IdOf(int xFile) {
    struct stat status {};
    return ::fstat(xFile, &status) == 0 ? TFileId{status.st_dev, status.st_ino} : TFileId{};
}

} // namespace

// lstat, so a link gives its own identity, not that of the file it leads to.
TFileId FileIdOf(const std::string& xPath) {
    struct stat status {};
    return ::lstat(xPath.c_str(), &status) == 0 ? TFileId{status.st_dev, status.st_ino} : TFileId{};
}

extern "C" int fstatat(int xFolder, const char* xName, struct stat* xStatus, int xFlags) noexcept {
    static const auto look = Real<int (*)(int, const char*, struct stat*, int)>("fstatat");
    const int result = look(xFolder, xName, xStatus, xFlags);
    // Counting down from the largest ino_t gives each renumbered look a new number: the first gets
    // ~0, the second ~0 - 1.
    if (result == 0 && Renumbered(xName)) xStatus->st_ino = ~ino_t(0) - g_Renumbered++;
    if (result == 0 && g_OneNameFewer && S_ISREG(xStatus->st_mode) && xStatus->st_nlink > 1)
        --xStatus->st_nlink;
    // Runs after the real look whatever its result, but not for a look with an empty name.
    if (g_AfterLook && *xName != '\0') g_AfterLook();
    return result;
}

extern "C" int statx(int xFolder, const char* xName, int xFlags, unsigned xMask,
                     struct statx* xStatus) noexcept {
    static const auto look = Real<int (*)(int, const char*, int, unsigned, struct statx*)>("statx");
    const int result = look(xFolder, xName, xFlags, xMask, xStatus);
    // With AT_EMPTY_PATH the descriptor itself is looked at, so that look is neither renumbered
    // nor followed by g_AfterLook.
    if (result == 0 && (xFlags & AT_EMPTY_PATH) == 0 && Renumbered(xName))
        xStatus->stx_ino = ~ino_t(0) - g_Renumbered++;
    if (g_AfterLook && (xFlags & AT_EMPTY_PATH) == 0) g_AfterLook();
    return result;
}

extern "C" int openat(int xFolder, const char* xName, int xFlags, ...) {
    static const auto open = Real<int (*)(int, const char*, int, ...)>("openat");
    mode_t mode = 0;
    // The mode argument is passed only with O_CREAT or O_TMPFILE; reading it otherwise would read
    // an argument never given.
    if ((xFlags & (O_CREAT | O_TMPFILE)) != 0) {
        va_list arguments;
        va_start(arguments, xFlags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    const int file = open(xFolder, xName, xFlags, mode);
    const std::string name = xName;
    if (file >= 0 && (xFlags & O_PATH) != 0 && g_AfterPlaceOpened &&
        name.ends_with(g_AfterPlaceOpened->first))
        std::exchange(g_AfterPlaceOpened, std::nullopt)->second();
    return file;
}

extern "C" int flock(int xFile, int xOperation) noexcept {
    static const auto lock = Real<int (*)(int, int)>("flock");
    // The count advances only while g_AtLock is set, and the callback runs before the real lock is
    // asked.
    if (g_AtLock) g_AtLock(++g_LocksAsked);
    if (g_LocksNeedWriting && (xOperation & LOCK_EX) != 0) {
        // A read-only descriptor is refused before the real flock, so no lock is taken.
        if ((::fcntl(xFile, F_GETFL) & O_ACCMODE) == O_RDONLY) {
            if (g_AtLockRefused) std::exchange(g_AtLockRefused, nullptr)();
            errno = EBADF;
            return -1;
        }
        // Noted before the real lock is asked, so the file is noted even if that lock then fails.
        g_LockedForWriting.push_back(IdOf(xFile));
    }
    return lock(xFile, xOperation);
}

namespace {

// Whether a write to xFile fails as g_FailWritesTo says, with errno set.
bool FailsToWrite(int xFile) {
    if (!g_FailWritesTo || IdOf(xFile) != *g_FailWritesTo) return false;
    errno = ENOSPC;
    return true;
}

} // namespace

extern "C" ssize_t pwrite64(int xFile, const void* xText, std::size_t xCount, off_t xAt) {
    static const auto real = Real<ssize_t (*)(int, const void*, std::size_t, off_t)>("pwrite64");
    return FailsToWrite(xFile) ? -1 : real(xFile, xText, xCount, xAt);
}

// Routed through pwrite64 so both names meet the same full-disk check.
extern "C" ssize_t pwrite(int xFile, const void* xText, std::size_t xCount, off_t xAt) {
    return pwrite64(xFile, xText, xCount, xAt);
}

extern "C" ssize_t write(int xFile, const void* xText, std::size_t xCount) {
    static const auto real = Real<ssize_t (*)(int, const void*, std::size_t)>("write");
    if (FailsToWrite(xFile)) return -1;
    if (g_BeforeWriteTo && IdOf(xFile) == g_BeforeWriteTo->first)
        std::exchange(g_BeforeWriteTo, std::nullopt)->second();
    // pwrite at the current offset writes the half without moving the offset: of 9 bytes, 4 are
    // kept; then EIO reports the whole write as failed.
    if (!g_KeepPartOfNextWrite || IdOf(xFile) != *g_KeepPartOfNextWrite) return real(xFile, xText, xCount);
    g_KeepPartOfNextWrite.reset();
    ::pwrite(xFile, xText, xCount / 2, ::lseek(xFile, 0, SEEK_CUR));
    errno = EIO;
    return -1;
}
