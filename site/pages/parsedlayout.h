#pragma once
/// A layout template parsed once and written for many pages: the parse keeps the text the
/// layout writes, with the folder and colour variables filled in and the fixed placeholders
/// left open, and each page fills those with its own texts.

#include <exception>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Folder and colour variables as the layout parser takes them: name and value, in the order
/// added (a later value of a name replaces an earlier one).
using TLayoutConstants = std::vector<std::pair<std::string, std::string>>;

/// The texts of one page's fixed placeholders; the header's is always empty.
struct RPageTexts {
    std::string_view SiteTitle;
    std::string_view PageTitle;
    std::string_view Description;
    std::string_view Keywords;
    std::string_view Fonts;
    std::string_view LeftMenu;
    std::string_view Content;
};

/// One parse of a layout with one set of constants.
class CParsedLayout {
public:
    /// Parses xLayout with xConstants. A parse error is kept, not thrown: Write throws it.
    CParsedLayout(std::string_view xLayout, TLayoutConstants xConstants);

    /// Writes the page with the texts xTexts, as the layout parser would have written it. A
    /// parse error leaves as the parser's exception after the page up to the error.
    void Write(std::ostream& xOut, const RPageTexts& xTexts) const;
    /// The constants the layout was parsed with.
    const TLayoutConstants& Constants() const { return m_Constants; }
    /// Words of constant placeholders that contain "color" and are no constant (see
    /// CLW_Plugin_WritePage), up to a parse error.
    const std::set<std::string>& UndefinedColors() const { return m_UndefinedColors; }

private:
    class CSlotRecorder;
    /// A fixed placeholder: where its text goes in m_Text, and its token.
    struct RSlot {
        std::size_t Offset;
        int Id;
    };

    TLayoutConstants m_Constants;
    std::string m_Text; ///< what the layout writes, without the fixed placeholders' texts
    std::vector<RSlot> m_Slots;
    std::set<std::string> m_UndefinedColors;
    std::exception_ptr m_Error; ///< the parse error; null when the layout parsed
};

/// A layout as the pages of one run use it: parsed on first use, and again only when the
/// constants change (an undefined colour added to the colour table during the run).
class CPageLayout {
public:
    explicit CPageLayout(std::string xLayout) : m_Layout(std::move(xLayout)) {}

    /// The layout parsed with xConstants.
    const CParsedLayout& ParsedWith(TLayoutConstants xConstants);

private:
    std::string m_Layout;
    std::optional<CParsedLayout> m_Parsed; ///< the last parse
};
