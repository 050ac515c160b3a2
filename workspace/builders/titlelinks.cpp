/*
 * Builds a link from each titled page to its output file and adds these links to the replacement
 * table. Refused rows are reported once, at the end.
 */
#include "workspace/builders/titlelinks.h"

#include "site/pages/pagehead.h"
#include "site/program/programtexts.h"

std::string MakePageLink(const CWebPage* xPage) {
    if (!xPage) return {};
    return "<a href=\"" + HtmlFileName(xPage->TextFile) + "\">" + xPage->Title + "</a>";
}

bool InsertTitleLinks(const CPageTree& xPages, CReplacementTable& xReplacements, CUserDialogsAbs& xDialogs) {
    bool allAdded = true;
    for (const CPageNode* node : xPages.TreeOrder()) {
        const CWebPage* page = node->WebPage();
        if (!page || page->Title.empty()) continue;
        // AddReplacement runs before the && test, so a refused row never stops later pages from
        // being added.
        allAdded = xReplacements.AddReplacement(page->Title, MakePageLink(page)) && allAdded;
    }
    if (!allAdded) xDialogs.ShowMessage(ProgramText(txtRecordExists), kProductName);
    return allAdded;
}
