/*
 * Tests reading certificates back. LeggiCertificato reads a named pair from a folder, and
 * MenuItem11Click does the same for a file the operator picks. MenuItem9Click and importFile read
 * a single file. startUp reloads the last certificate. savedPair first saves a real pair through
 * SalvataggioProva, then blanks the fields and cuts the history. Every value seen afterwards must
 * therefore come from the files. The cases cover a moved pair, missing files, UTF-16 text, a pair
 * left half-replaced by an interrupted save, foreign files, and the number-parse message.
 */
#include <QStringEncoder>

#include "certfixture.h"
#include "files/tablefile.h"

namespace velmora::cert {
namespace {

class LoadTest : public CertFixture {
  protected:
    // A certificate saved by the program, then a clean slate.
    void savedPair(const QString& name) {
        fields.setText(QStringLiteral("tnomcliente"), QStringLiteral("Aero Lab"));
        fields.setText(QStringLiteral("tmarcadrone"), QStringLiteral("Aero"));
        // These drone values let SetDrone run after a load; with index 3 of nvbatt it gives
        // tvbattdrone "17".
        fields.setText(QStringLiteral("tdiamin"), QStringLiteral("450"));
        fields.setText(QStringLiteral("tdiaeliche"), QStringLiteral("254"));
        fields.setText(QStringLiteral("tbatttype"), QStringLiteral("LiPo"));
        fields.setText(QStringLiteral("tneliche"), QStringLiteral("4"));
        fields.setItemIndex(QStringLiteral("nvbatt"), 3);
        grids[QStringLiteral("ParamTesta")].setCell(2, 7, QStringLiteral("120"));
        fillHistory(4);
        prompts.inputs.enqueue(name);
        // A failed ASSERT here ends only this helper, so the assertions that follow in the test
        // then fail as well.
        ASSERT_EQ(certificates.SalvataggioProva(QLatin1Char('S')), Certificates::SaveResult::Saved);
        // Blanked so any value seen later must come from the files.
        for (const char* field : {"tnomcliente", "tmarcadrone", "tdiamin", "tdiaeliche",
                                  "tbatttype", "tneliche", "NomeFileCertificato"}) {
            fields.setText(QLatin1String(field), QString());
        }
        // After a load, 5 rows means row 0 plus the four saved samples.
        grids[QStringLiteral("Gstorico")].setRows(1);
        notices.clear();
    }
    int historyRows() const { return grids[QStringLiteral("Gstorico")].rows(); }
};

TEST_F(LoadTest, LeggiDatiReadsThePairBesideTheChosenFileThenSetDrone) {
    // The name keeps its inner dot, since only .vmr or .vmt is taken off.
    savedPair(QStringLiteral("Test.1"));
    // Moved to another folder: the pair is read from there.
    const QString other = dir.filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    for (const char* ext : {".vmr", ".vmt"}) {
        ASSERT_TRUE(QFile::rename(inFolder(QStringLiteral("Test.1") + ext),
                                  other + QStringLiteral("/Test.1") + ext));
    }
    // The chosen summary lies outside the configured folder; both files are read from its own
    // folder.
    prompts.files.enqueue(other + QStringLiteral("/Test.1.vmr"));
    certificates.MenuItem11Click();
    // A load clears the fields once before reading.
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(fields.text(QStringLiteral("NomeFileCertificato")), QStringLiteral("Test.1"));
    EXPECT_EQ(fields.text(QStringLiteral("tnomcliente")), QStringLiteral("Aero Lab"));
    EXPECT_EQ(historyRows(), 5);
    EXPECT_EQ(state.PUNTATORESTORICO, 5);
    // "17" is SetDrone's value for index 3 of nvbatt, so SetDrone ran after the read.
    EXPECT_EQ(fields.text(QStringLiteral("tvbattdrone")), QStringLiteral("17"));
    ASSERT_GE(notices.size(), 4);
    // The notices come in order: file name, summary, table, then completion.
    EXPECT_EQ(notices.at(0).detail, QStringLiteral("File: Test.1"));
    EXPECT_EQ(notices.at(1).detail, QStringLiteral("Summary file: Test.1.vmr readed!"));
    EXPECT_EQ(notices.at(2).detail, QStringLiteral("Table data file: Test.1.vmt readed!"));
    EXPECT_EQ(notices.at(3).title, QStringLiteral("Reading completed"));
}

TEST_F(LoadTest, AMissingFileIsReportedAndTheOtherStillRead) {
    savedPair(QStringLiteral("Test1"));
    QFile::remove(inFolder("Test1.vmt"));
    // A missing table still lets the summary load, and the call returns true.
    EXPECT_TRUE(certificates.LeggiCertificato(QStringLiteral("Test1"), folder()));
    EXPECT_EQ(fields.text(QStringLiteral("tnomcliente")), QStringLiteral("Aero Lab"));
    EXPECT_EQ(notices.at(2).detail, QStringLiteral("Table data file: Test1.vmt doesn't exist!"));
    // The missing-file notice stays five seconds.
    EXPECT_EQ(notices.at(2).seconds, 5);

    notices.clear();
    // Without a summary the call returns false, and the second notice is a loading error.
    EXPECT_FALSE(certificates.LeggiCertificato(QStringLiteral("Nothing"), folder()));
    EXPECT_EQ(notices.at(1).title, QStringLiteral("Loading error"));
    EXPECT_EQ(notices.at(1).detail, QStringLiteral("Summary file: Nothing.vmr doesn't exist!"));

    notices.clear();
    // An empty name stops at once with a single notice.
    EXPECT_FALSE(certificates.LeggiCertificato(QString(), folder()));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("File name missing")});
}

