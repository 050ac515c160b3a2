/*
 * Edits a CMenuSettings through a tool bar with Test and three layout buttons, a sample browser, a
 * group for the menu itself, and one group per item kind. Each control writes into the setting it
 * is bound to as soon as it changes, and marks the settings changed. Each control also registers a
 * filler that copies its setting into the control. Every showEvent runs all fillers, so a reopened
 * dialog shows the current settings.
 */
#include "ui/dialogs/menudialog.h"

#include "site/program/programtexts.h"
#include "support/res/qlmark.h"
#include "ui/platform/colors.h"
#include "ui/platform/encoding.h"
#include "ui/platform/keptfieldtext.h"
#include "ui/platform/restargets.h"
#include "ui/platform/textbindings.h"
#include "ui/viewer/browserengine.h"
#include "ui/viewer/quicklookview.h"
#include "workspace/menu/menusamples.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

// The controls of one item kind, by EMenuItemKind, and the text of its group.
struct RItemNames {
    ECaption Text;
    const char* Group;
    const char* Color;
    const char* Font;
    const char* Left;
    const char* Additional;
};

// The array is indexed by the item kind, eMainMenu to eSelSubMenu, so its order must match the
// kinds and m_Menu.m_Items.
constexpr std::array<RItemNames, 4> ItemNames = {{
    {capMainMenuItem, "gb_MainMenu", "cp_MainMenu", "sb_MainMenuItem", "se_MainMenu", "edt_MainMenuItem"},
    {capSelectedMainMenuItem, "gb_SelectedMainMenuItem", "cp_SelMainMenu", "sb_SelectedMainMenuItem",
     "se_SelMainMenu", "edt_SelectedMainMenuItem"},
    {capSubMenuItem, "gb_SubMenuItem", "cp_SubMenu", "sb_SubMenuItem", "se_SubMenu", "edt_SubMenuItem"},
    {capSelectedSubMenuItem, "gb_SelectedSubMenuItem", "cp_SelSubMenu", "sb_SelectedSubMenuItem",
     "se_SelSubMenu", "edt_SelectedSubMenuItem"},
}};

// The project file stores digits only, and an int must hold the value.
constexpr int NumberDigits = 9;

QString FontCaption(const CFont& xFont) {
    // Shows a font as its name and size, such as "X, 10".
    return FromCp1252(xFont.Name) + ", " + QString::number(xFont.Size);
}

} // namespace

CMenuDialog::CMenuDialog(CMenuSettings& xMenu, CWindowDialogsAbs& xDialogs, QWidget* xParent)
    : QDialog(xParent), m_Menu(xMenu), m_Dialogs(xDialogs),
      m_Texts(std::make_unique<CTextBindings>(GetResTexts<ROrovidivi>())) {
    // Widgets made here without a parent are reparented when they are added to a layout.
    auto* ok = new QPushButton("&Ok");
    ok->setObjectName("btn_Ok");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    // The browser first: "Test" is enabled only where there is one.
    QWidget* samples = MakeSampleArea();
    layout->addWidget(MakeToolBar());
    layout->addWidget(samples, 1);
    layout->addWidget(MakeMenuGroup());
    // One group is built per item kind, in the order of the kinds.
    for (int kind = eMainMenu; kind <= eSelSubMenu; ++kind)
        layout->addWidget(MakeItemGroup(kind));
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(780, 620);
    setWindowTitle(m_Texts->Text(capMenuFormatter));
    // This runs after every Insert made while building, so each registered control gets its text.
    m_Texts->ApplyLanguage();
}

CMenuDialog::~CMenuDialog() = default;

void CMenuDialog::ShowSample() {
    // Without a browser the Test button is disabled, so this does nothing then.
    if (m_Browser) m_Browser->ShowHtml(GetMenuSample(m_Menu), "");
}

void CMenuDialog::showEvent(QShowEvent* xEvent) {
    // The fillers copy the current settings into the controls at each showing, before the dialog
    // appears.
    for (const std::function<void()>& fill : m_Fillers)
        fill();
    QDialog::showEvent(xEvent);
}

