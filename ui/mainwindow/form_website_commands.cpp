// The main window's commands: the project, its pages, the choosers and the property fields.

#include "ui/mainwindow/form_website.h"

#include "site/program/programtexts.h"
#include "ui/dialogs/loomabout.h"
#include "ui/dialogs/menudialog.h"
#include "ui/dialogs/sitetabledialogs.h"
#include "ui/platform/encoding.h"
#include "ui/platform/keptfieldtext.h"
#include "ui/platform/shellopen.h"
#include "ui/platform/slotguard.h"
#include "ui/viewer/helppage.h"
#include "workspace/builders/namerule.h"
#include "workspace/builders/styleswitches.h"
#include "workspace/project/chooserfolders.h"
#include "workspace/project/chosenfiles.h"
#include "workspace/project/pagecommands.h"
#include "workspace/project/projectcommands.h"
#include "workspace/project/savequestion.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTreeView>

namespace {

CFileChoice Choice(const std::string& xFolder, const char* xExtension, EProgramText xFilter,
                   bool xMayCreate) {
    CFileChoice choice;
    choice.m_StartFolder = xFolder;
    choice.m_DefaultExt = xExtension;
    choice.m_Filter = ProgramText(xFilter);
    choice.m_MayCreate = xMayCreate;
    return choice;
}

} // namespace

bool Tfrm_WebSite::MayGiveUpProject() {
    bool allowed = false;
    Run([&] { allowed = QuerySaveWebSite(m_Open, m_Dialogs, Editors()); });
    return allowed;
}

void Tfrm_WebSite::ac_NewWebSiteExecute() {
    if (!MayGiveUpProject()) return;
    NewWebSite(m_Open, Editors());
    ShowProject();
}

void Tfrm_WebSite::ac_OpenWebSiteExecute() {
    if (!MayGiveUpProject()) return;
    const std::string path =
        m_Dialogs.ChooseFileToOpen(Choice(WebsitesFolder(m_Open), "wst", txtProjectFilter, false));
    // Nothing chosen, the project stays with every text the questions left in the editors.
    if (path.empty()) return;
    OpenProjectFile(m_Open, m_Dialogs, Editors(), path);
    ShowProject();
}

void Tfrm_WebSite::ac_SaveWebSiteExecute() {
    SaveProject([this] { SaveWebSite(m_Open.m_Project, m_Dialogs); });
}

void Tfrm_WebSite::ac_SaveWebSiteAsExecute() {
    SaveProject([this] { SaveWebSiteAs(m_Open.m_Project, m_Dialogs); });
}

// A save started inside another's wait for its file would wait behind it, and write before it.
// A save changes nothing on show but the paths it re-based: the page, its tab and what is typed in
// its editors stay, each editor with the file it holds.
void Tfrm_WebSite::SaveProject(const std::function<void()>& xSave) {
    if (m_Open.RefuseWhileRunning(m_Dialogs)) return;
    const std::string folder = m_Open.m_Project.m_AbsBaseDir;
    xSave();
    Editors().RebaseFiles(folder);
    ShowWebSiteProperties();
    ShowPageProperties();
}

void Tfrm_WebSite::ac_AddPageExecute() {
    const CPageNode* added = AddPage(m_Open, m_Dialogs);
    ShowTree();
    if (added) ShowTab(pc_Page, ts_PageProperties);
}

void Tfrm_WebSite::ac_AddSubPageExecute() {
    const CPageNode* added = AddSubPage(m_Open, m_Dialogs);
    ShowTree();
    if (added) ShowTab(pc_Page, ts_PageProperties);
}

void Tfrm_WebSite::ac_RemovePageExecute() {
    if (RemovePage(m_Open, m_Dialogs, Editors())) ShowTree();
}

void Tfrm_WebSite::tb_MenuClick() {
    CMenuSettings& menu = m_Open.m_Project.m_Tables.m_Menu;
    // While the external style sheet is in use, the button only switches back to the settings.
    if (!ClickDialogButton(m_Open.m_Project, menu, menu.m_UseExternalCss)) return;
    if (!m_pMenuDialog) m_pMenuDialog = std::make_unique<CMenuDialog>(menu, m_Dialogs, this);
    m_pMenuDialog->exec();
    m_Open.m_Project.ApplyDialogFlags(menu);
}

void Tfrm_WebSite::tb_MenuExtClick() {
    CSiteTables& tables = m_Open.m_Project.m_Tables;
    ClickExternalButton(m_Open.m_Project, tables.m_Menu, tables.m_Menu.m_UseExternalCss);
}

void Tfrm_WebSite::tb_FontsClick() {
    CFontTable& fonts = m_Open.m_Project.m_Tables.m_Fonts;
    if (ClickDialogButton(m_Open.m_Project, fonts, fonts.m_UseExternalCss)) m_pTables->ShowFonts();
}

