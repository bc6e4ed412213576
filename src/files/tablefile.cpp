#include "tablefile.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include "core/textencoding.h"
#include "link/conversions.h"

namespace velmora::files {

namespace {

const QString kTitle = QStringLiteral("Tabella dati Velmora");
const QString kCsvHeading = QStringLiteral(
    "Data e ora;Sec;Forza Z;Forza X;Forza Y;Tensione;Corrente;Potenza;Pot.spec.;VMI;Perdite;Causa");

bool writeLines(const QString& path, const QStringList& lines, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    QString text;
    for (const QString& line : lines) {
        text += line + QLatin1Char('\n');
    }
    // A file made on a Windows machine keeps its code page; a new one is UTF-8.
    const QByteArray bytes = core::encodeText(text, core::fileEncoding(path));
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    return true;
}

QString rowLine(const core::TextGrid& grid, int row, int columns, QChar separator) {
    QString line;
    for (int c = 0; c < columns; ++c) {
        line += grid.cell(c, row);
        line += separator;
    }
    return line;
}

}  // namespace

bool SalvaTabellaDati(const core::TextGrid& history, quint16& rowCount, const QString& path,
                      QString* error) {
    const int announced = rowCount;
    QStringList lines{kTitle, QStringLiteral("Nome file: ") + path,
                      QStringLiteral("Numero righe: ") + QString::number(announced)};
    int kept = announced;
    if (announced > 0) {
        int i = 1;
        while (i < announced - 1 && !history.cell(1, i).isEmpty()) {
            ++i;
        }
        kept = i + 1;
        rowCount = quint16(kept);
    }
    lines.reserve(kept + 3);
    for (int r = 1; r <= kept - 1; ++r) {
        lines.append(rowLine(history, r, 12, QLatin1Char(';')));
    }
    return writeLines(path, lines, error);
}

bool LeggiTabella(const QString& path, core::TextGrid& history, quint16& rowCount) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    const QStringList lines = core::decodeText(file.readAll()).text.split(QLatin1Char('\n'));
    if (lines.value(0).trimmed() != kTitle) {
        return false;
    }
    const int announced = link::TXTTOINT(lines.value(2).mid(13).trimmed(), QLatin1Char('.'), {});
    rowCount = quint16(announced);
    if (announced <= 0) {
        return true;
    }
    history.setRows(announced);
    for (int r = 1; r <= announced - 1; ++r) {
        if (r + 2 >= lines.size()) {
            break;  // the file announced more rows than it holds
        }
        QStringView rest = lines.at(r + 2);
        for (int c = 0; c <= 11; ++c) {
            const qsizetype mark = rest.indexOf(QLatin1Char(';'));
            if (c < 11 && mark < 0) {
                return true;  // a line that ends early ends the reading
            }
            history.setCell(c, r, (mark < 0 ? rest : rest.left(mark)).toString());
            rest = mark < 0 ? QStringView() : rest.mid(mark + 1);
        }
    }
    return true;
}

bool SalvaGrid(const core::TextGrid& grid, const QString& path, QChar separator, QString* error) {
    QStringList lines;
    for (int r = 1; r < grid.rows(); ++r) {
        if (!grid.cell(0, r).isEmpty()) {
            lines.append(rowLine(grid, r, grid.columns(), separator));
        }
    }
    return writeLines(path, lines, error);
}

bool exportCsv(const core::TextGrid& history, const QString& path, QString* error) {
    QStringList lines{kCsvHeading};
    lines.reserve(history.rows());
    for (int r = 1; r < history.rows(); ++r) {
        lines.append(rowLine(history, r, 11, QLatin1Char(';')) + history.cell(11, r));
    }
    return writeLines(path, lines, error);
}

}  // namespace velmora::files
