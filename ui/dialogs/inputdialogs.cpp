/*
 * Builds the replacement-table input dialogs on one form: a search field, a second field, and OK
 * and Cancel, with subclasses inserting rows between them. Ask loads the preset, lets the subclass
 * reset its own fields through Prepare, and runs the dialog modally. accept refuses while any line
 * edit holds text that cannot become Windows-1252. Each subclass turns its fields into a
 * replacement string through the replacement builders.
 */
#include "ui/dialogs/inputdialogs.h"

#include "site/program/programtexts.h"
#include "ui/platform/encoding.h"
#include "ui/platform/taborder.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

/// Caption xID of the program's texts.
QString Label(ECaption xID) {
    // Program texts are converted from Windows-1252 for Qt.
    return FromCp1252(ProgramText(xID));
}

} // namespace

CInputDialog::CInputDialog(const char* xCaption, ECaption xSecondLabel, CWindowDialogsAbs& xDialogs,
                           QWidget* xParent)
    : QDialog(xParent), m_Form(new QFormLayout(this)), m_Dialogs(xDialogs),
      m_Buttons(new QDialogButtonBox(this)), m_Search(new QLineEdit(this)), m_Second(new QLineEdit(this)) {
    setWindowTitle(xCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // The fixed size constraint makes the dialog take the layout's size, so it cannot be resized.
    m_Form->setSizeConstraint(QLayout::SetFixedSize);
    m_Form->addRow(Label(capSearchExpression), m_Search);
    m_Form->addRow(Label(xSecondLabel), m_Second);
    m_Search->setMinimumWidth(300);
    // Each change of the search expression is copied into the second field.
    connect(m_Search, &QLineEdit::textChanged, m_Second, &QLineEdit::setText);

    // OK is the default button, so Return in a field accepts the dialog.
    m_Buttons->addButton("&Ok", QDialogButtonBox::AcceptRole)->setDefault(true);
    m_Buttons->addButton(Label(capCancel), QDialogButtonBox::RejectRole);
    connect(m_Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_Form->addRow(m_Buttons);
    SetTabOrder({m_Search, m_Second, m_Buttons});
}

bool CInputDialog::Ask(const std::string& xPreset) {
    // Setting the search text already copies it into the second field through the connection
    // above; the second field is also set directly.
    m_Search->setText(FromCp1252(xPreset));
    m_Second->setText(FromCp1252(xPreset));
    // Prepare runs after the preset, so a subclass can set its extra fields last, such as the
    // image URL.
    Prepare();
    m_Search->setFocus();
    return exec() == QDialog::Accepted;
}

std::string CInputDialog::Search() const {
    return Text(m_Search);
}

std::string CInputDialog::Text(const QLineEdit* xEdit) {
    // Line breaks are removed, and text that cannot be converted yields an empty string.
    return ToCp1252(WithoutLineBreaks(xEdit->text())).value_or("");
}

void CInputDialog::accept() {
    // findChildren searches recursively, so the image dialog's fields inside its group box are
    // checked too.
    for (const QLineEdit* edit : findChildren<QLineEdit*>())
        if (!ToCp1252OrRefuse(edit->text(), m_Dialogs)) return;
    QDialog::accept();
}

CSubstitutionDialog::CSubstitutionDialog(CWindowDialogsAbs& xDialogs, QWidget* xParent)
    : CInputDialog("Substitution", capReplaceExpression, xDialogs, xParent) {}

std::string CSubstitutionDialog::Replacement() const {
    return Text(SecondEdit());
}

CLinkDialog::CLinkDialog(CWindowDialogsAbs& xDialogs, QWidget* xParent)
    : CInputDialog("Link Creation", capLinkText, xDialogs, xParent), m_Url(new QLineEdit(this)),
      m_Target(new QComboBox(this)) {
    m_Target->addItems({Label(capCurrentWindow), Label(capNewWindow)});
    // Rows 2 and 3 fall after the second field and before the buttons.
    m_Form->insertRow(2, "URL", m_Url);
    m_Form->insertRow(3, Label(capTargetWindow), m_Target);
    SetTabOrder({SearchEdit(), SecondEdit(), m_Url, m_Target, m_Buttons});
}

void CLinkDialog::Prepare() {
    m_Url->setText("http://");
    m_Target->setCurrentIndex(0);
}

std::string CLinkDialog::Replacement() const {
    return MakeLinkReplacement(Text(m_Url), Text(SecondEdit()), m_Target->currentIndex() == 1);
}

CImageDialog::CImageDialog(CWindowDialogsAbs& xDialogs, QWidget* xParent)
    : CInputDialog("Image", capAlternativeText, xDialogs, xParent), m_Url(new QLineEdit(this)),
      m_Align(new QComboBox(this)) {
    // The second field, the alternative text, moves into the group of optional values.
    const QFormLayout::TakeRowResult row = m_Form->takeRow(SecondEdit());
    // takeRow leaves the label and both layout items to the caller. The label widget and the items
    // are deleted, and the field is kept for the group.
    delete row.labelItem->widget();
    delete row.labelItem;
    delete row.fieldItem; // the item only, not the field it holds
    // With the second row gone, row 1 puts the URL right after the search expression.
    m_Form->insertRow(1, "URL", m_Url);
    auto* group = new QGroupBox(Label(capOptionalValues), this);
    auto* optional = new QFormLayout(group);
    optional->addRow(Label(capAlternativeText), SecondEdit());
    // Signs and fractions are welcome; the numbers go into HTML only.
    auto* number = new QRegularExpressionValidator(QRegularExpression(R"([-+]?\d*\.?\d*)"), this);
    const ECaption labels[] = {capWidth, capHeight, capBorder, capHSpace, capVSpace};
    for (std::size_t i = 0; i < m_Numbers.size(); ++i) {
        m_Numbers[i] = new QLineEdit(group);
        m_Numbers[i]->setValidator(number);
        optional->addRow(Label(labels[i]), m_Numbers[i]);
        // The alignment box sits after border, the third number, which matches the Tab order
        // below.
        if (i == 2) optional->addRow(Label(capAlign), m_Align);
    }
    m_Align->addItems({"top", "middle", "bottom", "left", "right"});
    // No alignment is chosen at first, and Prepare never resets it.
    m_Align->setCurrentIndex(-1);
    m_Form->insertRow(2, group);
    SetTabOrder({SearchEdit(), m_Url, SecondEdit(), m_Numbers[0], m_Numbers[1], m_Numbers[2], m_Align,
                 m_Numbers[3], m_Numbers[4], m_Buttons});
}

void CImageDialog::Prepare() {
    m_Url->setText("{img}");
    for (QLineEdit* number : m_Numbers)
        number->setText("0");
}

CImageFields CImageDialog::Fields() const {
    return {Text(m_Url),        Text(SecondEdit()), Text(m_Numbers[0]),
            Text(m_Numbers[1]), Text(m_Numbers[2]), m_Align->currentText().toStdString(),
            Text(m_Numbers[3]), Text(m_Numbers[4])};
}

std::string CImageDialog::Replacement() const {
    return MakeImageReplacement(Fields());
}

CFormattingDialog::CFormattingDialog(CWindowDialogsAbs& xDialogs, QWidget* xParent)
    : CInputDialog("Formatting", capReplaceExpression, xDialogs, xParent) {
    auto* choose = new QToolButton(this);
    choose->setText("...");
    choose->setToolTip(Label(capSelectFont));
    connect(choose, &QToolButton::clicked, this, &CFormattingDialog::ChooseFont);
    // The font button takes row 2, under the replace expression and above the buttons.
    m_Form->insertRow(2, "", choose);
    SetTabOrder({SearchEdit(), SecondEdit(), choose, m_Buttons});
}

void CFormattingDialog::SetBaseFont(const CFont& xFont) {
    m_Font = xFont;
    // The base size is kept apart from m_Font, which the chooser may change, so relative sizes
    // keep this base.
    m_BaseFontSize = xFont.Size;
}

void CFormattingDialog::Prepare() {
    // Each showing starts with no font chosen, while m_Font keeps the last choice as the chooser's
    // starting point.
    m_FontSelected = false;
}

void CFormattingDialog::ChooseFont() {
    if (m_Dialogs.ChooseFont(m_Font)) m_FontSelected = true;
}

std::string CFormattingDialog::Replacement() const {
    return MakeFormattingReplacement(
        Text(SecondEdit()), m_FontSelected ? std::optional<CFont>(m_Font) : std::nullopt, m_BaseFontSize);
}
