/*
 * Embeds Qt's font dialog as a plain child widget with no buttons of its own, above a colour
 * button and an OK/Cancel box. The colour lives only in m_Color, which the button shows. The
 * constructor records both the stored font and what the chooser first showed of it, so Font() can
 * weigh the current choice against both.
 */
#include "ui/platform/fontcolordialog.h"

#include "ui/platform/colors.h"
#include "workspace/builders/fontname.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>
#include <QVBoxLayout>

CFontColorDialog::CFontColorDialog(const CFont& xFont, QWidget* xpParent)
    : QDialog(xpParent), m_pFonts(new QFontDialog(this)), m_pColorButton(new QPushButton(this)),
      m_Stored(xFont) {
    // Qt::Widget makes the font dialog draw inside this layout instead of as a window of its own.
    m_pFonts->setWindowFlags(Qt::Widget);
    m_pFonts->setOptions(QFontDialog::NoButtons);
    m_pFonts->setCurrentFont(ToQFont(xFont));
    SetColor(ToQColor(xFont.Color));
    // A family this machine lacks shows as a stand-in, perhaps without its bold or italic face.
    m_Shown = FromQFont(m_pFonts->currentFont(), m_Color);
    connect(m_pColorButton, &QPushButton::clicked, this, [this] {
        // An invalid colour means the colour dialog was cancelled, so the colour stays as it was.
        const QColor color = QColorDialog::getColor(m_Color, this);
        if (color.isValid()) SetColor(color);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pFonts);
    layout->addWidget(m_pColorButton, 0, Qt::AlignLeft);
    layout->addWidget(buttons);
}

void CFontColorDialog::SetColor(const QColor& xColor) {
    m_Color = xColor;
    m_pColorButton->setText(xColor.name());
    // The button's text is white on colours whose lightness is below 128 and black otherwise; for
    // example "#202020" has lightness 32 and gets white text.
    m_pColorButton->setStyleSheet(QString("background-color: %1; color: %2")
                                      .arg(xColor.name(), xColor.lightness() < 128 ? "white" : "black"));
}

CFont CFontColorDialog::Font() const {
    return ChosenFont(m_Stored, m_Shown, FromQFont(m_pFonts->currentFont(), m_Color));
}
