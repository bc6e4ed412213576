#pragma once

#include <QString>
#include <functional>

namespace velmora::cert {

// Writes one file; false with the reason in *error.
using FileWriter = std::function<bool(const QString& path, QString* error)>;

// Replaces a certificate's pair of files (summary and table) so that at every
// moment either the old pair or the new pair stands whole: the new summary
// goes to a temporary beside it, the old table is kept aside while the new one
// is written in place (the table names its own path inside), and the old
// files are dropped only once both new ones are complete. On any failure the
// old pair is put back, the new files are removed, and *error says why.
bool replacePair(const QString& summaryPath, const QString& tablePath,
                 const FileWriter& writeSummary, const FileWriter& writeTable, QString* error);

}  // namespace velmora::cert
