/*
 * Renders cells as rich text. GridHtml rewrites the grid's font elements for Qt, and LayOut loads
 * the result into a QTextDocument in the cell's font. Both paint and sizeHint use that same
 * layout, so the measured size matches the drawn one.
 */
#include "ui/dialogs/htmldelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>

QString GridHtml(const QString& xHtml, EGridFont xFonts) {
    static const QRegularExpression font(R"re(<font name="([^"]*)" size="(\d+)")re");
    QString html = xHtml;
    // For name "X" and size "10", Given yields a style with font-family 'X' and font-size 10pt,
    // while Cells leaves a bare font tag.
    return html.replace(font, xFonts == EGridFont::Cells
                                  ? QStringLiteral("<font")
                                  : R"re(<font style="font-family:'\1'; font-size:\2pt")re");
}

void CHtmlDelegate::LayOut(QTextDocument& xDocument, const QStyleOptionViewItem& xOption,
                           const QModelIndex& xIndex) const {
    xDocument.setDefaultFont(xOption.font);
    xDocument.setDocumentMargin(2);
    xDocument.setHtml(GridHtml(xIndex.data(Qt::DisplayRole).toString(), m_Fonts));
}

void CHtmlDelegate::paint(QPainter* xPainter, const QStyleOptionViewItem& xOption,
                          const QModelIndex& xIndex) const {
    QStyleOptionViewItem option = xOption;
    initStyleOption(&option, xIndex);
    // The standard item is drawn without its text, which gives its background and selection; the
    // document is then drawn over it.
    option.text.clear();
    option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &option, xPainter, option.widget);

    QTextDocument document;
    LayOut(document, option, xIndex);
    QAbstractTextDocumentLayout::PaintContext context;
    const QVariant foreground = xIndex.data(Qt::ForegroundRole);
    if (foreground.canConvert<QColor>()) context.palette.setColor(QPalette::Text, foreground.value<QColor>());
    // Centred in the cell, cut where the cell ends.
    const qreal top = (option.rect.height() - document.size().height()) / 2;
    // The clip is in document coordinates after the shift. A cell 40 high with a document 30 high
    // gives top 5, so the clip spans -5 to 35, which is the whole cell.
    context.clip = QRectF(0, -top, option.rect.width(), option.rect.height());
    xPainter->save();
    xPainter->setClipRect(option.rect);
    xPainter->translate(option.rect.left(), option.rect.top() + top);
    document.documentLayout()->draw(xPainter, context);
    xPainter->restore();
}

QSize CHtmlDelegate::sizeHint(const QStyleOptionViewItem& xOption, const QModelIndex& xIndex) const {
    QTextDocument document;
    LayOut(document, xOption, xIndex);
    return document.size().toSize();
}
