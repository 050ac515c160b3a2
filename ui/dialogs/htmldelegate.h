#pragma once
/// Draws a grid cell's text as HTML: the samples of the colour and font tables.

#include <QStyledItemDelegate>

/// The grids' HTML as Qt's rich text: their font elements give a font by its name and its
/// size in points (`<font name="Arial" size="10">`), which Qt would take for HTML's size steps.
QString GridHtml(const QString& xHtml);

/// Paints the display text of a cell as rich text, on the cell's background colour and in
/// its text colour when the model gives them.
class CHtmlDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* xPainter, const QStyleOptionViewItem& xOption,
               const QModelIndex& xIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& xOption, const QModelIndex& xIndex) const override;
};
