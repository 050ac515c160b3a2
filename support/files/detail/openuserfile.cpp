#include "openuserfile.h"

#include "support/files/descriptor.h"

#include <atomic>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

constexpr int kOpen = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

std::atomic<int> s_Descriptors = -1;

// This process's folder of descriptors (/proc/self/fd), held from its first use on, so that a file is
// opened again by one name there; -1 where /proc is not mounted. A child that fork made holds its
// own, as the parent's names the parent's files.
int DescriptorFolder() {
    static const int forgotten = ::pthread_atfork(nullptr, nullptr, [] {
        if (const int inherited = s_Descriptors.exchange(-1); inherited >= 0) ::close(inherited);
    });
    (void)forgotten;
    int held = s_Descriptors;
    if (held >= 0) return held;
    const int opened = ::open("/proc/self/fd", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0 || s_Descriptors.compare_exchange_strong(held, opened)) return opened;
    ::close(opened);
    return held;
}

// Opens the file held as xPlace for xAccess, by the descriptor; where /proc is not mounted, by its
// name in xFolder, taken only while it is still the file of xPlace's status xStatus.
int Reopen(int xPlace, int xFolder, const std::string& xName, int xAccess, const struct stat& xStatus) {
    const int descriptors = DescriptorFolder();
    const int file =
        descriptors < 0 ? -1 : ::openat(descriptors, std::to_string(xPlace).c_str(), xAccess | kOpen);
    if (file >= 0 || (descriptors >= 0 && errno != ENOENT)) return file;
    CFileDescriptor named(::openat(xFolder, xName.c_str(), xAccess | kOpen | O_NOFOLLOW));
    struct stat status {};
    if (!named || ::fstat(named.Get(), &status) != 0) return -1;
    if (status.st_dev == xStatus.st_dev && status.st_ino == xStatus.st_ino) return named.Release();
    errno = ESTALE;
    return -1;
}

} // namespace

// Another file that took the name between the look and the open (a FUSE view lets no removed file
// be opened again) is looked at afresh, as an open by the name would find it.
ROpenedFile OpenUserFile(int xFolder, const std::string& xName, int xAccess, TDeadline xDeadline) {
    ROpenedFile opened;
    CRetryWait wait(xDeadline);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const CFileDescriptor place(::openat(xFolder, xName.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!place || ::fstat(place.Get(), &opened.Status) != 0) {
            opened.Error = errno;
            return opened;
        }
        if (S_ISLNK(opened.Status.st_mode)) {
            opened.Error = ELOOP;
            return opened;
        }
        if (!S_ISREG(opened.Status.st_mode)) {
            opened.NotRegular = true;
            return opened;
        }
        for (;;) {
            opened.File = Reopen(place.Get(), xFolder, xName, xAccess, opened.Status);
            opened.Error = opened.File >= 0 ? 0 : errno;
            if (opened.File >= 0 || opened.Error == ESTALE) break;
            if (opened.Error != EWOULDBLOCK || !wait.Pause()) return opened;
        }
        if (opened.File >= 0) return opened;
    }
    return opened;
}
