#include "utlfile.h"

#include "utlfilename.h"
#include "utltext.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a file descriptor when it goes.
class CFileDescriptor {
public:
    explicit CFileDescriptor(int xFile) : m_File(xFile) {}
    ~CFileDescriptor() {
        if (m_File >= 0) ::close(m_File);
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;
    int Get() const { return m_File; }

private:
    int m_File;
};

// The whole content of an open file, read straight into the text: the size the file system
// gives is a hint only, so a file that grows or reports no size is read to its end all the same.
// A file of a known size ends where a read gives less than it asked for; one that reports none
// (a file of the proc file system gives its text in pieces) ends where a read gives nothing.
bool ReadAll(int xFile, std::size_t xSizeHint, bool xSized, std::string& xContent) {
    std::size_t request = xSizeHint + 1;
    for (;;) {
        const std::size_t used = xContent.size();
        xContent.resize(used + request);
        const ssize_t got = ::read(xFile, xContent.data() + used, request);
        if (got < 0 && errno == EINTR) {
            xContent.resize(used);
            continue;
        }
        xContent.resize(used + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got <= 0) return got == 0;
        if (xSized && static_cast<std::size_t>(got) < request) return true;
        request = std::max<std::size_t>(xContent.size(), 1 << 16);
    }
}

} // namespace

bool NamesNonRegularFile(const std::string& xPath) {
    struct stat status {};
    return ::stat(FileSystemName(xPath).c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

bool FileToBytes(std::string& xBytes, const std::string& xPath) {
    // Looked at before it is opened, as opening a FIFO for reading waits for a writer; opened
    // without waiting all the same, and looked at again, in case a FIFO took the name meanwhile.
    if (NamesNonRegularFile(xPath)) return false;
    const CFileDescriptor file(::open(FileSystemName(xPath).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    std::string content;
    const auto size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
    if (!ReadAll(file.Get(), size, size > 0, content)) return false;
    xBytes = std::move(content);
    return true;
}

bool FileToString(std::string& xText, const std::string& xPath) {
    std::string bytes;
    if (!FileToBytes(bytes, xPath)) return false;
    xText = CrLfToLf(std::move(bytes));
    return true;
}
