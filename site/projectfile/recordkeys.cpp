/*
 * Writes the [WEB_SITE] section and the page key blocks through WriteKey, and reads a page block's
 * keys back from a parse node; the key names written here are the attribute names the grammar sets
 * and ReadKeys looks up.
 */
#include "site/projectfile/recordkeys.h"

#include "site/projectfile/projectlines.h"

void WriteSection(const CWebSite& xSite, std::ostream& xOut) {
    WriteLine(xOut, "[WEB_SITE]");
    WriteKey(xOut, "WEBSITE_TITLE", xSite.Title);
    WriteKey(xOut, "LAYOUT_FILE", xSite.LayoutFile);
    WriteKey(xOut, "TARGET_DIRECTORY", xSite.TargetDirectory);
    WriteKey(xOut, "DESCRIPTION", xSite.Description);
    WriteKey(xOut, "KEYWORDS", xSite.Keywords);
    WriteLine(xOut);
}

void WriteKeys(const CWebPage& xPage, std::ostream& xOut, std::string_view xIndent) {
    // Puts xIndent before each key line, so the nine keys sit under their MAIN_PAGE or SUB_PAGE
    // head.
    auto key = [&](std::string_view xKey, std::string_view xValue) {
        xOut << xIndent;
        WriteKey(xOut, xKey, xValue);
    };
    key("PAGE_TITLE", xPage.Title);
    key("TEXT_FILE", xPage.TextFile);
    // Flags are written as "1" or "0", which ReadFlag reads back as true and false.
    key("IS_HTML", FlagText(xPage.HTML));
    key("LOOMWRIGHT", FlagText(xPage.OWN));
    key("PROJECT", xPage.LoomProject);
    key("DESCRIPTION", xPage.Description);
    key("KEYWORDS", xPage.Keywords);
    key("SHOW_IN_MENU", FlagText(xPage.ShowInMenu));
    key("SHOW_MENU", FlagText(xPage.ShowMenu));
    WriteLine(xOut);
}

void ReadKeys(CWebPage& xPage, const loom::CLW_Node<char>& xNode) {
    auto menuFlag = [&](const char* xKey) {
        // A missing key reads as true; a present one goes through ReadFlag, so "SHOW_MENU = 0"
        // gives false.
        return !xNode.HasAttribute(xKey) || ReadFlag(xNode.GetAttribute(xKey));
    };
    xPage.TextFile = xNode.GetAttribute("TEXT_FILE");
    xPage.Description = xNode.GetAttribute("DESCRIPTION");
    xPage.Keywords = xNode.GetAttribute("KEYWORDS");
    xPage.HTML = ReadFlag(xNode.GetAttribute("IS_HTML"));
    xPage.OWN = ReadFlag(xNode.GetAttribute("LOOMWRIGHT"));
    xPage.LoomProject = xNode.GetAttribute("PROJECT");
    xPage.ShowInMenu = menuFlag("SHOW_IN_MENU");
    xPage.ShowMenu = menuFlag("SHOW_MENU");
}
