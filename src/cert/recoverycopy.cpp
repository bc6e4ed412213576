#include "recoverycopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cert/pairwriter.h"
#include "files/inifile.h"
#include "files/tablefile.h"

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
    auto summary = std::make_shared<files::IniFile>();
    summary_.write(*summary);
    const core::GridCells history = grids_[QStringLiteral("Gstorico")].cells();
    const quint16 rowCount = b_.PUNTATORESTORICO;
    const QString summaryFile = summaryPath();
    const QString tableFile = tablePath();
    work_.start(tr("Writing the recovery copy"), [=, this]() -> core::BackgroundWork::Apply {
        QString error;
        quint16 count = rowCount;  // the job's own counter is left alone
        const bool written = replacePair(
            summaryFile, tableFile,
            [summary](const QString& path, QString* e) { return summary->save(path, e); },
            [&history, &count](const QString& path, QString* e) {
                return files::SalvaTabellaDati(history, count, path, e);
            },
            &error);
        if (written) {
            return {};
        }
        return [this, error] { emit failed(error); };
    });
}

void RecoveryCopy::remove() {
    again_ = false;
    work_.finish();
    // With the hidden files a write cut short left, or they would come back.
    const QDir dir(folder_);
    for (const char* suffix : {".vmr", ".vmt"}) {
        const QString name = kBaseName + QLatin1String(suffix);
        QFile::remove(dir.filePath(name));
        for (const char* leftover : {".new", ".old"}) {
            QFile::remove(dir.filePath(QLatin1Char('.') + name + QLatin1String(leftover)));
        }
    }
}

bool RecoveryCopy::exists() {
    work_.finish();
    // A copy cut short while it was written is put in order first.
    recoverPair(summaryPath(), tablePath());
    return QFileInfo(summaryPath()).isFile();
}

QDateTime RecoveryCopy::writtenAt() const {
    return QFileInfo(summaryPath()).lastModified();
}

QString RecoveryCopy::certificateName() const {
    files::IniFile ini;
    if (!ini.load(summaryPath())) {
        return {};
    }
    return ini.value(QStringLiteral("Measure"), QStringLiteral("UltimoCertificato"), {});
}

}  // namespace velmora::cert
