#include "site/pages/parsedlayout.h"

#include "site/pages/htmllayoutparser.h"
#include "site/pages/htmllayoutsymbols.h"

#include <sstream>

namespace {

std::string_view FixedText(const RPageTexts& xTexts, int xId) {
    switch (xId) {
    case loom::hlSiteTitle:
        return xTexts.SiteTitle;
    case loom::hlPageTitle:
        return xTexts.PageTitle;
    case loom::hlDescription:
        return xTexts.Description;
    case loom::hlKeywords:
        return xTexts.Keywords;
    case loom::hlFonts:
        return xTexts.Fonts;
    case loom::hlLeftMenu:
        return xTexts.LeftMenu;
    case loom::hlContent:
        return xTexts.Content;
    default:
        return {};
    }
}

} // namespace

// The layout parser writing into a text of its own and noting where each fixed placeholder's
// text belongs instead of writing it.
class CParsedLayout::CSlotRecorder : public loom::CHtmlLayoutParser {
public:
    CSlotRecorder(std::ostringstream& xText, std::vector<RSlot>& xSlots) : m_Text(xText), m_Slots(xSlots) {}

    void WriteFixedText(State&, int xId) override {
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
        xOut.write(m_Text.data() + written, static_cast<std::streamsize>(slot.Offset - written));
        xOut << FixedText(xTexts, slot.Id);
        written = slot.Offset;
    }
    xOut.write(m_Text.data() + written, static_cast<std::streamsize>(m_Text.size() - written));
    if (m_Error) std::rethrow_exception(m_Error);
}

const CParsedLayout& CPageLayout::ParsedWith(TLayoutConstants xConstants) {
    if (!m_Parsed || m_Parsed->Constants() != xConstants) m_Parsed.emplace(m_Layout, std::move(xConstants));
    return *m_Parsed;
}
