#pragma once
/// Screenshots of windows for people to look at: <build>/screens/NAME.png.

#include <QString>

class QWidget;

/// Saves what xWidget shows as NAME.png in the build's screens folder; the file's path, empty when
/// it could not be written.
QString SaveScreenshot(QWidget& xWidget, const QString& xName);
