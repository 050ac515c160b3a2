/*
 * Builds the main window: the page tree beside nested tab widgets for the site and the current
 * page, the property fields and page check boxes, then the actions, editors, menus, tool bar and
 * texts, in the order set by CreateControls. The two constructors differ only in where the dialogs
 * come from: one creates its own CQtDialogs, the other uses the caller's. Each field, box and
 * chooser is filed in m_Ruled under the action whose enable rule governs it, and its signals are
 * routed to FieldEdited, FieldFinished, PageBoxClicked or the chooser handlers. Commands run
 * through Run, which calls FinishTypedPaths and then the body, both under RunGuarded.
 */
#include "ui/mainwindow/form_website.h"

#include "site/program/programtexts.h"
#include "support/res/qlmark.h"
#include "ui/dialogs/menudialog.h"
#include "ui/dialogs/sitetabledialogs.h"
#include "ui/mainwindow/waitnotice.h"
#include "ui/platform/encoding.h"
#include "ui/platform/idleupdate.h"
#include "ui/platform/qtdialogs.h"
#include "ui/platform/restargets.h"
#include "ui/platform/slotguard.h"
#include "ui/platform/vetoes.h"
#include "workspace/project/chooserfolders.h"
#include "workspace/project/projectcommands.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The label, the field's object name and the field's row of each property field.
struct RFieldForm {
    const char* Label;
    // A caption of -1 makes AddField add the field as a row without a label.
    int Caption; ///< an ECaption; -1: the field has no label
};

RFieldForm FormOf(EPropertyField xField) {
    switch (xField) {
    case EPropertyField::SiteTitle:
        return {"l_WebsiteTitle", capSiteTitle};
    case EPropertyField::LayoutFile:
        return {"l_WebsiteLayout", capLayout};
    case EPropertyField::TargetDirectory:
        return {"l_TargetDir", capTargetDirectory};
    case EPropertyField::SiteDescription:
        return {"l_WebsiteDescription", capDescription};
    case EPropertyField::SiteKeywords:
        return {"l_WebsiteKeywords", capKeywords};
    case EPropertyField::PageTitle:
        return {"l_PageTitle", capPageTitle};
    case EPropertyField::TextFile:
        return {"l_TextFile", capTextFile};
    case EPropertyField::PageDescription:
        return {"l_PageDescription", capDescription};
    case EPropertyField::PageKeywords:
        return {"l_PageKeywords", capKeywords};
    // This field's row holds only its edit and chooser, with no label.
    case EPropertyField::LoomProject:
        return {"", -1};
    }
    // Reached only for a value outside the listed cases; it is treated like the unlabelled field.
    return {"", -1};
}

// A tab page holding nothing yet.
QWidget* EmptyTab(const char* xName) {
    auto* page = new QWidget;
    page->setObjectName(xName);
    return page;
}

} // namespace

// The lambda reads m_Open each time the dialogs ask for the websites folder, so it follows
// whichever project is open at that moment.
Tfrm_WebSite::Tfrm_WebSite(const QString& xDataDir)
    : m_pOwnDialogs(std::make_unique<CQtDialogs>(this, [this] { return WebsitesFolder(m_Open); })),
      m_Dialogs(*m_pOwnDialogs), m_ResComponents(GetResTexts<ROrovidivi>()) {
    SetFolders(xDataDir);
    CreateControls();
}

// Uses the caller's dialogs and leaves m_pOwnDialogs empty.
Tfrm_WebSite::Tfrm_WebSite(CWindowDialogsAbs& xDialogs, const QString& xDataDir)
    : m_Dialogs(xDialogs), m_ResComponents(GetResTexts<ROrovidivi>()) {
    SetFolders(xDataDir);
    CreateControls();
}

void Tfrm_WebSite::SetFolders(const QString& xDataDir) {
    // A folder that Windows-1252 cannot hold becomes the empty text; the home folder falls back to
    // "/".
    m_Open.m_DataDir = ToCp1252(xDataDir).value_or("");
    m_Open.m_HomeDir = ToCp1252(QDir::homePath()).value_or("/");
}

Tfrm_WebSite::~Tfrm_WebSite() = default;

