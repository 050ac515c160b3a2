#include "utlleftovers.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstddef>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsDigit(char xChar) {
    return std::isdigit(static_cast<unsigned char>(xChar)) != 0;
}

// Where the digits from xAt end; xAt when there are none.
std::size_t DigitsEnd(const std::string& xText, std::size_t xAt) {
    while (xAt < xText.size() && IsDigit(xText[xAt]))
        ++xAt;
    return xAt;
}

// True when xText from xAt is xSuffix, each '#' in it matching one or more digits.
bool MatchesSuffix(const std::string& xText, std::size_t xAt, const std::string& xSuffix) {
    for (const char wanted : xSuffix) {
        if (wanted == '#') {
            const std::size_t end = DigitsEnd(xText, xAt);
            if (end == xAt) return false;
            xAt = end;
        } else if (xAt >= xText.size() || xText[xAt++] != wanted) {
            return false;
        }
    }
    return xAt == xText.size();
}

// True when the process is known to be gone; a process of another user still runs (EPERM).
bool ProcessEnded(int xPid) {
    return ::kill(xPid, 0) != 0 && errno == ESRCH;
}

// The process id in xName when it is named exactly as xPattern says; 0 otherwise.
int LeftoverProcess(const std::string& xName, const RLeftoverName& xPattern) {
    if (xName.compare(0, xPattern.Prefix.size(), xPattern.Prefix) != 0) return 0;
    const std::size_t start = xPattern.Prefix.size();
    const std::size_t end = DigitsEnd(xName, start);
    // The id as the program writes it: no leading zero, within the range of an id.
    if (end == start || xName[start] == '0' || end - start > 10) return 0;
    const long long pid = std::stoll(xName.substr(start, end - start));
    if (pid > INT_MAX || !MatchesSuffix(xName, end, xPattern.Suffix)) return 0;
    return static_cast<int>(pid);
}

} // namespace

void RemoveLeftovers(const std::string& xFolder, const RLeftoverName& xPattern) {
    DIR* folder = ::opendir(xFolder.empty() ? "." : xFolder.c_str());
    if (!folder) return;
    const int descriptor = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        const int pid = LeftoverProcess(entry->d_name, xPattern);
        if (pid == 0 || !ProcessEnded(pid)) continue;
        struct stat status {};
        if (::fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode))
            ::unlinkat(descriptor, entry->d_name, 0);
    }
    ::closedir(folder);
}