void Tfrm_WebSite::tb_FontsExtClick() {
    CSiteTables& tables = m_Open.m_Project.m_Tables;
    ClickExternalButton(m_Open.m_Project, tables.m_Fonts, tables.m_Fonts.m_UseExternalCss);
}

void Tfrm_WebSite::sb_ColorsClick() {
    m_pTables->ShowColors();
}

void Tfrm_WebSite::sb_ReplacementsClick() {
    m_pTables->ShowReplacements(m_pEditorTabs->TextSelection());
}

void Tfrm_WebSite::tb_FoldersClick() {
    m_pTables->ShowFolders();
}

void Tfrm_WebSite::ac_ViewExecute() {
    // The site's tab shows the layout's preview, the page's tab the selected page's.
    m_pView->Execute(Editors(), *m_pGenerator, m_Open.m_Project, m_Dialogs,
                     pc_Main->currentWidget() == ts_Website);
}

void Tfrm_WebSite::ShowProperties() {
    ShowTab(pc_Website, ts_WebsiteProperties);
    ShowTab(pc_Page, ts_PageProperties);
}

bool Tfrm_WebSite::OpenDocument(const std::string& xPath) {
    return ::OpenDocument(xPath);
}

void Tfrm_WebSite::mni_HelpClick() {
    ShowHelp(QCoreApplication::applicationDirPath(), m_Dialogs);
}

void Tfrm_WebSite::mni_AboutClick() {
    TLoomAbout about(this);
    about.SetVersion(TLoomAbout::VersionLine());
    about.exec();
}

void Tfrm_WebSite::sb_LayoutClick() {
    const std::string path =
        m_Dialogs.ChooseFileToOpen(Choice(LayoutsFolder(m_Open), "tpl", txtLayoutFilter, true));
    if (!path.empty() && TakeLayoutFile(m_Open, path, m_Dialogs)) ShowWebSiteProperties();
}

void Tfrm_WebSite::sb_TargetDirClick() {
    const std::string folder = m_Dialogs.ChooseFolder(TargetChooserFolder(m_Open));
    if (folder.empty()) return;
    ChangeTargetFolder(m_Open, folder, m_Dialogs);
    ShowWebSiteProperties();
}

void Tfrm_WebSite::sb_TextFileClick() {
    const std::string path =
        m_Dialogs.ChooseFileToOpen(Choice(TextFileFolder(m_Open), "txt", txtTextFilter, true));
    if (!path.empty() && TakeTextFile(m_Open, path, m_Dialogs)) ShowPageProperties();
}

void Tfrm_WebSite::sb_LWProjectClick() {
    const std::string path =
        m_Dialogs.ChooseFileToOpen(Choice(ConverterProjectsFolder(m_Open), "lwp", txtConverterFilter, false));
    if (!path.empty() && TakeConverterProject(m_Open, path, m_Dialogs)) ShowPageProperties();
}

// Each change of a field's text is stored at once, as typed; a character the project cannot
// hold is refused. The field shows what the record keeps before the refusal is said, so that
// refused text is never on show as if it were kept. Typing is no command: a path stays as typed.
void Tfrm_WebSite::FieldEdited(EPropertyField xField, const QString& xText) {
    RunGuarded(m_Dialogs, [&] {
        const std::optional<std::string> text = ToCp1252(xText);
        if (text && SetField(m_Open, xField, *text, m_Dialogs) &&
            (xField == EPropertyField::SiteTitle || xField == EPropertyField::PageTitle))
            m_pTreeModel->TitleChanged(m_Open.Selected());
        ShowKeptText(*m_Fields[static_cast<std::size_t>(xField)], FromCp1252(FieldText(m_Open, xField)));
        if (!text) RefuseNotStorable(xText, m_Dialogs);
    });
}

// Run ends the typing of the field's path too.
void Tfrm_WebSite::FieldFinished(EPropertyField xField) {
    QLineEdit* edit = m_Fields[static_cast<std::size_t>(xField)];
    Run([&] {
        if (!edit->isModified()) return;
        edit->setModified(false);
        CheckValue(FieldText(m_Open, xField), m_Dialogs);
    });
}

void Tfrm_WebSite::FinishTypedPaths() {
    for (EPropertyField field : kPathFields)
        if (FinishPathField(m_Open, field))
            ShowKeptText(*m_Fields[static_cast<std::size_t>(field)], FromCp1252(FieldText(m_Open, field)));
}

void Tfrm_WebSite::PageBoxClicked(EPageBox xBox, bool xTicked) {
    Run([&] { ClickPageBox(m_Open, xBox, xTicked, m_Dialogs); });
    ShowPageBoxes();
}
