#pragma once
/// A font chooser that also picks the font's colour: Qt's font dialog has no colour, so its
/// widgets are embedded here beside a colour button.

#include "site/model/fontstyle.h"

#include <QColor>
#include <QDialog>

class QFontDialog;
class QPushButton;

/// Chooses a font's family, size, styles and colour.
class CFontColorDialog : public QDialog {
    Q_OBJECT
public:
    /// Starts with xFont.
    explicit CFontColorDialog(const CFont& xFont, QWidget* xpParent = nullptr);
    /// The font to store: the family, bold and italic the user left as first shown as they came,
    /// a chosen family by its plain name (ChosenFont); strike-out as the font dialog left it.
    CFont Font() const;
    /// The colour the button shows.
    QColor Color() const { return m_Color; }
    /// Makes xColor the chosen colour.
    void SetColor(const QColor& xColor);

private:
    QFontDialog* m_pFonts;
    QPushButton* m_pColorButton;
    QColor m_Color;
    CFont m_Stored; ///< the font the chooser started from
    CFont m_Shown;  ///< what it first showed of it
};
