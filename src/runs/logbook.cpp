#include "logbook.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace velmora::runs {

void Logbook::AddLogbook(const QString& message) {
    const QDateTime now = clock_.now();
    const QLocale locale = QLocale::system();
    memo_.append(locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("  ") +
                 locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral("  ") +
                 message);
}

bool Logbook::load(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        memo_.clear();
        encoding_ = core::TextEncoding::Utf8;
        return true;
    }
    // A folder, device or pipe in the logbook's place is not a logbook (and a
    // pipe would hold the read until something writes into it).
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    core::DecodedText decoded = core::decodeText(file.readAll());
    encoding_ = decoded.encoding;
    QString& text = decoded.text;
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    memo_.setLines(text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
    return true;
}

bool Logbook::save(const QString& path) const {
    // Only a regular file is replaced: a folder, device or pipe stays as it is.
    const QFileInfo target(path);
    if ((target.exists() || target.isSymLink()) && !target.isFile()) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }
    QString text;
    for (const QString& line : memo_.lines()) {
        text += line + QLatin1Char('\n');
    }
    const QByteArray bytes = core::encodeText(text, encoding_);
    return file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

}  // namespace velmora::runs
