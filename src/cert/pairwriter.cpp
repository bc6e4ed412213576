#include "pairwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "files/fileaccess.h"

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

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

void setError(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
}

bool isFile(const QString& path) {
    return QFileInfo(path).isFile();
}

// Moves a file onto a name in one step, replacing what stands there.
bool moveOver(const QString& from, const QString& to, QString* error) {
    std::error_code code;
    std::filesystem::rename(QFileInfo(from).filesystemFilePath(),
                            QFileInfo(to).filesystemFilePath(), code);
    if (code) {
        setError(error, Translate::tr("%1 cannot be moved to %2: %3")
                            .arg(shown(from), shown(to), QString::fromStdString(code.message())));
        return false;
    }
    return true;
}

// The temporaries a writer cut short leaves beside its target: the target's
// name, a dot and six letters or digits.
void removeCutShort(const QString& target) {
    const QFileInfo info(target);
    const QString prefix = info.fileName() + QLatin1Char('.');
    const QDir dir = info.dir();
    const QStringList names = dir.entryList({}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix)) {
            continue;
        }
        const QStringView tail = QStringView(name).sliced(prefix.size());
        const bool random = std::all_of(tail.begin(), tail.end(), [](QChar c) {
            return c.isLetterOrNumber() && c.unicode() < 128;
        });
        if (random) {
            QFile::remove(dir.filePath(name));
        }
    }
}

// The hidden names of one pair.
struct PairNames {
    PairNames(const QString& summary, const QString& table)
        : summary(summary),
          table(table),
          newSummary(beside(summary, ".new")),
          newTable(beside(table, ".new")),
          oldSummary(beside(summary, ".old")),
          oldTable(beside(table, ".old")) {}
    QString summary;
    QString table;
    QString newSummary;
    QString newTable;
    QString oldSummary;  // left only by the earlier writer
    QString oldTable;    // left only by the earlier writer
};

// Steps 3 and 4: the complete new pair takes the main names.
bool putNewInPlace(const PairNames& n, const PairStepHook& afterStep, bool* stopped,
                   QString* error) {
    if (isFile(n.newSummary) && !moveOver(n.newSummary, n.summary, error)) {
        return false;
    }
    if (afterStep && !afterStep(PairStep::SummaryInPlace)) {
        *stopped = true;
        return false;
    }
    if (isFile(n.newTable) && !moveOver(n.newTable, n.table, error)) {
        return false;
    }
    // The earlier writer's old copies, once their main file is the new one.
    for (const auto& [old, main] : {std::pair{n.oldSummary, n.summary}, {n.oldTable, n.table}}) {
        if (isFile(old) && isFile(main)) {
            QFile::remove(old);
        }
    }
    return true;
}

// A save that had not reached step 2: the old pair stands.
bool keepOldPair(const PairNames& n, QString* error) {
    // The earlier writer's copies of the old files go back.
    for (const auto& [old, main] : {std::pair{n.oldSummary, n.summary}, {n.oldTable, n.table}}) {
        if (isFile(old) && !moveOver(old, main, error)) {
            return false;
        }
    }
    if (!isFile(n.newSummary)) {
        return true;
    }
    if (isFile(n.summary)) {
        QFile::remove(n.newSummary);
        return true;
    }
    // No old summary: with no old table either the new summary is the only
    // copy there is; beside an old table it would make a mixed pair, so it
    // stays where it is.
    if (!isFile(n.table)) {
        return moveOver(n.newSummary, n.summary, error);
    }
    return true;
}

bool recover(const PairNames& n, QString* error) {
    removeCutShort(n.newSummary);
    removeCutShort(n.newTable);
    const bool newPairSaved = isFile(n.newTable) || (!isFile(n.newSummary) &&
                                                     (isFile(n.oldSummary) || isFile(n.oldTable)));
    if (newPairSaved) {
        bool stopped = false;
        return putNewInPlace(n, {}, &stopped, error);
    }
    return keepOldPair(n, error);
}

}  // namespace

bool recoverPair(const QString& summaryPath, const QString& tablePath, QString* error) {
    return recover(PairNames(summaryPath, tablePath), error);
}

bool replacePair(const QString& summaryPath, const QString& tablePath,
                 const FileWriter& writeSummary, const FileWriter& writeTable, QString* error,
                 const PairStepHook& afterStep, bool* newPairWaiting) {
    const PairNames n(summaryPath, tablePath);
    if (newPairWaiting != nullptr) {
        *newPairWaiting = false;
    }
    auto stop = [&](PairStep step) {
        if (afterStep && !afterStep(step)) {
            setError(error, Translate::tr("stopped"));
            return true;
        }
        return false;
    };
    // What an earlier save left is put in order first, never thrown away.
    if (!recover(n, error)) {
        return false;
    }
    for (const QString& target : {summaryPath, tablePath}) {
        if (const QString refused = files::refusedTarget(target); !refused.isEmpty()) {
            setError(error, refused);
            return false;
        }
    }
    if (stop(PairStep::Recovered)) {
        return false;
    }
    if (!writeSummary(n.newSummary, error)) {
        QFile::remove(n.newSummary);
        return false;
    }
    if (stop(PairStep::SummaryWritten)) {
        return false;
    }
    if (!writeTable(n.newTable, error)) {
        QFile::remove(n.newTable);
        QFile::remove(n.newSummary);
        return false;
    }
    if (stop(PairStep::TableWritten)) {
        return false;
    }
    bool stopped = false;
    if (!putNewInPlace(n, afterStep, &stopped, error)) {
        if (stopped) {
            setError(error, Translate::tr("stopped"));
        } else if (newPairWaiting != nullptr) {
            *newPairWaiting = true;
        }
        return false;
    }
    return !stop(PairStep::TableInPlace);
}

void removePair(const QString& summaryPath, const QString& tablePath) {
    const PairNames n(summaryPath, tablePath);
    for (const QString& path :
         {n.summary, n.table, n.newSummary, n.newTable, n.oldSummary, n.oldTable}) {
        QFile::remove(path);
    }
    for (const QString& target : {n.summary, n.table, n.newSummary, n.newTable}) {
        removeCutShort(target);
    }
}

}  // namespace velmora::cert
