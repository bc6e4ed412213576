#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include "cert/summaryfile.h"
#include "core/backgroundwork.h"
#include "core/grids.h"
#include "files/tablefile.h"
#include "measure/benchstate.h"

namespace velmora::cert {

// A copy of the job in hand kept while a test runs, so a crash, a power cut or
// a signal loses at most a minute: a certificate pair ("Velmora-recovery.vmr"
// and ".vmt") in the data folder, written whole or not at all, off the
// window's thread. Any certificate reader reads it; a save of the job or the
// operator's discarding it removes it.
class RecoveryCopy : public QObject {
    Q_OBJECT
  public:
    static inline const QString kBaseName = QStringLiteral("Velmora-recovery");

    RecoveryCopy(const SummaryFile& summary, core::Grids& grids, measure::BenchState& bench,
                 QObject* parent = nullptr);

    // The data folder the pair lives in.
    void setFolder(const QString& folder) { folder_ = folder; }
    // Write on a worker (the default) or at once (the command line, tests).
    void setThreads(bool threads) { work_.setThreads(threads); }
    QString summaryPath() const;
    QString tablePath() const;

    // Writes the job as it stands now; a copy asked for while one is being
    // written follows it.
    void write();
    // Removes the pair, once a copy being written is done.
    void remove();
    // Waits for a copy being written.
    void finish() { work_.finish(); }
    bool busy() const { return work_.busy(); }

    // Whether a pair is there (its summary at least), once what a write cut
    // short may have left is put in order.
    bool exists();
    // When its summary was last written.
    QDateTime writtenAt() const;
    // The certificate name the job had when the copy was written.
    QString certificateName() const;

  signals:
    // A copy could not be written; the reason names the file.
    void failed(const QString& reason);

  private:
    const SummaryFile& summary_;
    core::Grids& grids_;
    measure::BenchState& b_;
    QString folder_;
    core::BackgroundWork work_;
    bool again_ = false;
    // The copy's table as last written, so the next copy need not look into it.
    files::KnownEncoding tableEncoding_;
};

}  // namespace velmora::cert