void Tfrm_WebSite::CreateControls() {
    setWindowTitle(kProductName);
    setObjectName("frm_WebSite");
    // The model and the table dialogs are created before the tree view and the later steps that
    // use them.
    m_pTreeModel = new CPageTreeModel(m_Open, m_Dialogs, this);
    m_pTables = std::make_unique<CSiteTableDialogs>(m_Open.m_Project, m_Dialogs, this);
    tv_WebSite = new QTreeView;
    tv_WebSite->setObjectName("tv_WebSite");
    tv_WebSite->setModel(m_pTreeModel);
    tv_WebSite->setHeaderHidden(true);
    tv_WebSite->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The pages can be reordered only by dragging them within the tree, and the drop moves rather
    // than copies.
    tv_WebSite->setDragDropMode(QAbstractItemView::InternalMove);
    tv_WebSite->setDefaultDropAction(Qt::MoveAction);
    tv_WebSite->setSelectionMode(QAbstractItemView::SingleSelection);

    pc_Website = new QTabWidget;
    pc_Website->setObjectName("pc_Website");
    // The properties page is created with all its fields registered, then added as the first tab;
    // ts_Layout and ts_LayoutHtml stay empty until the editors are placed on them.
    ts_WebsiteProperties = CreateSiteProperties();
    ts_Layout = EmptyTab("ts_Layout");
    ts_LayoutHtml = EmptyTab("ts_LayoutHtml");
    pc_Website->addTab(ts_WebsiteProperties, {});
    pc_Website->addTab(ts_Layout, {});
    pc_Website->addTab(ts_LayoutHtml, {});
    pc_Page = new QTabWidget;
    pc_Page->setObjectName("pc_Page");
    ts_PageProperties = CreatePageProperties();
    ts_PageText = EmptyTab("ts_PageText");
    ts_Html = EmptyTab("ts_Html");
    pc_Page->addTab(ts_PageProperties, {});
    pc_Page->addTab(ts_PageText, {});
    pc_Page->addTab(ts_Html, {});

    pc_Main = new QTabWidget;
    pc_Main->setObjectName("pc_Main");
    // Puts the site and page tabs down the left side.
    pc_Main->setTabPosition(QTabWidget::West);
    ts_Website = new QWidget;
    ts_Website->setObjectName("ts_Website");
    (new QVBoxLayout(ts_Website))->addWidget(pc_Website);
    ts_Page = new QWidget;
    ts_Page->setObjectName("ts_Page");
    (new QVBoxLayout(ts_Page))->addWidget(pc_Page);
    pc_Main->addTab(ts_Website, {});
    pc_Main->addTab(ts_Page, {});

    auto* splitter = new QSplitter;
    splitter->addWidget(tv_WebSite);
    splitter->addWidget(pc_Main);
    splitter->setStretchFactor(1, 1);
    // The start widths are 220 and 560 pixels; stretch factor 1 gives any extra width to the tabs,
    // not the tree.
    splitter->setSizes({220, 560});
    setCentralWidget(splitter);
    l_WaitNotice = new CWaitNotice(this);
    resize(820, 520);

    CreateActions();
    CreateEditors();
    CreateMenus();
    CreateToolBar();
    // Comes after the steps above, because BindTexts ends with ApplyLanguage, which sets the texts
    // registered so far, including the field labels and boxes.
    BindTexts();
    Connect();
    // Parented to the window, which therefore owns it; it calls UpdateActions to refresh what is
    // enabled.
    new CIdleUpdate([this] { UpdateActions(); }, this);
    ShowProject();
}

QLineEdit* Tfrm_WebSite::AddField(QWidget* xpPage, EPropertyField xField, const char* xName,
                                  QToolButton* xpChooser) {
    auto* edit = new QLineEdit;
    edit->setObjectName(xName);
    // m_Fields is indexed by the field's enum value, so each field has one slot.
    m_Fields[static_cast<std::size_t>(xField)] = edit;
    QWidget* field = edit;
    // With a chooser, the edit and its button share one row widget with no margins, and that
    // widget becomes the form row.
    if (xpChooser) {
        field = new QWidget;
        auto* row = new QHBoxLayout(field);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(edit);
        row->addWidget(xpChooser);
    }
    // The static cast relies on the page's layout being a QFormLayout, which CreateSiteProperties
    // and CreatePageProperties set up before adding any field.
    auto* form = static_cast<QFormLayout*>(xpPage->layout());
    const RFieldForm text = FormOf(xField);
    if (text.Caption >= 0) {
        auto* label = new QLabel;
        label->setObjectName(text.Label);
        label->setBuddy(edit);
        m_ResComponents.Insert(LabelTarget(label), text.Caption);
        form->addRow(label, field);
    } else {
        form->addRow(field);
    }
    // textEdited fires only for the user's typing, not for setText, so filling the fields from the
    // project does not count as an edit; editingFinished fires on Enter or when focus leaves.
    connect(edit, &QLineEdit::textEdited, this,
            [this, xField](const QString& xText) { FieldEdited(xField, xText); });
    connect(edit, &QLineEdit::editingFinished, this, [this, xField] { FieldFinished(xField); });
    // The target directory has its own enable rule; every other field follows EditProperties.
    const EAction rule =
        xField == EPropertyField::TargetDirectory ? EAction::EditTargetDir : EAction::EditProperties;
    m_Ruled[static_cast<std::size_t>(rule)].push_back(edit);
    return edit;
}

QToolButton* Tfrm_WebSite::AddChooser(const char* xName, EAction xRule, void (Tfrm_WebSite::*xClick)()) {
    auto* button = new QToolButton;
    button->setObjectName(xName);
    button->setText("...");
    m_Ruled[static_cast<std::size_t>(xRule)].push_back(button);
    // The click goes through Run, so FinishTypedPaths runs under the guard before the chooser
    // handler.
    connect(button, &QToolButton::clicked, this, [this, xClick] { Run([&] { (this->*xClick)(); }); });
    return button;
}

