#include "site/pages/pagehead.h"

namespace {

// Where a path's last component begins: behind the last "/", "\" or ":".
std::string::size_type NameStart(const std::string& xPath) {
    const std::string::size_type sep = xPath.find_last_of("/\\:");
    return sep == std::string::npos ? 0 : sep + 1;
}

// The path from xFrom with the extension of its last component (which begins at xNameStart)
// replaced by ".html", or ".html" appended; made in one piece, as the menu makes one per item.
std::string WithHtmlExtension(const std::string& xPath, std::string::size_type xFrom,
                              std::string::size_type xNameStart) {
    const std::string::size_type dot = xPath.rfind('.');
    const std::string::size_type end = dot == std::string::npos || dot < xNameStart ? xPath.size() : dot;
    std::string name;
    name.reserve(end - xFrom + 5);
    return name.append(xPath, xFrom, end - xFrom).append(".html");
}

std::string MetaTag(const char* xName, const std::string& xContent) {
    return std::string("<meta name=\"") + xName + "\" content=\"" + xContent + "\" />";
}

std::string FontRule(const char* xTag, const CFontRow& xRow) {
    std::string rule = std::string(xTag) + " { font-family:'" + xRow.FontName +
                       "';font-size:" + std::to_string(xRow.Size) + "pt; color:" + xRow.Color + ";";
    if (xRow.Bold) rule += "font-weight:bold;";
    if (xRow.Italic) rule += "font-style:italic;";
    if (xRow.Underline) rule += "text-decoration:underline;";
    return rule + "}\n";
}

} // namespace

std::string GetKeywordsMeta(const std::string& xKeywords) {
    return MetaTag("keywords", xKeywords);
}

std::string GetDescriptionMeta(const std::string& xDescription) {
    return MetaTag("description", xDescription);
}

std::string GetFontsCss(const CFontTable& xFonts) {
    if (xFonts.m_UseExternalCss) return "<!-- use external css for fonts -->";
    std::string css;
    for (std::size_t i = 0; i < xFonts.Count(); ++i)
        css += FontRule(FontTags[i], xFonts.Row(i));
    return css;
}

std::string HtmlFileName(const std::string& xTextFile) {
    const std::string::size_type start = NameStart(xTextFile);
    return WithHtmlExtension(xTextFile, start, start);
}

std::string OutputFileName(const std::string& xTextFile, const std::string& xTargetDir) {
    if (xTargetDir.empty()) return WithHtmlExtension(xTextFile, 0, NameStart(xTextFile));
    // A folder that ends in a separator, the root folder above all, takes the name straight after
    // it: one more would make "//name", which names a server.
    const bool endsInSeparator = xTargetDir.back() == '/' || xTargetDir.back() == '\\';
    return xTargetDir + (endsInSeparator ? "" : "/") + HtmlFileName(xTextFile);
}
