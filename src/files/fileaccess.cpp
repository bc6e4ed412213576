#include "fileaccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

namespace velmora::files {

namespace {

struct Translate {
    Q_DECLARE_TR_FUNCTIONS(FileAccess)
};

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The reason of the last failed call: Qt's text, or the system's when Qt has
// none worth showing (a short write leaves "Unknown error").
QString reason(const QFileDevice& file, int systemError) {
    const QString text = file.errorString();
    if (systemError != 0 && (text.isEmpty() || text == QLatin1String("Unknown error"))) {
        return qt_error_string(systemError);
    }
    return text;
}

void set(QString* error, const QString& text) {
    if (error) {
        *error = text;
    }
}

QString tooLarge(const QString& path, qint64 maxBytes) {
    return Translate::tr("%1 is too large for this kind of file (more than %2 bytes)")
        .arg(shown(path))
        .arg(maxBytes);
}

}  // namespace

bool readWholeFile(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* error) {
    const QFileInfo info(path);
    if (!info.exists()) {
        set(error, Translate::tr("%1 does not exist").arg(shown(path)));
        return false;
    }
    if (info.isDir()) {
        set(error, Translate::tr("%1 is a folder, not a file").arg(shown(path)));
        return false;
    }
    if (!info.isFile()) {
        set(error, Translate::tr("%1 is not a regular file").arg(shown(path)));
        return false;
    }
    if (info.size() > maxBytes) {
        set(error, tooLarge(path, maxBytes));
        return false;
    }
    QFile file(path);
    errno = 0;
    // The size may have changed since it was asked: read in pieces up to one
    // byte more than allowed, to tell (asking for the largest size at once
    // would reserve all of it). Up to the size asked and one byte more, the
    // pieces are no larger than that: each read reserves what it asks for.
    QByteArray read;
    if (file.open(QIODevice::ReadOnly)) {
        constexpr qint64 kPiece = 64 * 1024;
        const qint64 expected = std::min(info.size(), maxBytes) + 1;
        read.reserve(expected);
        while (read.size() <= maxBytes) {
            const qint64 upTo = read.size() < expected ? expected : maxBytes + 1;
            const QByteArray piece = file.read(std::min(kPiece, upTo - read.size()));
            if (piece.isEmpty()) {
                break;
            }
            read += piece;
        }
    }
    if (file.error() != QFileDevice::NoError) {
        set(error, Translate::tr("%1 cannot be read: %2").arg(shown(path), reason(file, errno)));
        return false;
    }
    if (read.size() > maxBytes) {
        set(error, tooLarge(path, maxBytes));
        return false;
    }
    *bytes = std::move(read);
    return true;
}

QString refusedTarget(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) {
        return Translate::tr("%1 is a folder; nothing was written").arg(shown(path));
    }
    if ((info.exists() || info.isSymLink()) && !info.isFile()) {
        return Translate::tr("%1 exists and is not a regular file; nothing was written")
            .arg(shown(path));
    }
    return {};
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    const QString refused = refusedTarget(path);
    if (!refused.isEmpty()) {
        set(error, refused);
        return false;
    }
    QSaveFile file(path);
    errno = 0;
    // Left uncommitted, the temporary file goes and the old file stays. The
    // explicit flush matters: a full disk shows there, and commit() alone
    // would not report it.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         file.flush() && file.commit();
    if (!written) {
        set(error, Translate::tr("%1 cannot be written: %2").arg(shown(path), reason(file, errno)));
        return false;
    }
    return true;
}

}  // namespace velmora::files
