/*
 * Writes a page's properties as key lines of the project file.
 */
#include "site/webpage.h"

#include "site/projectlines.h"

CWebPage::CWebPage(const std::string& xTitle) : Title(xTitle) {}

// Each of the nine keys goes on its own line after xIndent, in fixed order; flags pass through
// FlagText, and WriteLine ends the block. The result is always true.
bool CWebPage::WriteKeys(std::ostream& xOut, std::string_view xIndent) const {
    auto key = [&](std::string_view xKey, std::string_view xValue) {
        xOut << xIndent;
        WriteKey(xOut, xKey, xValue);
    };
    key("PAGE_TITLE", Title);
    key("TEXT_FILE", TextFile);
    key("IS_HTML", FlagText(HTML));
    key("LOOMWRIGHT", FlagText(OWN));
    key("PROJECT", LoomProject);
    key("DESCRIPTION", Description);
    key("KEYWORDS", Keywords);
    key("SHOW_IN_MENU", FlagText(ShowInMenu));
    key("SHOW_MENU", FlagText(ShowMenu));
    WriteLine(xOut);
    return true;
}
