#pragma once
/// The main window: the page tree of the open project on the left, the site's and the selected
/// page's tabs on the right, the menus and the tool bar above. Its commands are the workspace's;
/// the window shows their results and asks through its dialogs.

#include "engine/Stringweaver.h"
#include "site/generation/generationview.h"
#include "site/generation/sitegenerator.h"
#include "ui/mainwindow/editortabs.h"
#include "ui/mainwindow/pagetreemodel.h"
#include "ui/platform/captions.h"
#include "ui/platform/eventpump.h"
#include "ui/platform/notifier.h"
#include "ui/platform/textbindings.h"
#include "ui/platform/windowdialogs.h"
#include "ui/viewer/viewcommand.h"
#include "workspace/project/actionrules.h"
#include "workspace/project/openproject.h"
#include "workspace/project/pageboxes.h"
#include "workspace/project/propertyfields.h"
#include "workspace/project/pumpedwait.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CMenuDialog;
class CSiteTableDialogs;
class CWaitNotice;

class QAction;
class QActionGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeView;

/// The main window, captioned "Quillmark".
class Tfrm_WebSite : public QMainWindow, private CGenerationViewAbs {
    Q_OBJECT
public:
    /// The window over the data folder xDataDir (absolute), asking through real dialogs.
    explicit Tfrm_WebSite(const QString& xDataDir);
    /// The same, asking through xDialogs (tests script them).
    Tfrm_WebSite(CWindowDialogsAbs& xDialogs, const QString& xDataDir);
    ~Tfrm_WebSite() override;

    /// Opens the project file xPath (core bytes), as the command line names it.
    void OpenProject(const std::string& xPath);
    /// The open project.
    const COpenProject& Project() const { return m_Open; }
    /// Applies the enable rules now (the window does so whenever it is idle).
    void UpdateActions();

protected:
    void closeEvent(QCloseEvent* xpEvent) override;

private:
    /// The data folder and the home folder, where the choosers start.
    void SetFolders(const QString& xDataDir);
    void CreateControls();
    QWidget* CreateSiteProperties();
    QWidget* CreatePageProperties();
    void CreateActions();
    /// A new action named xName with the icon of the freedesktop name xIcon, enabled by xRule
    /// (none: its part is not built yet).
    QAction* NewAction(const char* xName, std::optional<EAction> xRule, const char* xIcon);
    void CreateMenus();
    void CreateToolBar();
    void BindTexts();
    void Connect();
    /// A property field with its label (and its chooser button), connected to its rule.
    QLineEdit* AddField(QWidget* xpPage, EPropertyField xField, const char* xName,
                        QToolButton* xpChooser = nullptr);
    /// A "..." chooser button running xClick.
    QToolButton* AddChooser(const char* xName, EAction xRule, void (Tfrm_WebSite::*xClick)());
    /// A check box of the page properties, connected to its rule.
    QCheckBox* AddBox(QWidget* xpPage, EPageBox xBox, const char* xName, ECaption xCaption);

    /// Asks whether the open project may be given up (QuerySaveWebSite). Its questions drop no
    /// text: when the project stays, the editors hold what they held.
    bool MayGiveUpProject();

    /// Runs xSave, a save of the project, and shows the paths it re-based; nothing else on show
    /// changes.
    void SaveProject(const std::function<void()>& xSave);

    // Commands of the menus and the tool bar.
    void ac_NewWebSiteExecute();
    void ac_OpenWebSiteExecute();
    void ac_SaveWebSiteExecute();
    void ac_SaveWebSiteAsExecute();
    void ac_AddPageExecute();
    void ac_AddSubPageExecute();
    void ac_RemovePageExecute();
    void tb_MenuClick();
    void tb_MenuExtClick();
    void tb_FontsClick();
    void tb_FontsExtClick();
    void sb_ColorsClick();
    void sb_ReplacementsClick();
    void tb_FoldersClick();
    void ac_ViewExecute();
    /// "Create the entire website" with a busy cursor; Escape stops it.
    void ac_CreateWebSiteExecute();
    void mni_HelpClick();
    void mni_AboutClick();

    // Choosers and property fields.
    void sb_LayoutClick();
    void sb_TargetDirClick();
    void sb_TextFileClick();
    void sb_LWProjectClick();
    void FieldEdited(EPropertyField xField, const QString& xText);
    void FieldFinished(EPropertyField xField);
    /// Ends the typing of every path field (FinishPathField) and shows what each then holds.
    void FinishTypedPaths();
    void PageBoxClicked(EPageBox xBox, bool xTicked);

