#include "tablefile.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <array>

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

// encodingOf: the file whose encoding the new text keeps (see KnownEncoding).
bool writeLines(const QString& path, const QStringList& lines, QString* error,
                const QString& encodingOf = {}, KnownEncoding* known = nullptr) {
    QString text;
    for (const QString& line : lines) {
        text += line + QLatin1Char('\n');
    }
    // A file made on a Windows machine keeps its code page; a new one is UTF-8.
    const QString kept = encodingOf.isEmpty() ? path : encodingOf;
    const core::TextEncoding wanted = known && !known->path.isEmpty() && known->path == kept
                                          ? known->encoding
                                          : core::fileEncoding(kept);
    core::TextEncoding used = wanted;
    if (!writeWholeFile(path, core::encodeText(text, wanted, &used), error)) {
        return false;
    }
    if (known) {
        *known = {kept, used};
    }
    return true;
}

// The lines of a text as split('\n') gives them, as views into it.
class Lines {
  public:
    explicit Lines(QStringView text) : rest_(text) {}
    bool atEnd() const { return done_; }
    // The next line without its break; empty once past the last.
    QStringView next() {
        if (done_) {
            return {};
        }
        const qsizetype end = rest_.indexOf(QLatin1Char('\n'));
        if (end < 0) {
            done_ = true;
            return rest_;
        }
        const QStringView line = rest_.first(end);
        rest_ = rest_.sliced(end + 1);
        return line;
    }

  private:
    QStringView rest_;
    bool done_ = false;
};

// The row count of line 3: a whole number of at most kMostRows, or -1.
int rowCountOf(QStringView line) {
    const QStringView text = line.mid(13).trimmed();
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

// Puts a row line's first twelve ";"-separated cells into row r. A cell
// that reads as the one above it shares its text: most columns of a test
// repeat from row to row, and a full history is then far fewer allocations.
void setRowCells(core::GridCells& cells, int r, QStringView line, std::array<QString, 12>& above) {
    qsizetype from = 0;
    for (int c = 0; c < 12; ++c) {
        const qsizetype end = line.indexOf(QLatin1Char(';'), from);
        const QStringView cell = end < 0 ? line.sliced(from) : line.sliced(from, end - from);
        if (cell != above[c]) {
            above[c] = cell.toString();
        }
        cells.setCell(c, r, above[c]);
        if (end < 0) {
            return;
        }
        from = end + 1;
    }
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
                      QString* error, const QString& standsFor, KnownEncoding* known) {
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
    return writeLines(path, lines, error, named, known);
}

TableRead readTable(const QString& path, int columns) {
    QByteArray bytes;
    QString message;
    if (!readWholeFile(path, kLargestTable, &bytes, &message)) {
        TableRead refused;
        refused.message = message;
        return refused;
    }
    return readTableBytes(std::move(bytes), path, columns);
}

TableRead readTableBytes(QByteArray bytes, const QString& path, int columns) {
    TableRead result;
    if (bytes.size() > kLargestTable) {
        result.message =
            Translate::tr("%1 is too large for a table file").arg(QDir::toNativeSeparators(path));
        return result;
    }
    QString text;
    {
        core::DecodedText decoded = core::decodeText(bytes);
        bytes = QByteArray();
        text = std::move(decoded.text);
        result.encoding = decoded.encoding;
    }
    Lines lines(text);
    if (lines.next().trimmed() != kTitle) {
        return result;
    }
    lines.next();
    const QStringView countLine = lines.next();
    const int announced = rowCountOf(countLine);
    if (announced < 0) {
        result.message = Translate::tr(
                             "%1, line 3: the row count \"%2\" is not a whole number from 0 to %3; "
                             "the table was not read")
                             .arg(QDir::toNativeSeparators(path),
                                  countLine.mid(13).trimmed().left(40).toString())
                             .arg(kMostRows);
        return result;
    }
    result.read = true;
    if (announced == 0) {
        return result;
    }
    // Rows 1 .. announced - 1 sit on lines 4 onward; a row whose line ends
    // early (fewer than twelve cells) is the last one read, without the text
    // after its last ";", which is no cell.
    QList<QStringView> rows;
    rows.reserve(std::min<qsizetype>(announced - 1, text.size() / 24 + 1));
    for (int r = 1; r <= announced - 1 && !lines.atEnd(); ++r) {
        const QStringView line = lines.next();
        const qsizetype separators = line.count(QLatin1Char(';'));
        if (separators >= 11) {
            rows.append(line);
            continue;
        }
        if (separators > 0) {
            rows.append(line.first(line.lastIndexOf(QLatin1Char(';'))));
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
    result.cells = core::GridCells(columns, kept);
    std::array<QString, 12> above;
    for (int r = 1; r <= found; ++r) {
        setRowCells(result.cells, r, rows.at(r - 1), above);
    }
    result.hasRows = true;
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

bool LeggiTabella(const QString& path, core::TextGrid& history, quint16& rowCount, QString* message,
                  KnownEncoding* known) {
    TableRead table = readTable(path, history.columns());
    if (message) {
        *message = table.message;
    }
    const bool read = table.read;
    if (read && known) {
        *known = {path, table.encoding};
    }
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