TEST_F(LoadTest, ImportReadsATableAsATableAndASummaryAsASummary) {
    savedPair(QStringLiteral("Test1"));
    fields.setText(QStringLiteral("tnomcliente"), QStringLiteral("Kept"));
    // A table import fills the history but leaves the summary fields, so "Kept" survives.
    EXPECT_TRUE(certificates.importFile(inFolder("Test1.vmt")));
    EXPECT_EQ(fields.text(QStringLiteral("tnomcliente")), QStringLiteral("Kept"));
    EXPECT_EQ(historyRows(), 5);

    grids[QStringLiteral("Gstorico")].setRows(1);
    prompts.files.enqueue(inFolder("Test1.vmr"));
    // A summary import through the menu fills the fields and leaves the history at one row.
    certificates.MenuItem9Click();
    EXPECT_EQ(fields.text(QStringLiteral("tnomcliente")), QStringLiteral("Aero Lab"));
    EXPECT_EQ(historyRows(), 1);

    // A table saved as UTF-16 by a Windows editor is still a table.
    grids[QStringLiteral("Gstorico")].setRows(1);
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // Re-encodes the saved table as UTF-16 with a byte order mark.
    write(inFolder("Wide.vmt"), utf16.encode(QString::fromUtf8(contents(inFolder("Test1.vmt")))));
    EXPECT_TRUE(certificates.importFile(inFolder("Wide.vmt")));
    EXPECT_EQ(historyRows(), 5);

    // Anything else changes nothing.
    write(inFolder("notes.txt"), "[Other]\nkey=value\n");
    // A file of neither kind returns false, leaves the fields and shows a loading error.
    EXPECT_FALSE(certificates.importFile(inFolder("notes.txt")));
    EXPECT_EQ(fields.text(QStringLiteral("tnomcliente")), QStringLiteral("Aero Lab"));
    EXPECT_EQ(notices.last().title, QStringLiteral("Loading error"));
    // Import never clears the fields, unlike a load.
    EXPECT_EQ(cleared, 0);
}

// A save stopped between the two renames of the summary left no Test1.vmr,
// only its hidden copies beside a new table.
TEST_F(LoadTest, ALoadPutsTheWholePairOfASaveCutShortBackFirst) {
    savedPair(QStringLiteral("Test1"));
    // The summary now exists only as its hidden .old copy, with a newer .new summary beside it.
    ASSERT_TRUE(QFile::rename(inFolder("Test1.vmr"), inFolder(".Test1.vmr.old")));
    ASSERT_TRUE(QFile::copy(inFolder("Test1.vmt"), inFolder(".Test1.vmt.old")));
    write(inFolder(".Test1.vmr.new"), "[Customer]\nCustomerName=Newer\n");
    // A two-row table with empty cells takes the real one's place, while its .old copy keeps the
    // saved data.
    write(inFolder("Test1.vmt"),
          "Tabella dati Velmora\nNome file: x\nNumero righe: 2\n;;;;;;;;;;;;\n");
    // The .old pair is restored before reading, so the customer is "Aero Lab", not "Newer", and
    // the history has five rows.
    EXPECT_TRUE(certificates.LeggiCertificato(QStringLiteral("Test1"), folder()));
    EXPECT_EQ(fields.text(QStringLiteral("tnomcliente")), QStringLiteral("Aero Lab"));
    EXPECT_EQ(historyRows(), 5);
    EXPECT_EQ(notices.at(1).detail, QStringLiteral("Summary file: Test1.vmr readed!"));
    // Only the restored pair remains; the hidden copies are gone.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Test1.vmr", "Test1.vmt"}));
}

