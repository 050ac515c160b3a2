#pragma once
/// Draws a grid cell's text as HTML: the samples of the colour and font tables.

#include <QStyledItemDelegate>

class QTextDocument;

/// Which fonts a grid's HTML may show.
enum class EGridFont {
    Given, ///< the fonts its font elements name: the font table's samples show their styles
    Cells  ///< the cells' own font alone: the colour table's samples show a colour, in one font
};

/// The grids' HTML as Qt's rich text: their font elements give a font by its name and its
/// size in points (`<font name="Arial" size="10">`), which Qt would take for HTML's size steps.
/// With EGridFont::Cells the name and size are dropped, and the cell's font shows.
QString GridHtml(const QString& xHtml, EGridFont xFonts = EGridFont::Given);

/// Paints the display text of a cell as rich text, on the cell's background colour and in
/// its text colour when the model gives them.
class CHtmlDelegate : public QStyledItemDelegate {
public:
    explicit CHtmlDelegate(QObject* xParent, EGridFont xFonts = EGridFont::Given)
        : QStyledItemDelegate(xParent), m_Fonts(xFonts) {}

    void paint(QPainter* xPainter, const QStyleOptionViewItem& xOption,
               const QModelIndex& xIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& xOption, const QModelIndex& xIndex) const override;

private:
    /// Lays out the cell's text as HTML in the cell's font.
    void LayOut(QTextDocument& xDocument, const QStyleOptionViewItem& xOption,
                const QModelIndex& xIndex) const;

    EGridFont m_Fonts;
};