QWidget* CMenuDialog::MakeToolBar() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* test = new QPushButton;
    test->setObjectName("btn_Apply");
    m_Texts->Insert(ButtonTarget(test), capTest, capTestHint);
    test->setEnabled(m_Browser != nullptr);
    connect(test, &QPushButton::clicked, this, &CMenuDialog::ShowSample);
    row->addWidget(test);
    // The group makes the three layout buttons exclusive, so checking one unchecks the others.
    auto* layouts = new QButtonGroup(bar);
    for (QToolButton* button : {MakeLayoutButton("tb_Br", "<br>", capLineBreaks, EMenuLayout::LineBreaks),
                                MakeLayoutButton("tb_Li", "<li>", capListItems, EMenuLayout::ListItems),
                                MakeLayoutButton("tb_Tr", "<tr>", capTableItems, EMenuLayout::TableItems)}) {
        layouts->addButton(button);
        row->addWidget(button);
    }
    row->addStretch();
    return bar;
}

QWidget* CMenuDialog::MakeSampleArea() {
    if (BrowserEngineStarts(ThisProcessBrowserStart())) {
        m_Browser = new CQuickLookView;
        m_Browser->setObjectName("MenuBrowser");
        return m_Browser;
    }
    // Where the browser engine does not start, a label explaining why takes the browser's place
    // and m_Browser is not set.
    auto* why = new QLabel(FromCp1252(ProgramText(txtNoPreviewAsRoot)));
    why->setObjectName("lbl_NoBrowser");
    why->setWordWrap(true);
    why->setAlignment(Qt::AlignCenter);
    return why;
}

QToolButton* CMenuDialog::MakeLayoutButton(const char* xName, const char* xCaption, ECaption xHint,
                                           EMenuLayout xLayout) {
    auto* button = new QToolButton;
    button->setObjectName(xName);
    button->setText(xCaption);
    m_Texts->Insert(ToolButtonTarget(button), xHint);
    button->setCheckable(true);
    // Clicking the layout already chosen marks the settings too.
    connect(button, &QToolButton::clicked, this, [this, xLayout] {
        m_Menu.m_Layout = xLayout;
        m_Menu.MarkChanged();
    });
    // The filler checks only the button whose layout the settings hold.
    m_Fillers.push_back([this, button, xLayout] { button->setChecked(m_Menu.m_Layout == xLayout); });
    return button;
}

QGroupBox* CMenuDialog::MakeMenuGroup() {
    auto* group = new QGroupBox("Menu");
    group->setObjectName("gb_Menu");
    auto* grid = new QGridLayout(group);
    AddLabelled(grid, 0, "l_Background1", capBackgroundColor, MakeColorButton("cp_Menu", m_Menu.m_Color));
    AddLabelled(grid, 2, "l_Margin", capLeftMargin, MakeNumberField("se_MenuLeft", m_Menu.m_Left));
    AddLabelled(grid, 4, "l_Top", capTop, MakeNumberField("se_MenuTop", m_Menu.m_Top));
    AddLabelled(grid, 6, "l_Width", capWidth, MakeNumberField("se_MenuWidth", m_Menu.m_Width));
    AddLabelled(grid, 8, "L_Additional1", capAdditionalStyle,
                MakeStyleField("edt_Menu", m_Menu.m_Additional));
    grid->setColumnStretch(9, 1);
    return group;
}

QGroupBox* CMenuDialog::MakeItemGroup(int xKind) {
    // .at throws for a kind outside the four entries.
    const RItemNames& names = ItemNames.at(xKind);
    CMenuItemStyle& item = m_Menu.m_Items.at(xKind);
    // The label names use the kind number plus 2: kind 0 gives l_Background2, one past the menu
    // group's l_Background1.
    const QString number = QString::number(xKind + 2);
    auto* group = new QGroupBox;
    group->setObjectName(names.Group);
    m_Texts->Insert(GroupBoxTarget(group), names.Text);
    auto* grid = new QGridLayout(group);
    AddLabelled(grid, 0, "l_Background" + number, capBackgroundColor,
                MakeColorButton(names.Color, item.Color));
    AddLabelled(grid, 2, "l_Font" + number, capFont, MakeFontButton(names.Font, item.Font));
    AddLabelled(grid, 4, "l_LeftMargin" + number, capLeftMargin, MakeNumberField(names.Left, item.Left));
    AddLabelled(grid, 6, "l_Additional" + number, capAdditionalStyle,
                MakeStyleField(names.Additional, item.Additional));
    grid->setColumnStretch(7, 1);
    return group;
}

