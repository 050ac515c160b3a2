#include "site/generation/foldercase.h"

#include "runtime/Cp1252Regex.h"
#include "support/utlfilename.h"

#include <boost/filesystem/operations.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <locale>

namespace {

namespace fs = boost::filesystem;

char AsciiLower(char xc) {
    return xc >= 'A' && xc <= 'Z' ? static_cast<char>(xc - 'A' + 'a') : xc;
}

} // namespace

bool CProbedFolderCase::IgnoresCase(const fs::path& xFolder) {
    const std::string name = fs::unique_path(".Quillmark-Case-Probe-%%%%-%%%%-%%%%-%%%%").string();
    const fs::path probe = xFolder / name;
    const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) return true;
    ::close(file);
    std::string lower = name;
    for (char& c : lower)
        c = AsciiLower(c);
    // Views that number a file per spelling show it under another number: its presence is the answer.
    struct stat seen {};
    const bool ignores = ::lstat((xFolder / lower).c_str(), &seen) == 0;
    ::unlink(probe.c_str());
    return ignores;
}

CFolderCaseAbs& ProbedFolderCase() {
    static CProbedFolderCase probe;
    return probe;
}

std::string FoldedName(const std::string& xName) {
    std::string path;
    if (!PathFromFileSystem(xName, path)) {
        std::string folded = xName;
        for (char& c : folded)
            c = AsciiLower(c);
        return folded;
    }
    const auto& ctype = std::use_facet<std::ctype<char>>(loom::Cp1252Locale());
    ctype.tolower(path.data(), path.data() + path.size());
    return FileSystemName(path);
}
