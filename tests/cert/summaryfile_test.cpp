/*
 * Tests SummaryFile, which writes the certificate's fields and grids into an INI-style summary
 * with [sections] and keys, and reads them back. World builds its own bench state, fields, grids
 * and config with every grid a summary touches, so one World can write and a fresh one read. The
 * tests cover a full round trip, the order of sections and keys against a reference file, the
 * password kept out of the file, and the controls being emptied when the file read is not a
 * summary.
 */
#include "cert/summaryfile.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "cert/certgrids.h"

namespace velmora::cert {
namespace {

// The controls and grids a summary is written from or read into.
struct World {
    // Members are built in declaration order (state, fields, grids, config, summary), so config
    // and summary get references to objects that already exist. The grids are added in the body,
    // after summary has been built.
    World() : config(state, fields, grids, {}), summary(fields, grids, config) {
        // add takes name, columns and rows. DBMEASURES gets 4 columns and 14 rows, which fill uses
        // as rows 1..13 and columns 1..3.
        grids.add(QStringLiteral("ParamTesta"), 4, 26);
        grids.add(QStringLiteral("ALLARMPAR"), 4, 8);
        grids.add(QStringLiteral("DBMEASURES"), 4, 14);
        addCertificateGrids(grids, fields);
    }
    measure::BenchState state;
    core::FieldStore fields;
    core::Grids grids;
    files::BenchConfig config;
    SummaryFile summary;
};

// Fields the summary must write and read back one for one.
const char* const kTextFields[] = {
    "tnomcliente",   "tindcliente", "ttelcliente", "tmailcliente", "tcapcliente",   "tmarcadrone",
    "tmodellodrone", "tseriale",    "tdiamin",     "tdiaeliche",   "tneliche",      "tframedia",
    "tframespess",   "tbatttype",   "tbattc",      "tbattcmax",    "batteryweight", "tcapbattdrone",
    "tmisdata",      "tmisora",     "taria",       "tpressione",   "tumidita",      "tdensita",
    "Rumore",        "Rumore1",     "Autonomia1",  "tmisnota",     "tpesodrone1",   "tpayload"};
// Each grid that fill writes, with its row count; row 0 is left as the heading.
const std::pair<const char*, int> kGrids[] = {
    {"BomDrone", 16}, {"PerditeDrone", 6}, {"PerditeDrone1", 6}};

// Every written control and cell with a value of its own.
void fill(World& w) {
    for (const char* name : kTextFields) {
        w.fields.setText(QLatin1String(name), QStringLiteral("v-") + QLatin1String(name));
    }
    // Rumore is overwritten with a decimal comma and an accented word, so the text has to pass
    // through unchanged.
    w.fields.setText(QStringLiteral("Rumore"), QStringLiteral("72,5 dB rumorosità"));
    w.fields.setItemIndex(QStringLiteral("nvbatt"), 4);
    // tvbattdrone and tdiamax get values here so the round trip can show that they are not stored.
    w.fields.setText(QStringLiteral("tvbattdrone"), QStringLiteral("21"));
    w.fields.setText(QStringLiteral("tdiamax"), QStringLiteral("450,0"));
    for (const auto& [name, rows] : kGrids) {
        core::TextGrid& g = w.grids[QLatin1String(name)];
        for (int c = 0; c < g.columns(); ++c) {
            for (int r = 1; r < rows; ++r) {
                // Every cell is unique, e.g. "BomDrone 2,5" for column 2 and row 5.
                g.setCell(c, r, QStringLiteral("%1 %2,%3").arg(QLatin1String(name)).arg(c).arg(r));
            }
        }
    }
    core::TextGrid& measures = w.grids[QStringLiteral("DBMEASURES")];
    for (int r = 1; r <= 13; ++r) {
        for (int c = 1; c <= 3; ++c) {
            // Row 3, column 2 holds "3.2".
            measures.setCell(c, r, QStringLiteral("%1.%2").arg(r).arg(c));
        }
    }
    core::TextGrid& photos = w.grids[QStringLiteral("ListaFoto")];
    for (int r = 0; r < 10; ++r) {
        photos.setCell(0, r, QStringLiteral("foto%1.jpg").arg(r));
        // Ten photo rows with sizes 100..109.
        photos.setCell(1, r, QString::number(100 + r));
    }
}

class SummaryFileTest : public ::testing::Test {
  protected:
    QString path() const { return dir.filePath(QStringLiteral("Test1.vmr")); }
    QTemporaryDir dir;
};

TEST_F(SummaryFileTest, ARoundTripRestoresEveryControlAndCell) {
    World written;
    fill(written);
    QString error;
    ASSERT_TRUE(written.summary.SalvaRiepilogo(path(), &error)) << error.toStdString();

    World read;
    // The reading side starts with values of its own, so an empty result proves that the load
    // cleared them.
    read.fields.setText(QStringLiteral("tvbattdrone"), QStringLiteral("17"));
    read.fields.setText(QStringLiteral("tdiamax"), QStringLiteral("300"));
    ASSERT_TRUE(read.summary.LeggiRiepilogo(path(), &error));
    for (const char* name : kTextFields) {
        EXPECT_EQ(read.fields.text(QLatin1String(name)), written.fields.text(QLatin1String(name)))
            << name;
    }
    EXPECT_EQ(read.fields.itemIndex(QStringLiteral("nvbatt")), 4);
    // Never written, so a saved summary empties them; SetDrone computes them.
    EXPECT_EQ(read.fields.text(QStringLiteral("tvbattdrone")), QString());
    EXPECT_EQ(read.fields.text(QStringLiteral("tdiamax")), QString());
    for (const QString& grid : {QStringLiteral("BomDrone"), QStringLiteral("PerditeDrone"),
                                QStringLiteral("PerditeDrone1"), QStringLiteral("ListaFoto"),
                                QStringLiteral("DBMEASURES")}) {
        const core::TextGrid& a = written.grids[grid];
        const core::TextGrid& b = read.grids[grid];
        for (int c = 0; c < a.columns(); ++c) {
            // Every cell is compared, heading rows and columns included.
            for (int r = 0; r < a.rows(); ++r) {
                EXPECT_EQ(b.cell(c, r), a.cell(c, r)) << grid.toStdString() << ' ' << c << ',' << r;
            }
        }
    }
}

// Section headers and key names in file order.
QStringList keyLines(const QByteArray& text) {
    QStringList out;
    for (const QByteArray& line : text.split('\n')) {
        const QString l = QString::fromUtf8(line).trimmed();
        // Section headers are kept whole.
        if (l.startsWith(QLatin1Char('['))) {
            out.append(l);
        } else if (l.contains(QLatin1Char('='))) {
            // Key lines are cut just after '=', so "CustomerName=Aero Lab" becomes "CustomerName="
            // and only names and order are compared. Other lines are dropped.
            out.append(l.left(l.indexOf(QLatin1Char('=')) + 1));
        }
    }
    return out;
}

TEST_F(SummaryFileTest, SectionsAndKeysStandInTheFileFormatsOrder) {
    World w;
    fill(w);
    ASSERT_TRUE(w.summary.SalvaRiepilogo(path(), nullptr));
    // VELMORA_CERT_TEST_DATA is the build's path to the reference data folder.
    QFile expected(QStringLiteral(VELMORA_CERT_TEST_DATA "/summary-keys.ini"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    QFile actual(path());
    ASSERT_TRUE(actual.open(QIODevice::ReadOnly));
    const QByteArray text = actual.readAll();
    EXPECT_EQ(keyLines(text), keyLines(expected.readAll()));
    // The accented key and the keys with spaces are written as they are.
    EXPECT_TRUE(text.contains("\nRumorosità=72,5 dB rumorosità\n"));
    EXPECT_TRUE(text.contains("\ntemperatura aria=v-taria\n"));
    // BattVoltage holds the list index 4 that fill set, not a voltage.
    EXPECT_TRUE(text.contains("\nBattVoltage=4\n"));
}

TEST_F(SummaryFileTest, TheLoginPasswordStaysOutOfTheFile) {
    World w;
    w.fields.setText(QStringLiteral("User"), QStringLiteral("operator"));
    w.fields.setText(QStringLiteral("passw"), QStringLiteral("s3cret"));
    files::IniFile ini;
    w.summary.write(ini);
    EXPECT_EQ(ini.value(QStringLiteral("Operator"), QStringLiteral("User"), {}),
              QStringLiteral("operator"));
    // The Password key is written, but the value typed into passw is not.
    EXPECT_TRUE(ini.contains(QStringLiteral("Operator"), QStringLiteral("Password")));
    EXPECT_FALSE(ini.text().contains("s3cret"));
}

TEST_F(SummaryFileTest, AFileOfAnotherKindEmptiesTheControlsAndSelectsTheFirstBattery) {
    World w;
    fill(w);
    files::IniFile table;
    // A table's header lines, so isSummary rejects it.
    ASSERT_TRUE(table.loadText("Tabella dati Velmora\nNome file: x\nNumero righe: 1\n"));
    EXPECT_FALSE(SummaryFile::isSummary(table));
    w.summary.read(table);
    EXPECT_EQ(w.fields.text(QStringLiteral("tnomcliente")), QString());
    EXPECT_EQ(w.fields.text(QStringLiteral("Rumore")), QString());
    // After reading a non-summary, the battery list is back on its first item.
    EXPECT_EQ(w.fields.itemIndex(QStringLiteral("nvbatt")), 0);
    EXPECT_EQ(w.grids[QStringLiteral("ListaFoto")].cell(0, 3), QString());
}

}  // namespace
}  // namespace velmora::cert
