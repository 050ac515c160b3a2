#include "ui/platform/toolicons.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

QIcon GlyphIcon(const QString& xGlyph, bool xBold) {
    constexpr int kSize = 32;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = QApplication::font();
    font.setPixelSize(xGlyph.size() > 1 ? kSize * 9 / 16 : kSize * 3 / 4);
    font.setBold(xBold);
    painter.setFont(font);
    painter.setPen(QApplication::palette().color(QPalette::ButtonText));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, xGlyph);
    return QIcon(pixmap);
}

QIcon ToolIcon(const char* xTheme, QStyle::StandardPixmap xFallback) {
    return QIcon::fromTheme(xTheme, QApplication::style()->standardIcon(xFallback));
}
