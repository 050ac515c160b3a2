#include "ui/platform/fontcolordialog.h"

#include "ui/platform/colors.h"
#include "ui/platform/encoding.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>
#include <QVBoxLayout>

CFontColorDialog::CFontColorDialog(const CFont& xFont, QWidget* xpParent)
    : QDialog(xpParent), m_pFonts(new QFontDialog(this)), m_pColorButton(new QPushButton(this)) {
    QFont font(FromCp1252(xFont.Name), xFont.Size);
    font.setBold(xFont.Bold);
    font.setItalic(xFont.Italic);
    font.setUnderline(xFont.Underline);
    font.setStrikeOut(xFont.StrikeOut);
    m_pFonts->setWindowFlags(Qt::Widget);
    m_pFonts->setOptions(QFontDialog::NoButtons);
    m_pFonts->setCurrentFont(font);
    SetColor(ToQColor(xFont.Color));
    connect(m_pColorButton, &QPushButton::clicked, this, [this] {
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
    m_pColorButton->setStyleSheet(QString("background-color: %1; color: %2")
                                      .arg(xColor.name(), xColor.lightness() < 128 ? "white" : "black"));
}

CFont CFontColorDialog::Font() const {
    const QFont font = m_pFonts->currentFont();
    CFont result;
    result.Name = ToCp1252(font.family()).value_or(result.Name);
    result.Size = font.pointSize();
    result.Bold = font.bold();
    result.Italic = font.italic();
    result.Underline = font.underline();
    result.StrikeOut = font.strikeOut();
    result.Color = FromQColor(m_Color);
    return result;
}
