#pragma once

#include <QString>

#include "core/textencoding.h"
#include "core/textgrid.h"

namespace velmora::files {

// The table file of a test (".vmt"), the grid export and the CSV export of
// the history table. Writers replace the old file only once the new one is
// complete, write only regular files (a folder, device or pipe in the way is
// refused) and on failure return false with a reason that names the file.

// SalvaTabellaDati: a title, the file's path, the row count, then one line
// per history row with its twelve cells, each followed by ";". rowCount is
// PUNTATORESTORICO; every row up to it is written, a row with empty cells
// too, so line 3 always counts the lines that follow. A counter that stands
// on a filled last row counts it (the count written is stored back).
// standsFor, when given, is the file the written one will become (a
// temporary's final name): line 2 names it and its encoding is kept.
// The writers read only the cells handed to them, so they may run on a
// worker thread with a copy of the grid's cells.
//
// The encoding kept is known's when it names the same file (the file it was
// last read from or written to), so a save over a table just read does not
// read it again; otherwise the file is looked into. A save that is written
// leaves in *known the file and the encoding it now has.
struct KnownEncoding {
    QString path;
    core::TextEncoding encoding = core::TextEncoding::Utf8;
};
bool SalvaTabellaDati(const core::GridCells& history, quint16& rowCount, const QString& path,
                      QString* error, const QString& standsFor = {},
                      KnownEncoding* known = nullptr);
inline bool SalvaTabellaDati(const core::TextGrid& history, quint16& rowCount, const QString& path,
                             QString* error, const QString& standsFor = {},
                             KnownEncoding* known = nullptr) {
    return SalvaTabellaDati(history.cells(), rowCount, path, error, standsFor, known);
}

// LeggiTabella: false when the file cannot be read as a table; nothing is
// changed then. The file's bytes are decoded once and each row's cells cut
// from that text in place, so a full history reads in a few tens of ms. *message stays empty for a
// file of another kind (a summary handed over by mistake is passed by in silence) and otherwise
// says why: missing, unreadable, far too large, a row count on line 3 that is not a whole number
// from 0 to 65,535. A file that announces more rows than it holds is read up to its last row, the
// count set to what was read, and *message says how many were announced and found.
bool LeggiTabella(const QString& path, core::TextGrid& history, quint16& rowCount,
                  QString* message = nullptr, KnownEncoding* known = nullptr);

// LeggiTabella in two steps, the reading on any thread: readTable fills new
// cells of the history's column count, applyTable puts them into the grid in
// one model reset (the heading row stays as the grid holds it then).
struct TableRead {
    bool read = false;  // false: nothing is to change
    QString message;    // as LeggiTabella's
    quint16 rowCount = 0;
    bool hasRows = false;  // the cells below are the new history
    core::GridCells cells;
    core::TextEncoding encoding = core::TextEncoding::Utf8;  // the file's, when read
};
TableRead readTable(const QString& path, int columns);
// The same from a table file's bytes; path names it in the messages.
TableRead readTableBytes(QByteArray bytes, const QString& path, int columns);
void applyTable(TableRead table, core::TextGrid& history, quint16& rowCount);

// SalvaGrid: every row from 1 whose column 0 is not empty, each cell
// followed by the separator.
bool SalvaGrid(const core::GridCells& grid, const QString& path, QChar separator, QString* error);
inline bool SalvaGrid(const core::TextGrid& grid, const QString& path, QChar separator,
                      QString* error) {
    return SalvaGrid(grid.cells(), path, separator, error);
}

// The CSV export: an Italian heading, then every history row, cells joined by ";".
bool exportCsv(const core::GridCells& history, const QString& path, QString* error);
inline bool exportCsv(const core::TextGrid& history, const QString& path, QString* error) {
    return exportCsv(history.cells(), path, error);
}

}  // namespace velmora::files
