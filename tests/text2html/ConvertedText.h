#pragma once
// What the converter tests read and what they convert: a file's bytes, and the HTML of a text.

#include "text2html/CText2HtmlParser.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace loom {

/// The bytes of the file at xPath, line ends and all.
inline std::string ReadBytes(const std::filesystem::path& xPath) {
    std::ifstream file(xPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// The HTML xParser makes of xText as page content.
inline std::string ConvertContent(CText2HtmlParser& xParser, const std::string& xText) {
    std::ostringstream html;
    CLW_ParseStatePlugin<char> plugin(&html);
    xParser.ParseContent(xText.data(), xText.data() + xText.size(), true, &plugin);
    return html.str();
}

} // namespace loom
