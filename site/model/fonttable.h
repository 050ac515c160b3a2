#pragma once
/// The font styles table: a font for each of ten HTML tags of the generated pages, and the
/// default font taken from the paragraph row.

#include "site/model/changeflags.h"
#include "site/model/fontstyle.h"

#include <array>
#include <cstddef>
#include <string>

/// The tags the font styles style; row i of the table always holds tag i.
inline constexpr std::array<const char*, 10> FontTags = {"h1", "h2", "h3", "h4", "h5",
                                                         "h6", "p",  "li", "td", "th"};
/// The row of "p", whose font is the default font.
inline constexpr std::size_t ParagraphFontRow = 6;

/// The HTML that shows xText in a font given by its values.
std::string MakeSampleHtml(const std::string& xName, int xSize, bool xBold, bool xItalic, bool xUnderline,
                           const std::string& xColor, const std::string& xText);

/// One row: a tag with its font, the colour as HTML colour text.
struct CFontRow {
    std::string Tag;      ///< tag i of FontTags
    std::string Sample;   ///< display only: how the tag is written, as HTML
    std::string FontName; ///< font family
    int Size = 0;         ///< size in points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    std::string Color;   ///< HTML colour text
    std::string Example; ///< display only: "test string" in the row's font, as HTML

    /// Display height of the row: twice the size, at least the standard 32 pixels.
    int RowHeight() const;
};

/// Ten rows in FontTags order, filled with the defaults at construction (which sets both
/// change flags, as every change of a row does).
class CFontTable : public CChangeFlags {
public:
    CFontTable();

    std::size_t Count() const { return m_Rows.size(); }
    const CFontRow& Row(std::size_t xRow) const { return m_Rows.at(xRow); }
    auto begin() const { return m_Rows.begin(); }
    auto end() const { return m_Rows.end(); }

    /// Gives a row a font and rebuilds its example. False, and nothing changes, for a
    /// negative size or a colour text that the project file could not read back.
    bool SetFontRow(std::size_t xRow, const std::string& xName, int xSize, bool xBold, bool xItalic,
                    bool xUnderline, const std::string& xColor);
    /// Sets the font of the row whose tag equals xTag as SetFontRow does; false, and
    /// nothing changes, also when no row has that tag.
    bool SetTagFont(const std::string& xTag, const std::string& xName, int xSize, bool xBold, bool xItalic,
                    bool xUnderline, const std::string& xColor);
    /// Sets the in-place editable parts of a row and rebuilds its example, as SetFontRow does.
    void EditRow(std::size_t xRow, const std::string& xName, bool xBold, bool xItalic, bool xUnderline);
    /// Copies the font of the "p" row into m_DefaultFont.
    void TakeDefaultFont();

    bool m_UseExternalCss = false; ///< font styles come from an external style sheet
    CFont m_DefaultFont;           ///< the paragraph font, the formatting dialog's preset

private:
    std::array<CFontRow, 10> m_Rows;
};
