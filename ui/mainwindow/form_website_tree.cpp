// The main window's tree and tabs: what selecting a node and changing a tab show.

#include "ui/mainwindow/form_website.h"

#include "ui/platform/encoding.h"
#include "workspace/project/readiness.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

void Tfrm_WebSite::ShowTab(QTabWidget* xpTabs, QWidget* xpPage) {
    m_ProgramTabChange = true;
    xpTabs->setCurrentWidget(xpPage);
    m_ProgramTabChange = false;
}

// Leaving a properties tab for an editor tab needs a site that can be shown there.
bool Tfrm_WebSite::TabMayChange(QTabWidget* xpTabs, int xFrom) {
    if (m_ProgramTabChange) return true;
    const bool leavesProperties = xpTabs == pc_Main || xpTabs->widget(xFrom) == ts_WebsiteProperties ||
                                  xpTabs->widget(xFrom) == ts_PageProperties;
    bool allowed = !leavesProperties;
    if (leavesProperties) Run([&] { allowed = CheckWebSiteReady(m_Open.m_Project, m_Dialogs); });
    return allowed;
}

// The main tabs show the selected node's side: bringing one forward selects its node, and when
// that selection is refused, the tab stays too.
bool Tfrm_WebSite::MainTabMayChange(int xFrom, int xTo) {
    if (m_ProgramTabChange) return true;
    if (!TabMayChange(pc_Main, xFrom)) return false;
    CPageTree& pages = m_Open.m_Project.m_Pages;
    const CPageNode* wanted = pc_Main->widget(xTo) == ts_Page ? pages.GetCurrentPageNode() : pages.Root();
    SelectNode(wanted);
    return m_Open.Selected() == wanted;
}

void Tfrm_WebSite::SelectNode(const CPageNode* xNode) {
    tv_WebSite->setCurrentIndex(m_pTreeModel->IndexOf(xNode));
    // A run selects its pages: the commands it refuses show disabled from its first page on.
    UpdateActions();
}

void Tfrm_WebSite::tv_WebSiteChange(const QModelIndex& xCurrent) {
    CPageNode* node = CPageTreeModel::NodeOf(xCurrent);
    if (!node) return;
    m_Open.Select(node);
    if (node->WebSite()) {
        ShowTab(pc_Main, ts_Website);
        ShowWebSiteProperties();
    } else {
        ShowTab(pc_Main, ts_Page);
        RepairShownPage(m_Open, *node, m_Dialogs);
        ShowPageProperties();
    }
    ShowSelectedFiles();
}

void Tfrm_WebSite::ShowSelectedFiles() {
    // An editor that cannot show the node's file must not stay on top with another's.
    if (!m_pEditorTabs->PrepareShown(*m_pGenerator)) ShowProperties();
}

void Tfrm_WebSite::ShowTree() {
    m_pTreeModel->Reload();
    tv_WebSite->expandAll();
    const QModelIndex selected = m_pTreeModel->IndexOf(m_Open.Selected());
    tv_WebSite->setCurrentIndex(selected);
    if (!selected.isValid()) ShowWebSiteProperties();
}

void Tfrm_WebSite::ShowProject() {
    ShowTab(pc_Main, ts_Website);
    ShowTab(pc_Website, ts_WebsiteProperties);
    ShowTab(pc_Page, ts_PageProperties);
    const CSiteTables& tables = m_Open.m_Project.m_Tables;
    (tables.m_Menu.m_UseExternalCss ? tb_MenuExt : tb_Menu)->setChecked(true);
    (tables.m_Fonts.m_UseExternalCss ? tb_FontsExt : tb_Fonts)->setChecked(true);
    ShowTree();
    ShowWebSiteProperties();
}

namespace {

void ShowText(QLineEdit* xpEdit, const std::string& xText) {
    const QSignalBlocker blocker(xpEdit);
    xpEdit->setText(FromCp1252(xText));
    xpEdit->setModified(false);
}

} // namespace

void Tfrm_WebSite::ShowWebSiteProperties() {
    for (EPropertyField field :
         {EPropertyField::SiteTitle, EPropertyField::LayoutFile, EPropertyField::TargetDirectory,
          EPropertyField::SiteDescription, EPropertyField::SiteKeywords})
        ShowText(m_Fields[static_cast<std::size_t>(field)], FieldText(m_Open, field));
}

void Tfrm_WebSite::ShowPageProperties() {
    for (EPropertyField field :
         {EPropertyField::PageTitle, EPropertyField::TextFile, EPropertyField::LoomProject,
          EPropertyField::PageDescription, EPropertyField::PageKeywords})
        ShowText(m_Fields[static_cast<std::size_t>(field)], FieldText(m_Open, field));
    ShowPageBoxes();
}

void Tfrm_WebSite::ShowPageBoxes() {
    const CWebPage* page = m_Open.SelectedPage();
    for (EPageBox box :
         {EPageBox::IsHtml, EPageBox::SpecialConverter, EPageBox::ShowInMenu, EPageBox::ShowMenu}) {
        QCheckBox* check = m_Boxes[static_cast<std::size_t>(box)];
        const QSignalBlocker blocker(check);
        check->setChecked(page && PageBoxTicked(*page, box));
    }
    // The converter project belongs to the special converter alone.
    sb_LWProject->parentWidget()->setVisible(page && page->OWN);
}
