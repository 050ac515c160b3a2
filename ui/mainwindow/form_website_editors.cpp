// The main window's editors and the generation of the site from the window.

#include "ui/mainwindow/form_website.h"

#include <QAction>
#include <QTabWidget>

void Tfrm_WebSite::CreateEditors() {
    m_pEditorTabs = new CEditorTabs(
        m_Open, m_Dialogs, {pc_Main, pc_Website, pc_Page, {ts_Layout, ts_LayoutHtml, ts_PageText, ts_Html}},
        [this] {
            ShowWebSiteProperties();
            ShowPageProperties();
        },
        this);
    for (const auto& [rule, action] : m_pEditorTabs->RuledActions())
        m_Ruled[static_cast<std::size_t>(rule)].push_back(action);
    m_pGeneration = new CGenerationCommands(m_Open, m_Dialogs, Editors(),
                                            {[this] {
                                                 ShowTab(pc_Website, ts_WebsiteProperties);
                                                 ShowTab(pc_Page, ts_PageProperties);
                                             },
                                             [this](const CPageNode* xNode) { SelectNode(xNode); },
                                             [this] { UpdateActions(); }},
                                            this);
    ac_SearchContinue->setEnabled(true);
    connect(ac_SearchContinue, &QAction::triggered, this, [this] { m_pEditorTabs->FindNext(); });
}

void Tfrm_WebSite::ac_CreateWebSiteExecute() {
    m_pGeneration->CreateWebSite();
}
