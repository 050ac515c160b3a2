/*
 * Finds a project path in the command-line arguments and accepts it only when it names an existing
 * file.
 */
#include "ui/platform/commandline.h"

#include "support/text/text.h"

#include <QFileInfo>

QString ProjectFromArguments(const QStringList& xArguments) {
    const QString path = QString::fromStdString(StripQuotes(xArguments.join(' ').toStdString()));
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}
