/*
 * Keeps a recovery pair of the job in the data folder. write takes a PairSnapshot on the calling
 * thread and hands the writing to BackgroundWork. The Apply that the work returns afterwards
 * either stores the table's encoding or emits failed. remove, exists and finish first wait for a
 * write in progress.
 */
#include "recoverycopy.h"

#include <QDir>
#include <QFileInfo>

#include "cert/pairsnapshot.h"
#include "cert/pairwriter.h"
#include "files/inifile.h"

namespace velmora::cert {

RecoveryCopy::RecoveryCopy(const SummaryFile& summary, core::Grids& grids,
                           measure::BenchState& bench, QObject* parent)
    : QObject(parent), summary_(summary), grids_(grids), b_(bench) {}

QString RecoveryCopy::summaryPath() const {
    return QDir(folder_).filePath(kBaseName + QStringLiteral(".vmr"));
}

QString RecoveryCopy::tablePath() const {
    return QDir(folder_).filePath(kBaseName + QStringLiteral(".vmt"));
}

void RecoveryCopy::write() {
    // While a write runs, at most one follow-up is queued through whenIdle. Later calls only find
    // again_ already set, and the follow-up takes a fresh snapshot, so it holds the latest job.
    if (work_.busy()) {
        // The copy being written is already old: one more follows it.
        if (!again_) {
            again_ = true;
            work_.whenIdle([this] {
                if (again_) {  // unless the pair was removed meanwhile
                    again_ = false;
                    write();
                }
            });
        }
        return;
    }
    const PairSnapshot pair = PairSnapshot::take(summary_, grids_, b_, tableEncoding_);
    const QString summaryFile = summaryPath();
    const QString tableFile = tablePath();
    work_.start(tr("Writing the recovery copy"), [=, this]() -> core::BackgroundWork::Apply {
        QString error;
        quint16 count = 0;  // the job's own counter is left alone
        const bool written = pair.write(summaryFile, tableFile, &count, &error);
        if (written) {
            // The encoding the write ended with is kept, so the next snapshot starts from it.
            return [this, pair] { tableEncoding_ = *pair.tableEncoding; };
        }
        return [this, error] { emit failed(error); };
    });
}

void RecoveryCopy::remove() {
    // Cleared before waiting, so a follow-up queued by write does not write the removed pair
    // again.
    again_ = false;
    work_.finish();
    removePair(summaryPath(), tablePath());
    // Forgets the remembered encoding, since no table is left for it to describe.
    tableEncoding_ = {};
}

bool RecoveryCopy::exists() {
    work_.finish();
    // A copy cut short while it was written is put in order first.
    recoverPair(summaryPath(), tablePath());
    // Only the summary is checked, so a summary standing alone after recovery counts as a copy.
    return QFileInfo(summaryPath()).isFile();
}

QDateTime RecoveryCopy::writtenAt() const {
    return QFileInfo(summaryPath()).lastModified();
}

QString RecoveryCopy::certificateName() const {
    files::IniFile ini;
    // A missing or unreadable summary gives an empty name.
    if (!ini.load(summaryPath())) {
        return {};
    }
    return ini.value(QStringLiteral("Measure"), QStringLiteral("UltimoCertificato"), {});
}

}  // namespace velmora::cert
