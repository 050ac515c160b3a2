/*
 * Parses a layout template once for one set of constants, recording where each fixed placeholder
 * belongs instead of filling it. Write then streams the recorded text, inserting each page's texts
 * at those offsets. A parse error is held and rethrown after the partial text is written.
 * CPageLayout keeps one such parse and replaces it only when the constants differ.
 */
#include "site/pages/parsedlayout.h"

#include "site/pages/htmllayoutparser.h"
#include "site/pages/htmllayoutsymbols.h"

#include <iterator>
#include <sstream>

namespace {

// The page texts by fixed placeholder, in token order from hlSiteTitle; the header has none.
constexpr std::string_view RPageTexts::*kFixedTexts[] = {
    &RPageTexts::SiteTitle,   &RPageTexts::PageTitle, nullptr,
    &RPageTexts::Description, &RPageTexts::Keywords,  &RPageTexts::Fonts,
    &RPageTexts::LeftMenu,    &RPageTexts::Content};

// Every fixed placeholder from hlSiteTitle to hlContent needs an entry, so that Write can index
// this array by token id.
static_assert(std::size(kFixedTexts) == loom::hlContent - loom::hlSiteTitle + 1);

} // namespace

// The layout parser writing into a text of its own and noting where each fixed placeholder's
// text belongs instead of writing it.
class CParsedLayout::CSlotRecorder : public loom::CHtmlLayoutParser {
public:
    CSlotRecorder(std::ostringstream& xText, std::vector<RSlot>& xSlots) : m_Text(xText), m_Slots(xSlots) {}

    void WriteFixedText(State&, int xId) override {
        // The offset is the current length of the written text, so slots come in ascending order,
        // as Write requires.
        m_Slots.push_back({static_cast<std::size_t>(m_Text.tellp()), xId});
    }

private:
    std::ostringstream& m_Text;
    std::vector<RSlot>& m_Slots;
};

CParsedLayout::CParsedLayout(std::string_view xLayout, TLayoutConstants xConstants)
    : m_Constants(std::move(xConstants)) {
    std::ostringstream text;
    CSlotRecorder parser(text, m_Slots);
    // The constants must be known before the parse starts.
    for (const auto& [name, value] : m_Constants)
        parser.AddConstant(name, value);
    CLW_Plugin_WritePage plugin(&text);
    try {
        parser.ParseHtmlLayout(xLayout.data(), xLayout.data() + xLayout.size(), &plugin);
    } catch (...) {
        m_Error = std::current_exception();
    }
    m_Text = std::move(text).str();
    m_UndefinedColors = std::move(plugin.m_UndefinedColors);
}

void CParsedLayout::Write(std::ostream& xOut, const RPageTexts& xTexts) const {
    std::size_t written = 0;
    for (const RSlot& slot : m_Slots) {
        // Writes the text between the previous slot and this one; an empty text and no slots write
        // nothing. For example, text "AB" with one slot at offset 1 writes "A", the slot's page
        // text, then "B".
        xOut.write(m_Text.data() + written, static_cast<std::streamsize>(slot.Offset - written));
        // The header slot has a null entry and writes nothing.
        if (const auto text = kFixedTexts[slot.Id - loom::hlSiteTitle]) xOut << xTexts.*text;
        written = slot.Offset;
    }
    xOut.write(m_Text.data() + written, static_cast<std::streamsize>(m_Text.size() - written));
    // Rethrown on every call, after the whole recorded text has been written.
    if (m_Error) std::rethrow_exception(m_Error);
}

const CParsedLayout& CPageLayout::ParsedWith(TLayoutConstants xConstants) {
    // An empty cache or a different list of constants, in content or order, replaces the parse.
    // Otherwise the earlier one is reused.
    if (!m_Parsed || m_Parsed->Constants() != xConstants) m_Parsed.emplace(m_Layout, std::move(xConstants));
    return *m_Parsed;
}
