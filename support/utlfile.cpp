#include "utlfile.h"

#include "utlfilename.h"
#include "utltext.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// The whole content of an open file, read straight into the text: the size the file system
// gives is a hint only, so a file that grows or reports no size is read to its end all the same.
bool ReadAll(std::ifstream& xFile, std::size_t xSizeHint, std::string& xContent) {
    std::size_t request = xSizeHint + 1;
    for (;;) {
        const std::size_t used = xContent.size();
        xContent.resize(used + request);
        xFile.read(xContent.data() + used, static_cast<std::streamsize>(request));
        xContent.resize(used + static_cast<std::size_t>(xFile.gcount()));
        if (!xFile) return !xFile.bad();
        request = std::max<std::size_t>(xContent.size(), 1 << 16);
    }
}

} // namespace

bool FileToString(std::string& xText, const std::string& xPath) {
    // A folder opens as a stream on Linux but yields no data; it is no file to read.
    const std::string name = FileSystemName(xPath);
    std::error_code error;
    if (std::filesystem::is_directory(name, error)) return false;
    std::ifstream file(name, std::ios::binary);
    if (!file) return false;
    const std::uintmax_t size = std::filesystem::file_size(name, error);
    std::string content;
    if (!ReadAll(file, error ? 0 : static_cast<std::size_t>(size), content)) return false;
    xText = CrLfToLf(std::move(content));
    return true;
}