QCheckBox* Tfrm_WebSite::AddBox(QWidget* xpPage, EPageBox xBox, const char* xName, ECaption xCaption) {
    auto* box = new QCheckBox;
    box->setObjectName(xName);
    m_Boxes[static_cast<std::size_t>(xBox)] = box;
    m_ResComponents.Insert(CheckBoxTarget(box), xCaption);
    static_cast<QFormLayout*>(xpPage->layout())->addRow(box);
    m_Ruled[static_cast<std::size_t>(EAction::EditProperties)].push_back(box);
    // clicked fires only for the user's clicks, not for setChecked, so showing a page's state does
    // not report a change.
    connect(box, &QCheckBox::clicked, this, [this, xBox](bool xTicked) { PageBoxClicked(xBox, xTicked); });
    return box;
}

QWidget* Tfrm_WebSite::CreateSiteProperties() {
    auto* page = new QWidget;
    page->setObjectName("ts_WebsiteProperties");
    new QFormLayout(page);
    AddField(page, EPropertyField::SiteTitle, "edt_WebSiteTitle");
    // The chooser is created first as an argument and then placed in the same row as its field.
    AddField(page, EPropertyField::LayoutFile, "edt_Layout",
             AddChooser("sb_Layout", EAction::ChooseLayout, &Tfrm_WebSite::sb_LayoutClick));
    AddField(page, EPropertyField::TargetDirectory, "edt_TargetDir",
             AddChooser("sb_TargetDir", EAction::ChooseTargetDir, &Tfrm_WebSite::sb_TargetDirClick));
    AddField(page, EPropertyField::SiteDescription, "edt_Description");
    AddField(page, EPropertyField::SiteKeywords, "edt_Keywords");
    return page;
}

QWidget* Tfrm_WebSite::CreatePageProperties() {
    auto* page = new QWidget;
    page->setObjectName("ts_PageProperties");
    new QFormLayout(page);
    AddField(page, EPropertyField::PageTitle, "edt_PageTitle");
    AddField(page, EPropertyField::TextFile, "edt_TextFile",
             AddChooser("sb_TextFile", EAction::ChooseTextFile, &Tfrm_WebSite::sb_TextFileClick));
    AddBox(page, EPageBox::IsHtml, "cb_IsHtml", capIsHtml);
    AddBox(page, EPageBox::SpecialConverter, "cb_SpecialConverter", capSpecialConverter);
    // The only chooser also kept in a member; its field has no label (see FormOf).
    sb_LWProject =
        AddChooser("sb_LWProject", EAction::ChooseConverterProject, &Tfrm_WebSite::sb_LWProjectClick);
    AddField(page, EPropertyField::LoomProject, "edt_LWProject", sb_LWProject);
    AddField(page, EPropertyField::PageDescription, "edt_PageDescription");
    AddField(page, EPropertyField::PageKeywords, "edt_PageKeywords");
    AddBox(page, EPageBox::ShowInMenu, "cb_ShowInMenu", capShowInMenu);
    AddBox(page, EPageBox::ShowMenu, "cb_ShowMenu", capShowMenu);
    return page;
}

void Tfrm_WebSite::BindTexts() {
    m_ResComponents.Insert(TabSheetTarget(pc_Main, ts_Website), capWebsiteTab);
    m_ResComponents.Insert(TabSheetTarget(pc_Main, ts_Page), capActualPageTab);
    m_ResComponents.Insert(TabSheetTarget(pc_Website, ts_WebsiteProperties), capWebsiteProperties);
    m_ResComponents.Insert(TabSheetTarget(pc_Page, ts_PageProperties), capPageProperties);
    m_ResComponents.Insert(TabSheetTarget(pc_Website, ts_Layout), capLayout);
    m_ResComponents.Insert(TabSheetTarget(pc_Website, ts_LayoutHtml), capHtmlCode);
    m_ResComponents.Insert(TabSheetTarget(pc_Page, ts_Html), capHtmlCode);
    // The text tab has no number of its own; its caption is the window's.
    pc_Page->setTabText(pc_Page->indexOf(ts_PageText), QStringLiteral("&Text"));
    // Runs after every Insert in this window, so all registered tab captions, labels and boxes get
    // their texts at once.
    m_ResComponents.ApplyLanguage();
}

void Tfrm_WebSite::Run(const std::function<void()>& xBody) {
    RunGuarded(m_Dialogs, [&] {
        FinishTypedPaths();
        xBody();
    });
}

void Tfrm_WebSite::OpenProject(const std::string& xPath) {
    Run([&] {
        // Both steps run inside one guarded call, and ShowProject refreshes the window from
        // whatever project state opening left.
        OpenProjectFile(m_Open, m_Dialogs, Editors(), xPath);
        ShowProject();
    });
}

// A run walks the project between pages: closing is refused then, as is giving up changes
// the user has not agreed to give up.
void Tfrm_WebSite::closeEvent(QCloseEvent* xpEvent) {
    // If MayGiveUpProject refuses, the event is ignored and the window stays open.
    if (MayGiveUpProject())
        xpEvent->accept();
    else
        xpEvent->ignore();
}
