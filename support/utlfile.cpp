#include "utlfile.h"

#include "utlfilename.h"
#include "utltext.h"

#include <filesystem>
#include <fstream>
#include <iterator>

bool FileToString(std::string& xText, const std::string& xPath) {
    // A folder opens as a stream on Linux but yields no data; it is no file to read.
    const std::string name = FileSystemName(xPath);
    std::error_code error;
    if (std::filesystem::is_directory(name, error)) return false;
    std::ifstream file(name, std::ios::binary);
    if (!file) return false;
    std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    xText = CrLfToLf(content);
    return true;
}
