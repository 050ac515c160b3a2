/*
 * Holds the ten tag fonts and builds their HTML previews. The constructor fills each row in
 * FontTags order, which keeps row i on tag i, so SetTagFont can turn a tag's position in FontTags
 * into a row index. SetFontRow and EditRow rebuild a row's example after every change, and
 * TakeDefaultFont copies the paragraph row into the default font.
 */
#include "site/model/fonttable.h"

#include "site/model/valuerules.h"

#include <algorithm>

namespace {

constexpr int kStandardRowHeight = 32;
constexpr const char* kDefaultColor = "#080000"; // the window-text colour by its low bytes

struct SDefaultRow {
    const char* SampleText;
    int Size;
};

// Sample texts show how each tag is written in a page's plain text.
constexpr std::array<SDefaultRow, 10> s_DefaultRows{{
    {"-----<br>Title<br>-----", 24},
    {"Title<br>*****", 16},
    {"Title<br>=====", 13},
    {"Title<br>-----", 12},
    {"TITLE", 11},
    {"Simple title", 10},
    {"Normal", 10},
    {"list", 9},
    {"table data", 9},
    {"table header", 9},
}};

} // namespace

std::string MakeSampleHtml(const std::string& xName, int xSize, bool xBold, bool xItalic, bool xUnderline,
                           const std::string& xColor, const std::string& xText) {
    std::string html;
    // Style tags open in bold, italic, underline order and close in reverse, so they nest: bold
    // and italic give "<b><i><font ...>text</font></i></b>".
    if (xBold) html += "<b>";
    if (xItalic) html += "<i>";
    if (xUnderline) html += "<u>";
    html += "<font name=\"" + xName + "\" size=\"" + std::to_string(xSize) + "\" color=\"" + xColor + "\">" +
            xText + "</font>";
    if (xUnderline) html += "</u>";
    if (xItalic) html += "</i>";
    if (xBold) html += "</b>";
    return html;
}

namespace {

// "test string" in the row's font, as its example shows it.
std::string ExampleOf(const CFontRow& xRow) {
    return MakeSampleHtml(xRow.FontName, xRow.Size, xRow.Bold, xRow.Italic, xRow.Underline, xRow.Color,
                          "test string");
}

} // namespace

int CFontRow::RowHeight() const {
    // Example: size 24 gives 48, while size 10 gives 20 and so the standard 32.
    return std::max(2 * Size, kStandardRowHeight);
}

CFontTable::CFontTable() {
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        m_Rows[i].Tag = FontTags[i];
        m_Rows[i].Sample =
            MakeSampleHtml("Courier New", 8, false, false, false, kDefaultColor, s_DefaultRows[i].SampleText);
        SetFontRow(i, "Arial", s_DefaultRows[i].Size, false, false, false, kDefaultColor);
    }
}

bool CFontTable::SetFontRow(std::size_t xRow, const std::string& xName, int xSize, bool xBold, bool xItalic,
                            bool xUnderline, const std::string& xColor) {
    // The checks come before at(), so bad values return false even for a row index that at() would
    // reject with std::out_of_range.
    if (xSize < 0 || !IsColorValue(xColor)) return false;
    CFontRow& row = m_Rows.at(xRow);
    row.FontName = xName;
    row.Size = xSize;
    row.Bold = xBold;
    row.Italic = xItalic;
    row.Underline = xUnderline;
    row.Color = xColor;
    row.Example = ExampleOf(row);
    MarkChanged();
    return true;
}

bool CFontTable::SetTagFont(const std::string& xTag, const std::string& xName, int xSize, bool xBold,
                            bool xItalic, bool xUnderline, const std::string& xColor) {
    const auto found = std::find(FontTags.begin(), FontTags.end(), xTag);
    if (found == FontTags.end()) return false;
    // Matching is exact and case-sensitive: "li" is found at position 7 and sets row 7, while "LI"
    // returns false.
    return SetFontRow(static_cast<std::size_t>(found - FontTags.begin()), xName, xSize, xBold, xItalic,
                      xUnderline, xColor);
}

void CFontTable::EditRow(std::size_t xRow, const std::string& xName, bool xBold, bool xItalic,
                         bool xUnderline) {
    CFontRow& row = m_Rows.at(xRow);
    row.FontName = xName;
    row.Bold = xBold;
    row.Italic = xItalic;
    row.Underline = xUnderline;
    row.Example = ExampleOf(row);
    MarkChanged();
}

void CFontTable::TakeDefaultFont() {
    const CFontRow& p = m_Rows[ParagraphFontRow];
    SetFontFrom(m_DefaultFont, p.FontName, p.Size, p.Bold, p.Italic, p.Underline, p.Color);
}
