#include "pairwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmora::cert {

namespace {
struct Translate {
    Q_DECLARE_TR_FUNCTIONS(velmora::cert::PairWriter)
};

// A hidden name beside the file, for its temporary or its kept old copy.
QString beside(const QString& path, const char* suffix) {
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QLatin1String(suffix));
}

void setError(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
}
}  // namespace

bool replacePair(const QString& summaryPath, const QString& tablePath,
                 const FileWriter& writeSummary, const FileWriter& writeTable, QString* error) {
    const QString newSummary = beside(summaryPath, ".new");
    const QString oldSummary = beside(summaryPath, ".old");
    const QString oldTable = beside(tablePath, ".old");
    // Leftovers of an earlier interrupted save.
    for (const QString& stale : {newSummary, oldSummary, oldTable}) {
        QFile::remove(stale);
    }
    const bool hadSummary = QFileInfo::exists(summaryPath);
    const bool hadTable = QFileInfo::exists(tablePath);

    if (!writeSummary(newSummary, error)) {
        QFile::remove(newSummary);
        return false;
    }
    if (hadTable && !QFile::copy(tablePath, oldTable)) {
        QFile::remove(newSummary);
        setError(error, Translate::tr("cannot keep a copy of %1").arg(tablePath));
        return false;
    }
    // Puts the old table back (or removes a new one that had no predecessor).
    auto restoreTable = [&] {
        QFile::remove(tablePath);
        if (hadTable) {
            QFile::rename(oldTable, tablePath);
        }
    };
    if (!writeTable(tablePath, error)) {
        // The table's writer leaves the old file whole when it fails.
        QFile::remove(newSummary);
        QFile::remove(oldTable);
        return false;
    }
    if (hadSummary && !QFile::rename(summaryPath, oldSummary)) {
        setError(error, Translate::tr("cannot replace %1").arg(summaryPath));
        restoreTable();
        QFile::remove(newSummary);
        return false;
    }
    if (!QFile::rename(newSummary, summaryPath)) {
        setError(error, Translate::tr("cannot replace %1").arg(summaryPath));
        if (hadSummary) {
            QFile::rename(oldSummary, summaryPath);
        }
        restoreTable();
        QFile::remove(newSummary);
        return false;
    }
    QFile::remove(oldSummary);
    QFile::remove(oldTable);
    return true;
}

}  // namespace velmora::cert
