#include "site/model/webpage.h"

#include "site/projectfile/projectlines.h"

CWebPage::CWebPage(const std::string& xTitle) : Title(xTitle) {}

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

void CWebPage::ReadKeys(const loom::CLW_Node<char>& xNode) {
    auto menuFlag = [&](const char* xKey) {
        return !xNode.HasAttribute(xKey) || ReadFlag(xNode.GetAttribute(xKey));
    };
    TextFile = xNode.GetAttribute("TEXT_FILE");
    Description = xNode.GetAttribute("DESCRIPTION");
    Keywords = xNode.GetAttribute("KEYWORDS");
    HTML = ReadFlag(xNode.GetAttribute("IS_HTML"));
    OWN = ReadFlag(xNode.GetAttribute("LOOMWRIGHT"));
    LoomProject = xNode.GetAttribute("PROJECT");
    ShowInMenu = menuFlag("SHOW_IN_MENU");
    ShowMenu = menuFlag("SHOW_MENU");
}