// A summary saved as UTF-16 by a Windows editor is read; a file with none of
// a summary's keys is not passed off as read.
TEST_F(LoadTest, AUtf16SummaryIsReadAndAForeignOneIsNot) {
    savedPair(QStringLiteral("Test1"));
    const QString text = QString::fromUtf8(contents(inFolder("Test1.vmr")));
    // Both byte orders are tried, each written with a byte order mark.
    for (const auto order : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        QStringEncoder utf16(order, QStringConverter::Flag::WriteBom);
        write(inFolder("Test1.vmr"), utf16.encode(text));
        // Blanked each round so the customer must come from the re-encoded file.
        fields.setText(QStringLiteral("tnomcliente"), QString());
        notices.clear();
        EXPECT_TRUE(certificates.LeggiCertificato(QStringLiteral("Test1"), folder()));
        EXPECT_EQ(fields.text(QStringLiteral("tnomcliente")), QStringLiteral("Aero Lab"));
        EXPECT_EQ(notices.at(1).detail, QStringLiteral("Summary file: Test1.vmr readed!"));
    }

    // INI-style text with none of the keys a summary uses.
    write(inFolder("Other.vmr"), "[Settings]\nColour=blue\n");
    notices.clear();
    EXPECT_FALSE(certificates.LeggiCertificato(QStringLiteral("Other"), folder()));
    ASSERT_GE(notices.size(), 2);
    EXPECT_EQ(notices.at(1).title, QStringLiteral("Loading error"));
    EXPECT_TRUE(notices.at(1).detail.contains(QStringLiteral("Other.vmr holds none of the keys")))
        << notices.at(1).detail.toStdString();
    // No notice may claim the file was read.
    for (const Notice& n : notices) {
        EXPECT_FALSE(n.detail.contains(QStringLiteral("readed"))) << n.detail.toStdString();
    }
}

// TXTTOINT's message reaches the operator as it is, once.
TEST_F(LoadTest, AnInvalidNumberIsToldOnceInOneWording) {
    fields.setText(QStringLiteral("tmarcadrone"), QStringLiteral("Aero"));
    fields.setText(QStringLiteral("tdiamin"), QStringLiteral("450"));
    fields.setText(QStringLiteral("tdiaeliche"), QStringLiteral("254"));
    fields.setText(QStringLiteral("tbatttype"), QStringLiteral("LiPo"));
    // This capacity is not a number, so SetDrone reports it.
    fields.setText(QStringLiteral("tcapbattdrone"), QStringLiteral("2200mAh"));
    certificates.SetDrone();
    // The summary's battery voltage "4S" makes the load report one more.
    write(inFolder("Battery.vmr"), "[Drone]\nBrand=Aero\nBattVoltage=4S\n");
    certificates.LeggiCertificato(QStringLiteral("Battery"), folder());
    // Exactly two messages: neither SetDrone nor the load adds a wording of its own.
    EXPECT_EQ(prompts.messages, (QStringList{"Il numero 2200mAh non è un numero valido",
                                             "Il numero 4S non è un numero valido"}));
}

TEST_F(LoadTest, StartUpLoadsTheLastCertificateAndKeepsTheDroneWeight) {
    savedPair(QStringLiteral("Test1"));
    // The certificate startUp loads.
    state.NOMECERTIFICATO = QStringLiteral("Test1");
    // The clear hook zeroes this weight, yet it must come back unchanged in both state and field.
    state.VPESO = 1234;
    fields.setText(QStringLiteral("tpesodrone"), QStringLiteral("1234"));
    certificates.startUp();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(fields.text(QStringLiteral("tnomcliente")), QStringLiteral("Aero Lab"));
    EXPECT_EQ(state.VPESO, 1234);
    EXPECT_EQ(fields.text(QStringLiteral("tpesodrone")), QStringLiteral("1234"));
    // "Aero Lab" + "MMMMMMMM" without spaces, cut to nine bytes.
    EXPECT_EQ(fields.text(QStringLiteral("Progressivo")), QStringLiteral("AeroLabMM"));
}

}  // namespace
}  // namespace velmora::cert
