#include "files/tablefile.h"

#include <gtest/gtest.h>
#include <QFile>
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
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        text.chop(1);  // the last line break
        return text.split(QLatin1Char('\n'));
    }
    // A history grid with its first rows filled with "row.column" texts.
    static void fill(core::TextGrid& grid, int filledRows) {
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
    ASSERT_TRUE(SalvaTabellaDati(grid, rows, path("t.vmt"), nullptr));
    const QStringList written = lines("t.vmt");
    ASSERT_EQ(written.size(), 7);
    EXPECT_EQ(written.at(0), QStringLiteral("Tabella dati Velmora"));
    EXPECT_EQ(written.at(2), QStringLiteral("Numero righe: 5"));
    EXPECT_EQ(written.at(3), QStringLiteral("1.0;1.1;1.2;1.3;1.4;1.5;1.6;1.7;1.8;1.9;1.10;1.11;"));
    EXPECT_EQ(rows, 5);

    core::TextGrid back(12, 1);
    quint16 readRows = 0;
    ASSERT_TRUE(LeggiTabella(path("t.vmt"), back, readRows));
    EXPECT_EQ(readRows, 5);
    EXPECT_EQ(back.rows(), 5);
    EXPECT_EQ(back.cell(11, 4), QStringLiteral("4.11"));
    EXPECT_EQ(back.cell(0, 1), QStringLiteral("1.0"));
}

TEST_F(TableFileTest, AnEmptyHistoryAndTheRecount) {
    core::TextGrid empty(12, 1);
    fill(empty, 0);
    quint16 rows = 1;
    ASSERT_TRUE(SalvaTabellaDati(empty, rows, path("e.vmt"), nullptr));
    EXPECT_EQ(lines("e.vmt").mid(2), (QStringList{"Numero righe: 1", ";;;;;;;;;;;;"}));
    EXPECT_EQ(rows, 2);
    core::TextGrid back(12, 3);
    quint16 readRows = 0;
    ASSERT_TRUE(LeggiTabella(path("e.vmt"), back, readRows));
    EXPECT_EQ(back.rows(), 1);

    // A row with an empty column 1 ends the rows written.
    core::TextGrid gap(12, 6);
    fill(gap, 5);
    gap.setCell(1, 3, QString());
    rows = 5;
    ASSERT_TRUE(SalvaTabellaDati(gap, rows, path("g.vmt"), nullptr));
    EXPECT_EQ(lines("g.vmt").size(), 3 + 3);
    EXPECT_EQ(rows, 4);
}

TEST_F(TableFileTest, ForeignShortAndLyingFiles) {
    QFile foreign(path("f.vmt"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("Tabella dati\nNome file: x\nNumero righe: 3\n");
    foreign.close();
    core::TextGrid grid(12, 3);
    fill(grid, 2);
    quint16 rows = 3;
    EXPECT_FALSE(LeggiTabella(path("f.vmt"), grid, rows));
    EXPECT_EQ(grid.cell(0, 1), QStringLiteral("1.0"));

    QFile lying(path("l.vmt"));
    ASSERT_TRUE(lying.open(QIODevice::WriteOnly));
    lying.write(
        "Tabella dati Velmora\nNome file: x\nNumero righe: 9\n"
        "a;b;c;d;e;f;g;h;i;j;k;l;\nm;n;o\n");
    lying.close();
    core::TextGrid back(12, 1);
    ASSERT_TRUE(LeggiTabella(path("l.vmt"), back, rows));
    EXPECT_EQ(rows, 9);
    EXPECT_EQ(back.cell(11, 1), QStringLiteral("l"));
    EXPECT_EQ(back.cell(1, 2), QStringLiteral("n"));  // read until the line ended
    EXPECT_EQ(back.cell(2, 2), QString());
}

// A table file is read in the encoding its bytes show and saved back in it;
// a new table file is UTF-8.
TEST_F(TableFileTest, AccentedCellsKeepTheFilesEncoding) {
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
        {"new.vmt", std::nullopt, core::TextEncoding::Utf8},
    };
    for (const auto& c : cases) {
        const QString text = QStringLiteral("Tabella dati Velmora\nNome file: ") + path(c.name) +
                             QStringLiteral("\nNumero righe: 2\n") + cells.join(';') +
                             QStringLiteral(";\n");
        core::TextGrid grid(12, 2);
        quint16 rows = 2;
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
        EXPECT_EQ(saved.readAll().toStdString(), core::encodeText(text, c.saved).toStdString())
            << c.name;
    }
}

TEST_F(TableFileTest, GridExportAndCsv) {
    core::TextGrid grid(12, 4);
    fill(grid, 3);
    grid.setCell(0, 2, QString());
    ASSERT_TRUE(SalvaGrid(grid, path("g.txt"), QLatin1Char(','), nullptr));
    EXPECT_EQ(lines("g.txt").size(), 2);
    EXPECT_TRUE(lines("g.txt").first().endsWith(QStringLiteral("1.11,")));

    grid.setCell(11, 3, QStringLiteral("a;b"));
    ASSERT_TRUE(exportCsv(grid, path("h.csv"), nullptr));
    const QStringList csv = lines("h.csv");
    ASSERT_EQ(csv.size(), 4);
    EXPECT_EQ(csv.first(), QStringLiteral("Data e ora;Sec;Forza Z;Forza X;Forza Y;Tensione;"
                                          "Corrente;Potenza;Pot.spec.;VMI;Perdite;Causa"));
    EXPECT_EQ(csv.at(3).count(QLatin1Char(';')), 12);  // no quoting
    core::TextGrid empty(12, 1);
    ASSERT_TRUE(exportCsv(empty, path("e.csv"), nullptr));
    EXPECT_EQ(lines("e.csv").size(), 1);

    QString error;
    EXPECT_FALSE(exportCsv(grid, path("missing/h.csv"), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace velmora::files
