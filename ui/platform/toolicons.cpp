/*
 * Makes tool-bar icons: ToolIcon first makes sure an icon theme is chosen, once per process, then
 * takes the theme's icon or falls back to the glyph kDrawn lists for that name, painted by
 * GlyphIcon. A name kDrawn lacks gets a bullet. GlyphIcon draws the text into a transparent
 * 32-pixel pixmap in the application's font and button-text colour.
 */
#include "ui/platform/toolicons.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStandardPaths>

#include <cstring>

namespace {

/// A theme icon's stand-in: a glyph that says what the command does.
struct RDrawnIcon {
    const char* Theme;
    const char16_t* Glyph;
};

// clang-format off
constexpr RDrawnIcon kDrawn[] = {
    {"document-new", u"\u2726"},           {"list-add", u"+"},
    {"format-indent-more", u"\u21B3"},     {"list-remove", u"\u2212"},
    {"document-open", u"\u21E7"},          {"document-save", u"\u2193"},
    {"document-save-as", u"\u21A7"},       {"document-print-preview", u"\u25C9"},
    {"system-run", u"\u2699"},             {"edit-find", u"?"},
    {"edit-find-replace", u"\u21C4"},      {"edit-undo", u"\u21B6"},
    {"edit-redo", u"\u21B7"},              {"application-exit", u"\u2715"},
    {"help-contents", u"?"},               {"help-about", u"i"},
    {"view-list-tree", u"\u2630"},         {"text-css", u"{}"},
    {"preferences-desktop-font", u"A"},    {"preferences-desktop-theme", u"\u25D1"},
    {"folder", u"\u25AD"},                 {"folder-new", u"+\u25AD"},
    {"edit-delete", u"\u2715"},            {"insert-link", u"\u221E"},
    {"insert-image", u"\u25A3"},           {"format-text-bold", u"B"},
    {"applications-graphics", u"\u25D0"},
};
// clang-format on

/// Chosen once: the desktop's theme when it has action icons, else the one the program installs,
/// looked for where the freedesktop rules put icon themes (some platforms name no folders).
void ChooseIconTheme() {
    // A function-local static is initialised once, and thread-safely, so the search paths and
    // theme name are set on the first call only; the lambda's value is never read.
    [[maybe_unused]] static const bool chosen = [] {
        // When the current theme already has action icons, nothing is changed.
        if (QIcon::hasThemeIcon("document-new")) return true;
        QStringList folders = QIcon::themeSearchPaths();
        for (const QString& folder : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons",
                                                               QStandardPaths::LocateDirectory))
            if (!folders.contains(folder)) folders << folder;
        QIcon::setThemeSearchPaths(folders);
        QIcon::setThemeName("Adwaita");
        return true;
    }();
}

QIcon DrawnIcon(const char* xTheme) {
    // Linear search by name, run only when the theme lacks the icon.
    for (const RDrawnIcon& drawn : kDrawn)
        if (std::strcmp(drawn.Theme, xTheme) == 0) return GlyphIcon(QString::fromUtf16(drawn.Glyph));
    return GlyphIcon("\u2022");
}

} // namespace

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

QIcon ToolIcon(const char* xTheme) {
    ChooseIconTheme();
    return QIcon::hasThemeIcon(xTheme) ? QIcon::fromTheme(xTheme) : DrawnIcon(xTheme);
}