void CMenuDialog::AddLabelled(QGridLayout* xGrid, int xColumn, const QString& xName, ECaption xText,
                              QWidget* xField) {
    auto* label = new QLabel;
    label->setObjectName(xName);
    // The buddy lets the label's shortcut move focus to its field.
    label->setBuddy(xField);
    m_Texts->Insert(LabelTarget(label), xText);
    xGrid->addWidget(label, 0, xColumn);
    xGrid->addWidget(xField, 0, xColumn + 1);
}

QPushButton* CMenuDialog::MakeColorButton(const QString& xName, TColor& xColor) {
    auto* button = new QPushButton;
    button->setObjectName(xName);
    button->setFixedWidth(48);
    // The button's background shows the setting. xColor is held by reference, so it and m_Menu
    // must outlive the dialog.
    auto show = [button, &xColor] {
        button->setStyleSheet("background-color:" + ToQColor(xColor).name() + ";");
    };
    connect(button, &QPushButton::clicked, this, [this, &xColor, show] {
        // A cancelled chooser gives no colour and leaves both the setting and the changed mark
        // alone.
        const std::optional<TColor> color = m_Dialogs.ChooseColor();
        if (!color) return;
        xColor = *color;
        m_Menu.MarkChanged();
        show();
    });
    m_Fillers.push_back(show);
    return button;
}

QPushButton* CMenuDialog::MakeFontButton(const QString& xName, CFont& xFont) {
    auto* button = new QPushButton;
    button->setObjectName(xName);
    connect(button, &QPushButton::clicked, this, [this, button, &xFont] {
        // A cancelled chooser leaves the font and the caption unchanged.
        if (!m_Dialogs.ChooseFont(xFont)) return;
        m_Menu.MarkChanged();
        button->setText(FontCaption(xFont));
    });
    m_Fillers.push_back([button, &xFont] { button->setText(FontCaption(xFont)); });
    return button;
}

QLineEdit* CMenuDialog::MakeNumberField(const QString& xName, CMenuNumber& xNumber) {
    auto* field = new QLineEdit;
    field->setObjectName(xName);
    // Up to 9 digits are allowed: the largest, 999,999,999, fits in an int, whose limit is
    // 2,147,483,647.
    field->setMaxLength(NumberDigits);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance("000000"));
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
    // The validator rejects a typed non-digit, and each rejected input is reported.
    connect(field, &QLineEdit::inputRejected, this, &CMenuDialog::ReportNotANumber);
    // An empty field leaves the setting as it was until a number is typed.
    connect(field, &QLineEdit::textEdited, this, [this, &xNumber](const QString& xText) {
        // Set decides whether the text is taken, and only a taken value marks the settings
        // changed.
        if (xNumber.Set(xText.toStdString())) m_Menu.MarkChanged();
    });
    auto show = [field, &xNumber] { field->setText(QString::fromStdString(xNumber.Text())); };
    // On leaving the field, its text is rewritten from the setting, so an emptied field shows the
    // kept value again.
    connect(field, &QLineEdit::editingFinished, this, show);
    m_Fillers.push_back(show);
    return field;
}

QLineEdit* CMenuDialog::MakeStyleField(const QString& xName, std::string& xStyle) {
    auto* field = new QLineEdit;
    field->setObjectName(xName);
    // The field shows what the setting keeps before a refusal is said.
    connect(field, &QLineEdit::textEdited, this, [this, field, &xStyle](const QString& xText) {
        // Line breaks are dropped, and text that cannot become Windows-1252 leaves xStyle as it
        // was.
        const std::optional<std::string> style = ToCp1252(WithoutLineBreaks(xText));
        if (style) {
            xStyle = *style;
            m_Menu.MarkChanged();
        }
        ShowKeptText(*field, FromCp1252(xStyle));
        if (!style) RefuseNotStorable(xText, m_Dialogs);
    });
    // The filler uses setText, which does not emit textEdited, so filling marks nothing as
    // changed.
    m_Fillers.push_back([field, &xStyle] { field->setText(FromCp1252(xStyle)); });
    return field;
}

void CMenuDialog::ReportNotANumber() {
    // The message is captioned with the product name.
    m_Dialogs.ShowMessage(ProgramText(txtWholeNumberOnly), kProductName);
}
