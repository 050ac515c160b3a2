/*
 * Builds the fixed-size about box. A framed panel holds the product name in a doubled bold font,
 * the version line, the maker, and the purpose text from the program's resource texts, with an OK
 * button below. The constructor fills the version label from VersionLine, and SetVersion can
 * overwrite it. Version reads back whatever the label shows.
 */
#include "ui/dialogs/loomabout.h"

#include "site/program/programtexts.h"
#include "site/program/programversion.h"
#include "support/res/qlmark.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TLoomAbout::TLoomAbout(QWidget* xpParent)
    : QDialog(xpParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      l_Version(new QLabel(this)), l_Purpose(new QLabel(this)), m_ResComponents(GetResTexts<ROrovidivi>()) {
    setWindowTitle("Info");
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    // The window text is black, whatever the platform palette gives.
    setPalette(black);

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* product = new QLabel(kProductName, panel);
    QFont big = product->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    product->setFont(big);
    l_Purpose->setWordWrap(true);
    l_Purpose->setText(m_ResComponents.Text(txtProgramPurpose));
    auto* maker = new QLabel("Loomwright", panel);
    auto* panelLayout = new QVBoxLayout(panel);
    for (QLabel* label : {product, l_Version, maker, l_Purpose}) {
        // The labels made with the dialog as parent move into the panel, so the panel's layout
        // manages them.
        label->setParent(panel);
        label->setAlignment(Qt::AlignCenter);
        panelLayout->addWidget(label);
    }
    SetVersion(VersionLine());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText("OK");
    ok->setDefault(true);
    ok->setFocus();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    layout->addWidget(buttons);
    setFixedSize(298, 260);
}

QString TLoomAbout::VersionLine() {
    // Joins the product name and the three version numbers: 1, 1 and 2 give "<name>: 1.1.2".
    return QString("%1: %2.%3.%4")
        .arg(kProductName)
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRelease);
}

void TLoomAbout::SetVersion(const QString& xLine) {
    l_Version->setText(xLine);
}

QString TLoomAbout::Version() const {
    return l_Version->text();
}
