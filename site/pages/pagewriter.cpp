/*
 * Fills one page from the layout template. It picks the meta texts, builds the menu, and collects
 * the folder and colour variables. These go to CPageLayout, which keeps a parse until the
 * variables change. After the page is written, any colour names the layout used without defining
 * them can be added to the colour table at the user's choice.
 */
#include "site/pages/pagewriter.h"

#include "site/pages/foldervariables.h"
#include "site/pages/menuhtml.h"
#include "site/pages/pagehead.h"
#include "site/program/programtexts.h"

namespace {

// The page's own text, else the site's, as a meta tag; empty when both are empty.
std::string MetaText(const std::string& xPage, const std::string& xSite,
                     std::string (*xMeta)(const std::string&)) {
    // A page text, even one that is only blanks, takes precedence over the site's.
    if (!xPage.empty()) return xMeta(xPage);
    return xSite.empty() ? "" : xMeta(xSite);
}

// Folder and colour variables; a variable without a name would stop every page, so it is
// passed over.
TLayoutConstants Constants(const CProjectState& xProject, bool xForViewer) {
    TLayoutConstants constants;
    // The absolute target folder is needed only for the viewer; web pages pass an empty one.
    const std::string target = xForViewer ? AbsoluteTargetFolder(xProject) : "";
    const CFolderTable& folders = xProject.m_Tables.m_Folders;
    for (std::size_t i = 0; i < folders.Count(); ++i) {
        const CFolderRow& row = folders.Row(i);
        if (!row.Name.empty()) constants.emplace_back(row.Name, FolderVariableValue(row, xForViewer, target));
    }
    // Folders come before colours. ParsedWith compares the whole list, so a different order alone
    // would cause a new parse.
    const CColorTable& colors = xProject.m_Tables.m_Colors;
    for (std::size_t i = 0; i < colors.Count(); ++i)
        if (!colors.Row(i).Constant.empty())
            constants.emplace_back(colors.Row(i).Constant, colors.Row(i).Color);
    return constants;
}

void OfferUndefinedColors(CProjectState& xProject, CUserDialogsAbs& xDialogs,
                          const std::set<std::string>& xNames) {
    // Without undefined names no question is asked.
    if (xNames.empty() ||
        !xDialogs.AskYesNo(ProgramText(txtUndefinedColors), kProductName, EDefaultButton::Yes))
        return;
    for (const std::string& name : xNames)
        xProject.m_Tables.m_Colors.AddColor("// undefined", name, "white");
}

} // namespace

bool WriteLayoutPage(CProjectState& xProject, CUserDialogsAbs& xDialogs, const CPageNode& xNode,
                     CPageLayout& xLayout, const CSiteMenu& xMenu, bool xForViewer, std::ostream& xOut,
                     const std::string& xBody, const std::string& xFonts) {
    if (!xNode.WebPage()) {
        xDialogs.ShowMessage("internal error", kProductName);
        return false;
    }
    // Stands in when the project has no web site, so that the empty title and meta texts are used.
    static const CWebSite noSite("");
    const CWebSite* found = xProject.m_Pages.GetWebSite();
    const CWebSite& site = found ? *found : noSite;
    const CWebPage& page = *xNode.WebPage();
    const std::string description = MetaText(page.Description, site.Description, &GetDescriptionMeta);
    const std::string keywords = MetaText(page.Keywords, site.Keywords, &GetKeywordsMeta);
    const std::string menu = xMenu.For(&xNode);
    // The returned layout belongs to xLayout and stays valid only until its next ParsedWith.
    const CParsedLayout& layout = xLayout.ParsedWith(Constants(xProject, xForViewer));
    // The braces fill RPageTexts in its member order; the menu goes to the left-menu placeholder
    // and xBody to the content placeholder.
    layout.Write(xOut, {site.Title, page.Title, description, keywords, xFonts, menu, xBody});
    // A parse error rethrown by Write leaves before this, so no colours are offered for that page.
    OfferUndefinedColors(xProject, xDialogs, layout.UndefinedColors());
    return true;
}

bool WriteLayoutPage(CProjectState& xProject, CUserDialogsAbs& xDialogs, const CPageNode& xNode,
                     const std::string& xLayout, bool xForViewer, std::ostream& xOut,
                     const std::string& xBody, const std::string& xFonts) {
    // Parses the layout and builds the menu for this call alone; writing many pages is cheaper
    // through the other overload.
    CPageLayout layout(xLayout);
    const CSiteMenu menu(xProject.m_Pages, xProject.m_Tables.m_Menu);
    return WriteLayoutPage(xProject, xDialogs, xNode, layout, menu, xForViewer, xOut, xBody, xFonts);
}
