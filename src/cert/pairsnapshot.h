#pragma once

#include <QString>
#include <memory>

#include "cert/summaryfile.h"
#include "core/grids.h"
#include "files/inifile.h"
#include "files/tablefile.h"
#include "measure/benchstate.h"

namespace velmora::cert {

// The job's pair of files as it stands when taken: the summary's text, a copy
// of the history's cells (free: shared until the grid changes) and the row
// counter. Taken on the window's thread, written on any thread. The table's
// encoding starts as the one known when taken; a write leaves there the file
// and the encoding written (read it once the write is done).
struct PairSnapshot {
    std::shared_ptr<files::IniFile> summary;
    core::GridCells history;
    quint16 rowCount = 0;
    std::shared_ptr<files::KnownEncoding> tableEncoding;

    static PairSnapshot take(const SummaryFile& summaryFile, core::Grids& grids,
                             const measure::BenchState& bench,
                             const files::KnownEncoding& tableEncoding);
    // Replaces the pair at the two paths (replacePair); *count gets the row
    // count the table announces. False with the reason in *error; see
    // replacePair for *newPairWaiting.
    bool write(const QString& summaryPath, const QString& tablePath, quint16* count, QString* error,
               bool* newPairWaiting = nullptr) const;
};

}  // namespace velmora::cert
