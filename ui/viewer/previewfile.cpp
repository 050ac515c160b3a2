/*
 * Reads a file a preview refers to on a QtConcurrent worker. The path is converted to Windows-1252
 * first, and a path that cannot be converted, or a read FileToBytes refuses, gives nothing.
 */
#include "ui/viewer/previewfile.h"

#include "support/files/read.h"
#include "ui/platform/encoding.h"

#include <QtConcurrent/QtConcurrentRun>

QFuture<TPreviewFile> ReadPreviewFile(const QString& xPath) {
    const std::optional<std::string> path = ToCp1252(xPath);
    if (!path) return QtFuture::makeReadyFuture(TPreviewFile());
    return QtConcurrent::run([path = *path]() -> TPreviewFile {
        std::string bytes;
        if (!FileToBytes(bytes, path, EReadLock::None)) return std::nullopt;
        return QByteArray::fromStdString(bytes);
    });
}
