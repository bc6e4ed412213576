#pragma once

#include <QString>

#include "core/textgrid.h"

namespace velmora::files {

// The table file of a test (".vmt"), the grid export and the CSV export of
// the history table. Writers replace the old file only once the new one is
// complete; on failure they return false with the reason in *error.

// SalvaTabellaDati: a title, the file's path, the row count, then one line
// per history row with its twelve cells, each followed by ";". rowCount is
// PUNTATORESTORICO; the writer recounts it (rows up to the first with an
// empty column 1) and stores the recount back.
bool SalvaTabellaDati(const core::TextGrid& history, quint16& rowCount, const QString& path,
                      QString* error);

// LeggiTabella: false (nothing changed) when the file is not a table file.
// A file that announces more rows than it holds stops at its last line.
bool LeggiTabella(const QString& path, core::TextGrid& history, quint16& rowCount);

// SalvaGrid: every row from 1 whose column 0 is not empty, each cell
// followed by the separator.
bool SalvaGrid(const core::TextGrid& grid, const QString& path, QChar separator, QString* error);

// The CSV export: an Italian heading, then every history row, cells joined by ";".
bool exportCsv(const core::TextGrid& history, const QString& path, QString* error);

}  // namespace velmora::files
