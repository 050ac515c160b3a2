#pragma once
/// Tool-bar icons: the desktop theme's icon by its freedesktop name, else a drawn stand-in, so
/// that every button shows what it does and none falls back to a caption. Qt greys any of them
/// for the disabled state.

#include <QIcon>
#include <QString>

/// The theme's icon xTheme (a freedesktop icon name). Without a desktop session Qt knows no
/// theme with action icons; the first call then chooses the "Adwaita" theme that the program
/// installs. Where the theme lacks the name, the stand-in drawn for it.
QIcon ToolIcon(const char* xTheme);
/// xGlyph drawn in the tool bar's text colour (bold with xBold), for commands no theme has.
QIcon GlyphIcon(const QString& xGlyph, bool xBold = false);
