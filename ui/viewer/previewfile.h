#pragma once
/// The files a preview's document refers to (its images, style sheets, scripts), read as the program
/// reads any file a user names: a regular file only, within kMaxReadSize, opened without waiting and
/// without waiting for a lock (FileToBytes), so that a FIFO or /dev/zero in a layout never holds or
/// fills the window. The reading runs off the window's thread: a large file or a slow disk holds
/// only the preview.

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <optional>

/// A file's bytes; nothing when it was not read.
using TPreviewFile = std::optional<QByteArray>;

/// Reads the file at xPath, a path as an address gives it, on a worker thread. Nothing for a path
/// Windows-1252 cannot hold (the program names no such file) and for a file FileToBytes refuses.
QFuture<TPreviewFile> ReadPreviewFile(const QString& xPath);
