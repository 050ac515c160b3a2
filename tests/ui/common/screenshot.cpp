/*
 * Grabs the widget's pixels into NAME.png under QUILL_SCREENS, creating that folder first; any
 * failure yields an empty path.
 */
#include "tests/ui/common/screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

QString SaveScreenshot(QWidget& xWidget, const QString& xName) {
    const QDir screens(QUILL_SCREENS);
    if (!screens.mkpath(".")) return {};
    const QString path = screens.filePath(xName + ".png");
    return xWidget.grab().save(path) ? path : QString();
}