    // The tree and the tabs.
    void tv_WebSiteChange(const QModelIndex& xCurrent);
    /// Whether the main tab may change from xFrom to xTo: the site must be ready and the tab's
    /// node (the root, or the current page) must be selected.
    bool MainTabMayChange(int xFrom, int xTo);
    bool TabMayChange(QTabWidget* xpTabs, int xFrom);
    /// Brings xpPage forward in xpTabs without running a tab rule.
    void ShowTab(QTabWidget* xpTabs, QWidget* xpPage);
    /// Selects xNode in the tree, which shows its properties.
    void SelectNode(const CPageNode* xNode) override;
    /// The site's and the page's property tabs brought forward.
    void ShowProperties() override;
    bool OpenDocument(const std::string& xPath) override;
    /// Readies the editor tab on top for the selected node, as selecting it does; when that
    /// editor cannot show its file, the properties come forward instead.
    void ShowSelectedFiles();
    /// Shows the tree anew, expanded, with the project's selection.
    void ShowTree();
    /// Shows the whole project: tree, fields, tool-bar switches, property tabs in front.
    void ShowProject();
    void ShowWebSiteProperties();
    void ShowPageProperties();
    /// The page's check boxes as its record holds them.
    void ShowPageBoxes();
    /// Runs xBody as a command: first the typing of a path ends (FinishTypedPaths), as the
    /// command may read it while its field keeps the focus (a shortcut, a tool button, a tab);
    /// errors are shown, never thrown into the event loop.
    void Run(const std::function<void()>& xBody);
    /// A wait for a locked file began or ended: the busy cursor, and the wait's notice shown from its
    /// start (COpenProject::WaitNoticeText) to its end.
    void FileWaitChanged();
    /// Tells xRefusal in the wait's notice: a message box would hold the wait, and take its Escape.
    void ShowWaitNotice(const std::string& xRefusal);

    std::unique_ptr<CWindowDialogsAbs> m_pOwnDialogs;
    CWindowDialogsAbs& m_Dialogs;
    COpenProject m_Open;
    /// The editors, which the project's commands ask about their unsaved text.
    CEditorGroup& Editors() { return m_pEditorTabs->Group(); }
    /// Creates the editors on their tabs, the viewer's command and the generator over them.
    void CreateEditors();

    CEditorTabs* m_pEditorTabs = nullptr;
    CTextBindings m_ResComponents;
    CQtEventPump m_Pump;
    /// The wait for a file another program keeps locked, on this window's thread: events flow and
    /// Escape gives up, while the window refuses to save, close or run.
    CPumpedLockWait m_FileWait{m_Pump, [this] { FileWaitChanged(); }};
    CLockWaitScope m_FileWaitScope{m_FileWait};
    CQtNotifier m_Notifier{this};
    TStringWeaver m_Weaver{m_Pump, m_Notifier};
    // Made with the editors, which live on the tab pages.
    std::unique_ptr<CViewCommand> m_pView;
    std::unique_ptr<CSiteGenerator> m_pGenerator;
    CPageTreeModel* m_pTreeModel = nullptr;
    std::unique_ptr<CSiteTableDialogs> m_pTables;
    std::unique_ptr<CMenuDialog> m_pMenuDialog; ///< made at its first use: it starts the web view
    bool m_ProgramTabChange = false;            ///< a tab brought forward by the program runs no tab rule

    /// The actions and controls each rule enables; a rule whose part is not built has none.
    std::array<std::vector<QObject*>, static_cast<std::size_t>(EAction::Count)> m_Ruled;
    std::array<QLineEdit*, static_cast<std::size_t>(EPropertyField::LoomProject) + 1> m_Fields{};
    std::array<QCheckBox*, 4> m_Boxes{};

    QTreeView* tv_WebSite = nullptr;
    QTabWidget* pc_Main = nullptr;
    QWidget* ts_Website = nullptr;
    QTabWidget* pc_Website = nullptr;
    QWidget* ts_WebsiteProperties = nullptr;
    QWidget* ts_Layout = nullptr;
    QWidget* ts_LayoutHtml = nullptr;
    QWidget* ts_Page = nullptr;
    QTabWidget* pc_Page = nullptr;
    QWidget* ts_PageProperties = nullptr;
    QWidget* ts_PageText = nullptr;
    QWidget* ts_Html = nullptr;
    QToolButton* sb_LWProject = nullptr;
    CWaitNotice* l_WaitNotice = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QAction* ac_NewWebSite = nullptr;
    QAction* ac_AddPage = nullptr;
    QAction* ac_AddSubPage = nullptr;
    QAction* ac_RemovePage = nullptr;
    QAction* ac_OpenWebSite = nullptr;
    QAction* ac_SaveWebSite = nullptr;
    QAction* ac_SaveWebSiteAs = nullptr;
    QAction* ac_CreateWebSite = nullptr;
    QAction* ac_View = nullptr;
    QAction* ac_SearchContinue = nullptr;
    QAction* mni_Exit = nullptr;
    QAction* mni_Help = nullptr;
    QAction* mni_About = nullptr;
    QAction* tb_Menu = nullptr;
    QAction* tb_MenuExt = nullptr;
    QAction* tb_Fonts = nullptr;
    QAction* tb_FontsExt = nullptr;
    QAction* tb_Colors = nullptr;
    QAction* tb_Replacements = nullptr;
    QAction* tb_Folders = nullptr;
    QActionGroup* m_pMenuGroup = nullptr;
    QActionGroup* m_pFontsGroup = nullptr;
};
