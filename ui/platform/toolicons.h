#pragma once
/// Tool-bar icons: the desktop theme's icon when it has one, else a stand-in that is always
/// there, so that no button falls back to a caption and pushes its neighbours out of the bar.

#include <QIcon>
#include <QString>
#include <QStyle>

/// The theme's icon xTheme, else the style's standard icon xFallback.
QIcon ToolIcon(const char* xTheme, QStyle::StandardPixmap xFallback);
/// xGlyph drawn in the tool bar's text colour (bold with xBold), for commands no theme has.
QIcon GlyphIcon(const QString& xGlyph, bool xBold = false);
