/*
 * Maps paths between Windows-1252 bytes and UTF-8 names one character at a time. Bytes 0x80 to
 * 0x9F go through kUpperControls, and every other byte becomes the code point of the same value.
 * ByteOf searches that table in reverse, so each conversion undoes the other.
 */
#include "filesystemname.h"

#include "utf8.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

// The characters of the bytes 0x80 to 0x9F; the rest of the upper half is Latin-1.
constexpr std::array<char32_t, 32> kUpperControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Byte 0x80 gives U+20AC, from the table's first entry, and byte 0xE9 gives U+00E9 unchanged.
char32_t CharacterOf(unsigned char xByte) {
    return xByte >= 0x80 && xByte < 0xA0 ? kUpperControls[xByte - 0x80] : xByte;
}

// The byte of xChar in Windows-1252; false when it has none.
bool ByteOf(char32_t xChar, char& xByte) {
    // U+0080 to U+009F are not taken here. Only the five of them the table holds come back,
    // through the search below.
    if (xChar < 0x80 || (xChar >= 0xA0 && xChar <= 0xFF)) {
        xByte = static_cast<char>(xChar);
        return true;
    }
    const auto found = std::find(kUpperControls.begin(), kUpperControls.end(), xChar);
    if (found == kUpperControls.end()) return false;
    // The table position becomes the byte, so U+20AC, found at position 0, gives byte 0x80.
    xByte = static_cast<char>(0x80 + (found - kUpperControls.begin()));
    return true;
}

} // namespace

std::string FileSystemName(const std::string& xPath) {
    std::string name;
    name.reserve(xPath.size());
    for (const char c : xPath)
        AppendUtf8(name, CharacterOf(static_cast<unsigned char>(c)));
    return name;
}

bool PathFromFileSystem(const std::string& xName, std::string& xPath) {
    std::string path;
    for (std::size_t pos = 0; pos < xName.size();) {
        char32_t character = 0;
        char byte = 0;
        // The first malformed sequence or unmappable character ends the conversion. Because the
        // result is built in `path`, xPath is left untouched on failure.
        if (!ReadUtf8(xName, pos, character) || !ByteOf(character, byte)) return false;
        path += byte;
    }
    xPath = path;
    return true;
}

std::string PathOfName(const std::string& xName) {
    std::string path = xName;
    // On failure `path` keeps its copy of xName, which is why it is initialised to xName first.
    PathFromFileSystem(xName, path);
    return path;
}

bool IsFolder(const std::string& xPath) {
    std::error_code error;
    // A relative path fails the first test without touching the file system. The error_code
    // overload makes a failing query count as "not a folder" instead of throwing.
    return xPath.starts_with('/') && std::filesystem::is_directory(FileSystemName(xPath), error);
}
