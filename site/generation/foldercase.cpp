#include "site/generation/foldercase.h"

#include "runtime/Cp1252Regex.h"
#include "support/utlfilename.h"
#include "support/utlleftovers.h"

#include <boost/filesystem/path.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <locale>

namespace {

namespace fs = boost::filesystem;

char AsciiLower(char xc) {
    return xc >= 'A' && xc <= 'Z' ? static_cast<char>(xc - 'A' + 'a') : xc;
}

char AsciiUpper(char xc) {
    return xc >= 'a' && xc <= 'z' ? static_cast<char>(xc - 'a' + 'A') : xc;
}

} // namespace

bool CProbedFolderCase::IgnoresCase(const fs::path& xFolder) {
    // The probe is one of the program's locked temporary files, so that one a kill left behind goes
    // with the next clean-up; its name is in lower case, and looked for in upper case.
    std::string probe;
    const int file = CreateLockedFile(xFolder.string(), 0600, probe);
    if (file < 0) return true;
    std::string upper = fs::path(probe).filename().string();
    for (char& c : upper)
        c = AsciiUpper(c);
    // Views that number a file per spelling show it under another number: its presence is the answer.
    struct stat seen {};
    const bool ignores = ::lstat((xFolder / upper).c_str(), &seen) == 0;
    ::unlink(probe.c_str());
    ::close(file);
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

std::string FoldedPath(const std::string& xPath) {
    std::string folded;
    // A path of ASCII folds at once; any other component by component, as FoldedName folds a name
    // that Windows-1252 cannot hold otherwise than one it can.
    if (std::all_of(xPath.begin(), xPath.end(),
                    [](char xc) { return static_cast<unsigned char>(xc) < 0x80; })) {
        folded.resize(xPath.size());
        std::transform(xPath.begin(), xPath.end(), folded.begin(), AsciiLower);
        return folded;
    }
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(xPath.find('/', start), xPath.size());
        folded += FoldedName(xPath.substr(start, end - start));
        if (end == xPath.size()) return folded;
        folded += '/';
        start = end + 1;
    }
}
