/*
 * Captures the job's summary and history table on the window's thread, and writes them later as
 * one pair through replacePair. take fills every member of the snapshot. write gives replacePair
 * two writers: the summary's writer runs first and the table's second, so both files reach their
 * hidden temporaries before either main name is replaced.
 */
#include "pairsnapshot.h"

#include "cert/pairwriter.h"
#include "files/tablefile.h"

namespace velmora::cert {

PairSnapshot PairSnapshot::take(const SummaryFile& summaryFile, core::Grids& grids,
                                const measure::BenchState& bench,
                                const files::KnownEncoding& tableEncoding) {
    PairSnapshot snapshot;
    // The summary is rendered into its own IniFile now, so a write on another thread reads this
    // copy and not the fields.
    snapshot.summary = std::make_shared<files::IniFile>();
    summaryFile.write(*snapshot.summary);
    snapshot.history = grids[QStringLiteral("Gstorico")].cells();
    // The row counter comes from the bench state, not from the number of rows in the grid.
    snapshot.rowCount = bench.PUNTATORESTORICO;
    // This copy is shared, so the table writer can leave the encoding it wrote here for the caller
    // to read once the write ends.
    snapshot.tableEncoding = std::make_shared<files::KnownEncoding>(tableEncoding);
    return snapshot;
}

// *count starts as the counter taken with the snapshot, and the table writer is handed it from
// there.
bool PairSnapshot::write(const QString& summaryPath, const QString& tablePath, quint16* count,
                         QString* error, bool* newPairWaiting) const {
    *count = rowCount;
    return replacePair(
        summaryPath, tablePath,
        [this](const QString& path, QString* e) { return summary->save(path, e); },
        [this, count, tablePath](const QString& path, QString* e) {
            // Written to a temporary that becomes the table.
            return files::SalvaTabellaDati(history, *count, path, e, tablePath,
                                           tableEncoding.get());
        },
        error, {}, newPairWaiting);
}

}  // namespace velmora::cert
