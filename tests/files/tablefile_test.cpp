/*
 * Exercises the history table functions. SalvaTabellaDati writes a title line, a name line, a
 * "Numero righe" counter and one line of twelve semicolon-terminated cells for each data row.
 * LeggiTabella reads such a file back into a core::TextGrid and a quint16 counter, and SalvaGrid
 * and exportCsv write plain exports. Data rows run from 1 to counter minus 1, so the counter in
 * the file is one more than the last data row and equals the grid's row count after a read. The
 * tests also cover damaged counters, short files, paths that are not regular files, and how a
 * file's text encoding is kept from a read to the next save through a KnownEncoding record.
 */
#include "files/tablefile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include <QTemporaryDir>
#include "core/textencoding.h"

namespace velmora::files {
namespace {

class TableFileTest : public ::testing::Test {
  protected:
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QStringList lines(const char* name) const {
        QFile f(path(name));
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions that return void.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Decoding as UTF-8 is enough here because the tables these tests read through this helper
        // are plain ASCII.
        QString text = QString::fromUtf8(f.readAll());
        // Without the chop, splitting "a\nb\n" would give a third, empty element.
        text.chop(1);  // the last line break
        return text.split(QLatin1Char('\n'));
    }
    // A history grid with its first rows filled with "row.column" texts.
    static void fill(core::TextGrid& grid, int filledRows) {
        // Row 0 is left untouched, and row 2, column 10 gets "2.10", for example.
        for (int r = 1; r <= filledRows; ++r) {
            for (int c = 0; c < 12; ++c) {
                grid.setCell(c, r, QStringLiteral("%1.%2").arg(r).arg(c));
            }
        }
    }
    QTemporaryDir dir;
};

TEST_F(TableFileTest, WrittenRowsReadBack) {
    core::TextGrid grid(12, 6);
    fill(grid, 4);
    quint16 rows = 5;
    // The fourth argument receives an error message; nullptr means no message is wanted.
    ASSERT_TRUE(SalvaTabellaDati(grid, rows, path("t.vmt"), nullptr));
    const QStringList written = lines("t.vmt");
    // Seven lines: the title, the name line, the counter and the four filled rows 1 to 4.
    ASSERT_EQ(written.size(), 7);
    EXPECT_EQ(written.at(0), QStringLiteral("Tabella dati Velmora"));
    EXPECT_EQ(written.at(2), QStringLiteral("Numero righe: 5"));
    // A semicolon follows the twelfth cell too, so a row line holds twelve semicolons.
    EXPECT_EQ(written.at(3), QStringLiteral("1.0;1.1;1.2;1.3;1.4;1.5;1.6;1.7;1.8;1.9;1.10;1.11;"));
    EXPECT_EQ(rows, 5);

    // The target starts with a single row; the read resizes it to the counter, 5.
    core::TextGrid back(12, 1);
    quint16 readRows = 0;
    ASSERT_TRUE(LeggiTabella(path("t.vmt"), back, readRows));
    EXPECT_EQ(readRows, 5);
    EXPECT_EQ(back.rows(), 5);
    // cell takes the column first and then the row: column 11 of row 4 is "4.11".
    EXPECT_EQ(back.cell(11, 4), QStringLiteral("4.11"));
    EXPECT_EQ(back.cell(0, 1), QStringLiteral("1.0"));
}

TEST_F(TableFileTest, TheLastRowOfATestIsKept) {
    // After a test the counter is the index of the last row: rows 1 to 4, counter 4.
    core::TextGrid grid(12, 5);
    fill(grid, 4);
    quint16 rows = 4;
    ASSERT_TRUE(SalvaTabellaDati(grid, rows, path("t.vmt"), nullptr));
    const QStringList written = lines("t.vmt");
    // The counter was 4 and row 4 holds data, so the file says 5.
    EXPECT_EQ(written.at(2), QStringLiteral("Numero righe: 5"));
    ASSERT_EQ(written.size(), 3 + 4);
    EXPECT_TRUE(written.last().startsWith(QStringLiteral("4.0;")));
    // The counter is passed by reference, and the save leaves it at the value it wrote.
    EXPECT_EQ(rows, 5);
}

TEST_F(TableFileTest, EveryRowUpToTheCounterIsWrittenEmptyCellsToo) {
    // Rows with an empty noise column (a head without the sensor) and a row
    // with no cell at all are rows like the others.
    core::TextGrid gap(12, 7);
    fill(gap, 6);
    // Row 2 loses only column 1, while the loop below empties every cell of row 4.
    gap.setCell(1, 2, QString());
    for (int c = 0; c < 12; ++c) {
        gap.setCell(c, 4, QString());
    }
    quint16 rows = 7;
    ASSERT_TRUE(SalvaTabellaDati(gap, rows, path("g.vmt"), nullptr));
    const QStringList written = lines("g.vmt");
    EXPECT_EQ(written.at(2), QStringLiteral("Numero righe: 7"));
    ASSERT_EQ(written.size(), 3 + 6);
    EXPECT_EQ(written.at(3 + 1), QStringLiteral("2.0;;2.2;2.3;2.4;2.5;2.6;2.7;2.8;2.9;2.10;2.11;"));
    // Twelve empty cells still give twelve terminating semicolons.
    EXPECT_EQ(written.at(3 + 3), QStringLiteral(";;;;;;;;;;;;"));
    EXPECT_TRUE(written.last().startsWith(QStringLiteral("6.0;")));
    EXPECT_EQ(rows, 7);
    core::TextGrid back(12, 1);
    quint16 readRows = 0;
    ASSERT_TRUE(LeggiTabella(path("g.vmt"), back, readRows));
    EXPECT_EQ(readRows, 7);
    EXPECT_EQ(back.cell(0, 2), QStringLiteral("2.0"));
    // Row 6 is the last data row under a counter of 7, so every row up to it survived the empty
    // row 4.
    EXPECT_EQ(back.cell(11, 6), QStringLiteral("6.11"));

    // An empty history: the count and no row, both ways.
    core::TextGrid empty(12, 1);
    // A counter of 1 means the history has no data rows.
    rows = 1;
    ASSERT_TRUE(SalvaTabellaDati(empty, rows, path("e.vmt"), nullptr));
    // mid(2) drops the title and name lines, leaving only the counter.
    EXPECT_EQ(lines("e.vmt").mid(2), QStringList{"Numero righe: 1"});
    EXPECT_EQ(rows, 1);
    core::TextGrid none(12, 3);
    ASSERT_TRUE(LeggiTabella(path("e.vmt"), none, readRows));
    // The read shrinks the three-row grid to the counter's single row.
    EXPECT_EQ(none.rows(), 1);
    EXPECT_EQ(readRows, 1);
}

TEST_F(TableFileTest, ForeignShortAndLyingFiles) {
    QFile foreign(path("f.vmt"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    // The title lacks "Velmora", so the file is refused before any row is read.
    foreign.write("Tabella dati\nNome file: x\nNumero righe: 3\n");
    foreign.close();
    core::TextGrid grid(12, 3);
    fill(grid, 2);
    quint16 rows = 3;
    EXPECT_FALSE(LeggiTabella(path("f.vmt"), grid, rows));
    // The refused read leaves the grid as fill set it.
    EXPECT_EQ(grid.cell(0, 1), QStringLiteral("1.0"));

    QFile lying(path("l.vmt"));
    ASSERT_TRUE(lying.open(QIODevice::WriteOnly));
    // The counter 9 announces eight data rows, but only two follow, and the second has just three
    // cells.
    lying.write(
        "Tabella dati Velmora\nNome file: x\nNumero righe: 9\n"
        "a;b;c;d;e;f;g;h;i;j;k;l;\nm;n;o\n");
    lying.close();
    // Read over a filled history: the short row's missing cells are empty,
    // not what the history held before.
    core::TextGrid back(12, 3);
    fill(back, 2);
    QString message;
    ASSERT_TRUE(LeggiTabella(path("l.vmt"), back, rows, &message));
    EXPECT_EQ(rows, 3);  // the two rows present, not the eight announced
    EXPECT_EQ(back.rows(), 3);
    // The message gives the announced data rows as 9 - 1 = 8 and the rows found as 2.
    EXPECT_TRUE(message.contains(QStringLiteral("announces 8 rows"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("holds 2"))) << message.toStdString();
    EXPECT_EQ(back.cell(11, 1), QStringLiteral("l"));
    EXPECT_EQ(back.cell(1, 2), QStringLiteral("n"));  // read until the line ended
    // Column 2 of row 2 held "2.2" before the read and is now empty.
    EXPECT_EQ(back.cell(2, 2), QString());
}

// A table file is read in the encoding its bytes show and saved back in it;
// a new table file is UTF-8.
TEST_F(TableFileTest, AccentedCellsKeepTheFilesEncoding) {
    // The last cell holds à, € and ò, so every encoding produces non-ASCII bytes. Splitting gives
    // twelve cells, the second of them empty.
    const QStringList cells =
        QStringLiteral("0.00;;1000;0;0;10;10;100;0;0;0;Rumorosità 5 € (Nicolò)").split(';');
    const struct {
        const char* name;
        std::optional<core::TextEncoding> existing;  // none: a new file
        core::TextEncoding saved;
    } cases[] = {
        {"windows.vmt", core::TextEncoding::Windows1252, core::TextEncoding::Windows1252},
        {"utf8.vmt", core::TextEncoding::Utf8, core::TextEncoding::Utf8},
        {"marked.vmt", core::TextEncoding::Utf8WithBom, core::TextEncoding::Utf8WithBom},
        {"utf16le.vmt", core::TextEncoding::Utf16LE, core::TextEncoding::Utf16LE},
        {"utf16be.vmt", core::TextEncoding::Utf16BE, core::TextEncoding::Utf16BE},
        {"new.vmt", std::nullopt, core::TextEncoding::Utf8},
    };
    for (const auto& c : cases) {
        // The expected text carries the target's full path on the name line, which is what the
        // writer puts there.
        const QString text = QStringLiteral("Tabella dati Velmora\nNome file: ") + path(c.name) +
                             QStringLiteral("\nNumero righe: 2\n") + cells.join(';') +
                             QStringLiteral(";\n");
        core::TextGrid grid(12, 2);
        quint16 rows = 2;
        // The file is written in that encoding and then read, so the save below replaces a file
        // whose bytes show that encoding. In the new-file case nothing exists at the path, and the
        // save must choose UTF-8 itself.
        if (c.existing) {
            QFile file(path(c.name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(core::encodeText(text, *c.existing));
            file.close();
            ASSERT_TRUE(LeggiTabella(path(c.name), grid, rows)) << c.name;
            EXPECT_EQ(grid.cell(11, 1), cells.at(11)) << c.name;
        } else {
            for (int column = 0; column < 12; ++column) {
                grid.setCell(column, 1, cells.at(column));
            }
        }
        ASSERT_TRUE(SalvaTabellaDati(grid, rows, path(c.name), nullptr)) << c.name;
        QFile saved(path(c.name));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        // The whole file is compared with the text encoded as expected, so the name line, counter
        // and trailing semicolon must all match too.
        EXPECT_EQ(saved.readAll().toStdString(), core::encodeText(text, c.saved).toStdString())
            << c.name;
    }
}

// A save over the table last read or written keeps the encoding it had then
// without looking into the file again; a save over another file follows that
// file's own encoding.
TEST_F(TableFileTest, ASaveKeepsTheKnownEncodingOfTheSameFile) {
    const QString text = QStringLiteral(
        "Tabella dati Velmora\nNome file: x\nNumero righe: 2\n"
        "0.00;;1000;0;0;10;10;100;0;0;0;Rumorosità;\n");
    // Writes the same table text in the given encoding, replacing any earlier content.
    const auto put = [&](const char* name, core::TextEncoding encoding) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(core::encodeText(text, encoding));
    };
    const auto savedEncoding = [&](const char* name) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // Reports the encoding core::decodeText detects in the bytes now on disk.
        return core::decodeText(file.readAll()).encoding;
    };
    put("w.vmt", core::TextEncoding::Windows1252);
    core::TextGrid grid(12, 1);
    quint16 rows = 0;
    KnownEncoding known;
    // The fifth argument is left unused with nullptr; the sixth receives the path read and the
    // encoding found there.
    ASSERT_TRUE(LeggiTabella(path("w.vmt"), grid, rows, nullptr, &known));
    EXPECT_EQ(known.path, path("w.vmt"));
    EXPECT_EQ(known.encoding, core::TextEncoding::Windows1252);

    // The file changed behind the program's back: the save does not look.
    put("w.vmt", core::TextEncoding::Utf16LE);
    // An empty fifth argument means the target stands for itself. Since it matches known.path,
    // Windows-1252 is used although the disk now holds UTF-16LE.
    ASSERT_TRUE(SalvaTabellaDati(grid, rows, path("w.vmt"), nullptr, {}, &known));
    EXPECT_EQ(savedEncoding("w.vmt"), core::TextEncoding::Windows1252);

    // Written through a temporary that stands for it: the same.
    put("w.vmt", core::TextEncoding::Utf16LE);
    // w.tmp does not exist, so it has no encoding of its own; standing for w.vmt, it takes the
    // encoding known for w.vmt.
    ASSERT_TRUE(SalvaTabellaDati(grid, rows, path("w.tmp"), nullptr, path("w.vmt"), &known));
    EXPECT_EQ(savedEncoding("w.tmp"), core::TextEncoding::Windows1252);
    // The record keeps the path written for, not the temporary's.
    EXPECT_EQ(known.path, path("w.vmt"));

    // Another file keeps its own, and becomes the known one.
    put("other.vmt", core::TextEncoding::Utf16BE);
    ASSERT_TRUE(SalvaTabellaDati(grid, rows, path("other.vmt"), nullptr, {}, &known));
    EXPECT_EQ(savedEncoding("other.vmt"), core::TextEncoding::Utf16BE);
    EXPECT_EQ(known.path, path("other.vmt"));
    EXPECT_EQ(known.encoding, core::TextEncoding::Utf16BE);

    // A text the code page cannot hold goes out as UTF-8, and is known so.
    known = {path("w.vmt"), core::TextEncoding::Windows1252};
    grid.setCell(11, 1, QStringLiteral("Ω"));
    ASSERT_TRUE(SalvaTabellaDati(grid, rows, path("w.vmt"), nullptr, {}, &known));
    EXPECT_EQ(savedEncoding("w.vmt"), core::TextEncoding::Utf8);
    EXPECT_EQ(known.encoding, core::TextEncoding::Utf8);
}

TEST_F(TableFileTest, GridExportAndCsv) {
    core::TextGrid grid(12, 4);
    fill(grid, 3);
    grid.setCell(0, 2, QString());
    // SalvaGrid takes the separator as an argument, here a comma.
    ASSERT_TRUE(SalvaGrid(grid, path("g.txt"), QLatin1Char(','), nullptr));
    // Three filled rows, with column 0 of row 2 emptied, are expected to give two lines.
    EXPECT_EQ(lines("g.txt").size(), 2);
    EXPECT_TRUE(lines("g.txt").first().endsWith(QStringLiteral("1.11,")));

    // A cell containing the CSV separator itself.
    grid.setCell(11, 3, QStringLiteral("a;b"));
    ASSERT_TRUE(exportCsv(grid, path("h.csv"), nullptr));
    const QStringList csv = lines("h.csv");
    // A header line and one line for each of rows 1 to 3; unlike SalvaGrid, row 2 with its empty
    // first cell still appears.
    ASSERT_EQ(csv.size(), 4);
    EXPECT_EQ(csv.first(), QStringLiteral("Data e ora;Sec;Forza Z;Forza X;Forza Y;Tensione;"
                                          "Corrente;Potenza;Pot.spec.;VMI;Perdite;Causa"));
    // Twelve cells need eleven separators, plus the one inside "a;b" makes twelve, which shows the
    // cell is written as is.
    EXPECT_EQ(csv.at(3).count(QLatin1Char(';')), 12);  // no quoting
    core::TextGrid empty(12, 1);
    ASSERT_TRUE(exportCsv(empty, path("e.csv"), nullptr));
    // A grid with no data rows still gives the header line.
    EXPECT_EQ(lines("e.csv").size(), 1);

    QString error;
    // The parent folder does not exist, so the write fails and must fill the error.
    EXPECT_FALSE(exportCsv(grid, path("missing/h.csv"), &error));
    EXPECT_FALSE(error.isEmpty());
}

// A damaged table file is refused with a message naming the file and the
// line, or read as far as it goes; a refusal changes nothing.
struct DamagedTable {
    const char* name;
    QByteArray afterTitle;  // lines 2 onward
    // Whether LeggiTabella is expected to return true.
    bool read;
    const char* says;  // a piece of the message; empty: no message
    int rowCount;      // after a read
};

// Adds gtest's parameter access to the table fixture so each DamagedTable runs in a fresh
// temporary directory.
class DamagedTableTest : public TableFileTest,
                         public ::testing::WithParamInterface<DamagedTable> {};

TEST_P(DamagedTableTest, IsRefusedOrReadAsFarAsItGoes) {
    const DamagedTable& t = GetParam();
    QFile file(path("d.vmt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Tabella dati Velmora\n" + t.afterTitle);
    file.close();
    core::TextGrid grid(12, 4);
    fill(grid, 3);
    // A counter and grid of 4 with rows 1 to 3 filled, so any change by a refused read is visible.
    quint16 rows = 4;
    QString message;
    EXPECT_EQ(LeggiTabella(path("d.vmt"), grid, rows, &message), t.read);
    // An empty says means the message must stay empty.
    if (*t.says == 0) {
        EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    } else {
        EXPECT_TRUE(message.contains(QLatin1String(t.says))) << message.toStdString();
        EXPECT_TRUE(message.contains(path("d.vmt"))) << message.toStdString();
    }
    if (t.read) {
        EXPECT_EQ(rows, t.rowCount);
        EXPECT_EQ(grid.rows(), t.rowCount > 0 ? t.rowCount : 4);  // a count of 0 reads nothing
    } else {
        // A refusal must leave the counter, the grid size and the cells as they were.
        EXPECT_EQ(rows, 4);
        EXPECT_EQ(grid.rows(), 4);
        EXPECT_EQ(grid.cell(0, 1), QStringLiteral("1.0"));
    }
}

// One complete data line of twelve one-letter cells.
const QByteArray kRow = "a;b;c;d;e;f;g;h;i;j;k;l;\n";

// Largest takes the quint16 maximum 65535, which announces 65534 data rows; one is present, so the
// counter becomes 2. AboveTheHistory, at 65537, is refused with the limit 65535 in the message. A
// row cut short without a newline still counts (holds 2, counter 3), while a blank line ends the
// rows (holds 1, counter 2).
INSTANTIATE_TEST_SUITE_P(
    Tables, DamagedTableTest,
    ::testing::Values(
        DamagedTable{"Whole", "x\nNumero righe: 3\n" + kRow + kRow, true, "", 3},
        DamagedTable{"Empty", "x\nNumero righe: 0\n", true, "", 0},
        DamagedTable{"Largest", "x\nNumero righe: 65535\n" + kRow, true, "announces 65534", 2},
        DamagedTable{"Overflowing", "x\nNumero righe: 2147483647\n" + kRow, false, "line 3", 0},
        DamagedTable{"Exponent", "x\nNumero righe: 1e8\n" + kRow, false, "line 3", 0},
        DamagedTable{"Negative", "x\nNumero righe: -5\n" + kRow, false, "line 3", 0},
        DamagedTable{"AboveTheHistory", "x\nNumero righe: 65537\n" + kRow, false, "65535", 0},
        DamagedTable{"Letters", "x\nNumero righe: abc\n" + kRow, false, "\"abc\"", 0},
        DamagedTable{"Fraction", "x\nNumero righe: 2,5\n" + kRow, false, "line 3", 0},
        DamagedTable{"NoCount", "x\n", false, "line 3", 0},
        DamagedTable{"CutShort", "x\nNumero righe: 9\n" + kRow + "m;n;o", true, "holds 2", 3},
        DamagedTable{"EmptyLine", "x\nNumero righe: 5\n" + kRow + "\n" + kRow, true, "holds 1", 2},
        DamagedTable{"NoRows", "x\nNumero righe: 4\n", true, "holds 0", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableFileTest, OnlyARegularFileOfSensibleSizeIsRead) {
    // A directory whose name looks like a table file.
    QDir(dir.path()).mkpath(QStringLiteral("folder.vmt"));
    // A named pipe: opening it for reading blocks under POSIX while no writer is present, so the
    // test relies on it being refused as not regular.
    ASSERT_EQ(mkfifo(path("fifo.vmt").toLocal8Bit().constData(), 0600), 0);
    QFile huge(path("huge.vmt"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("Tabella dati Velmora\nx\nNumero righe: 3\n");
    // Extending the file leaves a hole, so 300 MiB are reported without being written.
    ASSERT_TRUE(huge.resize(qint64(300) * 1024 * 1024));  // sparse: quick to make
    huge.close();
    const std::pair<const char*, const char*> cases[] = {{"missing.vmt", "does not exist"},
                                                         {"folder.vmt", "folder"},
                                                         {"fifo.vmt", "not a regular file"},
                                                         {"huge.vmt", "too large"}};
    for (const auto& [name, says] : cases) {
        core::TextGrid grid(12, 2);
        quint16 rows = 2;
        QString message;
        EXPECT_FALSE(LeggiTabella(path(name), grid, rows, &message)) << name;
        EXPECT_TRUE(message.contains(QLatin1String(says))) << message.toStdString();
        EXPECT_TRUE(message.contains(path(name))) << message.toStdString();
        // None of the refusals touches the counter.
        EXPECT_EQ(rows, 2);
    }
}

TEST_F(TableFileTest, WritersWriteOnlyRegularFiles) {
    QDir(dir.path()).mkpath(QStringLiteral("folder"));
    ASSERT_EQ(mkfifo(path("fifo").toLocal8Bit().constData(), 0600), 0);
    core::TextGrid grid(12, 3);
    fill(grid, 2);
    // Each of the three writers is pointed at a directory and at a pipe.
    for (const char* name : {"folder", "fifo"}) {
        const QString target = path(name);
        quint16 rows = 3;
        QString errors[3];
        EXPECT_FALSE(SalvaTabellaDati(grid, rows, target, &errors[0]));
        EXPECT_FALSE(SalvaGrid(grid, target, QLatin1Char(','), &errors[1]));
        EXPECT_FALSE(exportCsv(grid, target, &errors[2]));
        for (const QString& error : errors) {
            EXPECT_TRUE(error.contains(target)) << error.toStdString();
        }
        const QFileInfo after(target);
        // The folder or pipe must still exist and not have been turned into a regular file.
        EXPECT_FALSE(after.isFile()) << name << " was replaced by a file";
        EXPECT_TRUE(after.exists()) << name;
    }
    // QDir::System lists the FIFO, and the folder is not listed, so a count of one means no
    // regular or temporary file was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
}

}  // namespace
}  // namespace velmora::files
