#pragma once

#include <QByteArray>
#include <QString>

namespace velmora::files {

// Reading and writing whole files with a clear word when it cannot be done.
// Every message names the file.

// Reads a regular file of at most maxBytes. False, with the reason in *error,
// when the file is missing, a folder, a device or pipe, larger than maxBytes,
// or cannot be read; nothing larger than maxBytes is ever loaded.
bool readWholeFile(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* error);

// Empty when a writer may put a file at path (nothing there yet, or a
// regular file); otherwise why not.
QString refusedTarget(const QString& path);

// Writes bytes to path through a temporary file that replaces the old one
// only once complete, so a failure leaves the old file whole. Only regular
// files are written. False with the reason in *error.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error);

}  // namespace velmora::files
