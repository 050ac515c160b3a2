#include "site/pages/pagewriter.h"

#include "site/pages/foldervariables.h"
#include "site/pages/htmllayoutparser.h"
#include "site/pages/menuhtml.h"
#include "site/pages/pagehead.h"
#include "site/program/programtexts.h"

namespace {

// The page's own text, else the site's, as a meta tag; empty when both are empty.
std::string MetaText(const std::string& xPage, const std::string& xSite,
                     std::string (*xMeta)(const std::string&)) {
    if (!xPage.empty()) return xMeta(xPage);
    return xSite.empty() ? "" : xMeta(xSite);
}

void SetTexts(loom::CHtmlLayoutParser& xParser, const CProjectState& xProject, const CPageNode& xNode,
              const std::string& xBody, const std::string& xFonts) {
    static const CWebSite noSite("");
    const CWebSite* found = xProject.m_Pages.GetWebSite();
    const CWebSite& site = found ? *found : noSite;
    const CWebPage& page = *xNode.WebPage();
    xParser.SetSiteTitle(site.Title);
    xParser.SetPageTitle(page.Title);
    xParser.SetDescription(MetaText(page.Description, site.Description, &GetDescriptionMeta));
    xParser.SetKeywords(MetaText(page.Keywords, site.Keywords, &GetKeywordsMeta));
    xParser.SetFonts(xFonts);
    xParser.SetLeftMenu(GetMenuHtml(xProject.m_Pages, &xNode, xProject.m_Tables.m_Menu));
    xParser.SetContent(xBody);
}

// Folder and colour variables; a variable without a name would stop every page, so it is
// passed over.
void AddConstants(loom::CHtmlLayoutParser& xParser, const CProjectState& xProject, bool xForViewer) {
    const std::string target = AbsoluteTargetFolder(xProject);
    const CFolderTable& folders = xProject.m_Tables.m_Folders;
    for (std::size_t i = 0; i < folders.Count(); ++i) {
        const CFolderRow& row = folders.Row(i);
        if (row.Name.empty()) continue;
        xParser.AddConstant(row.Name, FolderVariableValue(row, xForViewer, target));
    }
    const CColorTable& colors = xProject.m_Tables.m_Colors;
    for (std::size_t i = 0; i < colors.Count(); ++i)
        if (!colors.Row(i).Constant.empty()) xParser.AddConstant(colors.Row(i).Constant, colors.Row(i).Color);
}

void OfferUndefinedColors(CProjectState& xProject, CUserDialogsAbs& xDialogs,
                          const std::set<std::string>& xNames) {
    if (xNames.empty() || !xDialogs.AskYesNo(ProgramText(txtUndefinedColors), kProductName)) return;
    for (const std::string& name : xNames)
        xProject.m_Tables.m_Colors.AddColor("// undefined", name, "white");
}

} // namespace

bool WriteLayoutPage(CProjectState& xProject, CUserDialogsAbs& xDialogs, const CPageNode& xNode,
                     const std::string& xLayout, bool xForViewer, std::ostream& xOut,
                     const std::string& xBody, const std::string& xFonts) {
    if (!xNode.WebPage()) {
        xDialogs.ShowMessage("internal error", kProductName);
        return false;
    }
    std::set<std::string> undefined;
    {
        loom::CHtmlLayoutParser parser;
        SetTexts(parser, xProject, xNode, xBody, xFonts);
        AddConstants(parser, xProject, xForViewer);
        CLW_Plugin_WritePage plugin(&xOut);
        parser.ParseHtmlLayout(xLayout.data(), xLayout.data() + xLayout.size(), &plugin);
        undefined = plugin.m_UndefinedColors;
    }
    OfferUndefinedColors(xProject, xDialogs, undefined);
    return true;
}
