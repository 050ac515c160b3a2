#include "site/files/foldercase.h"

#include "runtime/Cp1252Regex.h"
#include "support/encoding/filesystemname.h"
#include "support/encoding/utf8.h"
#include "support/files/caseprobe.h"

#include <boost/filesystem/path.hpp>

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <locale>

namespace {

namespace fs = boost::filesystem;

char AsciiLower(char xc) {
    return xc >= 'A' && xc <= 'Z' ? static_cast<char>(xc - 'A' + 'a') : xc;
}

std::string AsciiFolded(std::string xName) {
    std::transform(xName.begin(), xName.end(), xName.begin(), AsciiLower);
    return xName;
}

// Unicode's case mappings, from an object of their own: the process's locale is Qt's to set.
// None where the system lacks the locale.
locale_t UnicodeCase() {
    static const locale_t unicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return unicode;
}

// The UTF-8 name xName with every letter folded: to lower case from upper case, as a folder that
// ignores case compares names upper-cased, so that a final sigma goes with a sigma, both being a
// capital sigma there. False where xName is no UTF-8 or the mappings are missing.
bool UnicodeFolded(const std::string& xName, std::string& xFolded) {
    const locale_t unicode = UnicodeCase();
    if (!unicode) return false;
    std::string folded;
    folded.reserve(xName.size());
    for (std::size_t pos = 0; pos < xName.size();) {
        char32_t character = 0;
        if (!ReadUtf8(xName, pos, character)) return false;
        const auto upper = ::towupper_l(static_cast<wint_t>(character), unicode);
        AppendUtf8(folded, static_cast<char32_t>(::towlower_l(upper, unicode)));
    }
    xFolded = std::move(folded);
    return true;
}

} // namespace

bool CProbedFolderCase::IgnoresCase(const fs::path& xFolder) {
    // A folder the probe cannot be made in counts as ignoring case (see the contract), and so does
    // one reached through a link that is not followed.
    return FolderCaseOf(*HoldFolder(xFolder.string())) != EFolderCase::KeepsCase;
}

CFolderCaseAbs& ProbedFolderCase() {
    static CProbedFolderCase probe;
    return probe;
}

std::string FoldedName(const std::string& xName) {
    std::string path;
    if (!PathFromFileSystem(xName, path)) {
        std::string folded;
        return UnicodeFolded(xName, folded) ? folded : AsciiFolded(xName);
    }
    const auto& ctype = std::use_facet<std::ctype<char>>(loom::Cp1252Locale());
    ctype.tolower(path.data(), path.data() + path.size());
    return FileSystemName(path);
}

std::string FoldedPath(const std::string& xPath) {
    // A path of ASCII folds at once; any other component by component, as FoldedName folds a name
    // that Windows-1252 cannot hold otherwise than one it can.
    if (std::all_of(xPath.begin(), xPath.end(),
                    [](char xc) { return static_cast<unsigned char>(xc) < 0x80; }))
        return AsciiFolded(xPath);
    std::string folded;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(xPath.find('/', start), xPath.size());
        folded += FoldedName(xPath.substr(start, end - start));
        if (end == xPath.size()) return folded;
        folded += '/';
        start = end + 1;
    }
}
