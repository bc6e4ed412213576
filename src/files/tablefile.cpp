#include "tablefile.h"

#include <QCoreApplication>
#include <QDir>

#include "core/historyrows.h"
#include "core/textencoding.h"
#include "files/fileaccess.h"

namespace velmora::files {

namespace {

struct Translate {
    Q_DECLARE_TR_FUNCTIONS(TableFile)
};

const QString kTitle = QStringLiteral("Tabella dati Velmora");
// The history holds at most this many rows, the heading row included.
constexpr int kMostRows = 65535;
// A full history of long rows stays far below this; anything larger is not a
// table file and is not loaded.
constexpr qint64 kLargestTable = 32 * 1024 * 1024;
const QString kCsvHeading = QStringLiteral(
    "Data e ora;Sec;Forza Z;Forza X;Forza Y;Tensione;Corrente;Potenza;Pot.spec.;VMI;Perdite;Causa");

// encodingOf: the file whose encoding the new text keeps.
bool writeLines(const QString& path, const QStringList& lines, QString* error,
                const QString& encodingOf = {}) {
    QString text;
    for (const QString& line : lines) {
        text += line + QLatin1Char('\n');
    }
    // A file made on a Windows machine keeps its code page; a new one is UTF-8.
    const QString kept = encodingOf.isEmpty() ? path : encodingOf;
    return writeWholeFile(path, core::encodeText(text, core::fileEncoding(kept)), error);
}

// The row count of line 3: a whole number of at most kMostRows, or -1.
int rowCountOf(const QString& line) {
    const QString text = line.mid(13).trimmed();
    if (text.isEmpty() || text.size() > 5) {
        return -1;
    }
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return -1;
        }
    }
    const int count = text.toInt();
    return count <= kMostRows ? count : -1;
}

QString rowLine(const core::GridCells& grid, int row, int columns, QChar separator) {
    QString line;
    for (int c = 0; c < columns; ++c) {
        line += grid.cell(c, row);
        line += separator;
    }
    return line;
}

}  // namespace

bool SalvaTabellaDati(const core::GridCells& history, quint16& rowCount, const QString& path,
                      QString* error, const QString& standsFor) {
    const QString named = standsFor.isEmpty() ? path : standsFor;
    const int announced = core::historyRowCount(history, rowCount, kMostRows);
    QStringList lines{kTitle, QStringLiteral("Nome file: ") + named,
                      QStringLiteral("Numero righe: ") + QString::number(announced)};
    // Rows 1 to announced - 1, each a row whatever its cells hold: the count
    // on line 3 and the lines below it always agree.
    lines.reserve(announced + 3);
    for (int r = 1; r <= announced - 1; ++r) {
        lines.append(rowLine(history, r, 12, QLatin1Char(';')));
    }
    rowCount = quint16(announced);
    return writeLines(path, lines, error, named);
}

TableRead readTable(const QString& path, core::GridCells history) {
    QByteArray bytes;
    QString message;
    if (!readWholeFile(path, kLargestTable, &bytes, &message)) {
        TableRead refused;
        refused.message = message;
        return refused;
    }
    return readTableBytes(bytes, path, std::move(history));
}

TableRead readTableBytes(const QByteArray& bytes, const QString& path, core::GridCells history) {
    TableRead result;
    if (bytes.size() > kLargestTable) {
        result.message =
            Translate::tr("%1 is too large for a table file").arg(QDir::toNativeSeparators(path));
        return result;
    }
    const QStringList lines = core::decodeText(bytes).text.split(QLatin1Char('\n'));
    if (lines.value(0).trimmed() != kTitle) {
        return result;
    }
    const int announced = rowCountOf(lines.value(2));
    if (announced < 0) {
        result.message =
            Translate::tr(
                "%1, line 3: the row count \"%2\" is not a whole number from 0 to %3; "
                "the table was not read")
                .arg(QDir::toNativeSeparators(path), lines.value(2).mid(13).trimmed().left(40))
                .arg(kMostRows);
        return result;
    }
    result.read = true;
    if (announced == 0) {
        return result;
    }
    // Rows 1 .. announced - 1 sit on lines 4 onward; a row whose line ends
    // early is the last one read.
    QList<QStringList> rows;
    for (int r = 1; r <= announced - 1 && r + 2 < lines.size(); ++r) {
        QStringList cells = lines.at(r + 2).split(QLatin1Char(';'));
        if (cells.size() >= 12) {
            rows.append(cells.mid(0, 12));
            continue;
        }
        cells.removeLast();  // the text after the last ";" is no cell
        if (!cells.isEmpty()) {
            rows.append(cells);
        }
        break;
    }
    const int found = int(rows.size());
    const int kept = found < announced - 1 ? found + 1 : announced;
    if (kept != announced) {
        result.message =
            Translate::tr("%1 announces %2 rows on line 3 but holds %3; the rows present were read")
                .arg(QDir::toNativeSeparators(path))
                .arg(announced - 1)
                .arg(found);
    }
    result.rowCount = quint16(kept);
    history.setRows(kept);
    for (int r = 1; r <= found; ++r) {
        const QStringList& cells = rows.at(r - 1);
        for (int c = 0; c < cells.size(); ++c) {
            history.setCell(c, r, cells.at(c));
        }
    }
    result.hasRows = true;
    result.cells = std::move(history);
    return result;
}

void applyTable(TableRead table, core::TextGrid& history, quint16& rowCount) {
    if (!table.read) {
        return;
    }
    rowCount = table.rowCount;
    if (!table.hasRows) {
        return;
    }
    for (int c = 0; c < history.columns(); ++c) {
        table.cells.setCell(c, 0, history.cell(c, 0));
    }
    history.replaceCells(std::move(table.cells));
}

bool LeggiTabella(const QString& path, core::TextGrid& history, quint16& rowCount,
                  QString* message) {
    TableRead table = readTable(path, history.cells());
    if (message) {
        *message = table.message;
    }
    const bool read = table.read;
    applyTable(std::move(table), history, rowCount);
    return read;
}

bool SalvaGrid(const core::GridCells& grid, const QString& path, QChar separator, QString* error) {
    QStringList lines;
    for (int r = 1; r < grid.rows(); ++r) {
        if (!grid.cell(0, r).isEmpty()) {
            lines.append(rowLine(grid, r, grid.columns(), separator));
        }
    }
    return writeLines(path, lines, error);
}

bool exportCsv(const core::GridCells& history, const QString& path, QString* error) {
    QStringList lines{kCsvHeading};
    lines.reserve(history.rows());
    for (int r = 1; r < history.rows(); ++r) {
        lines.append(rowLine(history, r, 11, QLatin1Char(';')) + history.cell(11, r));
    }
    return writeLines(path, lines, error);
}

}  // namespace velmora::files
