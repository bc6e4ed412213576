// velmora-cli certificate show and save on files written here.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class CertificateCommand : public ::testing::Test {
  protected:
    // Each test gets a fresh temporary folder with an in/ subfolder holding the pair Test.1.vmr
    // and Test.1.vmt. The folder and everything written into it go away with the fixture.
    CertificateCommand() {
        QDir().mkpath(dir.filePath(QStringLiteral("in")));
        // The show test expects these values back: the customer name, noise 71, the battery keys
        // as tvbattdrone 17 and tspuntobattdrone 125, and comma-decimal texts such as 9,5 exactly
        // as they are written.
        write(QStringLiteral("in/Test.1.vmr"),
              "[Measure]\nProgressivo=SAeroLabM\n[Customer]\nCustomerName=Aero Lab\n"
              "[Drone]\nBrand=Aero\nDiaMin=450\nDiaEliche=254\nNumEliche=4\nBattType=LiPo\n"
              "BattVoltage=3\nBatteryCapacity=5000\nBattSpunto=25\n"
              "[Certificate]\nBomDrone0101=T-Motor\nRumorosità=71\nLiveValue0D=9,5\n"
              "MaxValue01=16,8\nPic00=drone.jpg\nPicd00=120\n");
        // The header declares 3 rows while only two data lines follow, and show reports
        // history_rows as 3.
        write(QStringLiteral("in/Test.1.vmt"),
              "Tabella dati Velmora\nNome file: x\nNumero righe: 3\n"
              "0;1;2;3;4;5;6;7;8;9;10;Start;\n1;1;2;3;4;5;6;7;8;9;10;End;\n");
    }
    // ASSERT_TRUE inside this void helper returns only from the helper, so a failed open marks the
    // test failed but the caller goes on.
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The single cli process is restarted for every run, with a 10 s wait. EXPECT rather than
    // ASSERT records a timeout but still returns the process, so the caller can read its exit code
    // and output.
    QProcess& run(const QStringList& args) {
        cli.start(QStringLiteral(VELMORA_CLI_PATH), args);
        EXPECT_TRUE(cli.waitForFinished(10000));
        return cli;
    }
    QTemporaryDir dir;
    QProcess cli;
};

// show prints one JSON object with fields, grids, history_rows and messages on stdout. Stderr is
// printed only when the exit code is not 0.
TEST_F(CertificateCommand, ShowPrintsWhatLeggiDatiLoads) {
    run({QStringLiteral("certificate"), QStringLiteral("show"), dir.filePath("in/Test.1.vmr")});
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QJsonObject shown = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    const QJsonObject fields = shown.value(QStringLiteral("fields")).toObject();
    EXPECT_EQ(fields.value(QStringLiteral("tnomcliente")).toString(), QStringLiteral("Aero Lab"));
    EXPECT_EQ(fields.value(QStringLiteral("Rumore")).toString(), QStringLiteral("71"));
    EXPECT_EQ(fields.value(QStringLiteral("tvbattdrone")).toString(), QStringLiteral("17"));
    EXPECT_EQ(fields.value(QStringLiteral("tspuntobattdrone")).toString(), QStringLiteral("125"));
    EXPECT_EQ(fields.value(QStringLiteral("NomeFileCertificato")).toString(),
              QStringLiteral("Test.1"));
    const QJsonObject grids = shown.value(QStringLiteral("grids")).toObject();
    // The test expects the value of BomDrone0101 at row 1, column 1 of the BomDrone grid, and that
    // of Pic00 at row 0, column 0 of ListaFoto.
    EXPECT_EQ(grids.value(QStringLiteral("BomDrone")).toArray().at(1).toArray().at(1).toString(),
              QStringLiteral("T-Motor"));
    EXPECT_EQ(grids.value(QStringLiteral("ListaFoto")).toArray().at(0).toArray().at(0).toString(),
              QStringLiteral("drone.jpg"));
    // MaxValue01 lands in row 0, column 2 of the 13 rows, and LiveValue0D in row 12, column 0.
    const QJsonArray measures = grids.value(QStringLiteral("DBMEASURES")).toArray();
    ASSERT_EQ(measures.size(), 13);
    EXPECT_EQ(measures.at(0).toArray().at(2).toString(), QStringLiteral("16,8"));
    EXPECT_EQ(measures.at(12).toArray().at(0).toString(), QStringLiteral("9,5"));
    EXPECT_EQ(shown.value(QStringLiteral("history_rows")).toInt(), 3);
    const QJsonArray messages = shown.value(QStringLiteral("messages")).toArray();
    // The program's first language is Italian.
    EXPECT_EQ(messages.first().toString(), QStringLiteral("Lettura in corso | File: Test.1"));
    EXPECT_TRUE(messages.contains(QStringLiteral("Lettura completata")));
    // No head answered, so the head's diameter is unknown.
    EXPECT_EQ(messages.last().toString(), QStringLiteral("Dati geometrici del drone mancanti!"));
}

// A save killed between the two renames of its summary left only the hidden
// copies; show finds the whole old pair.
TEST_F(CertificateCommand, ShowFindsThePairOfASaveCutShort) {
    // These steps leave the state of an interrupted save: no Test.1.vmr, the old summary and table
    // as hidden .old copies, a newer hidden .new summary, and a visible table that declares one
    // row and holds none.
    ASSERT_TRUE(QFile::rename(dir.filePath("in/Test.1.vmr"), dir.filePath("in/.Test.1.vmr.old")));
    ASSERT_TRUE(QFile::copy(dir.filePath("in/Test.1.vmt"), dir.filePath("in/.Test.1.vmt.old")));
    write(QStringLiteral("in/.Test.1.vmr.new"), "[Customer]\nCustomerName=Newer\n");
    write(QStringLiteral("in/Test.1.vmt"), "Tabella dati Velmora\nNome file: x\nNumero righe: 1\n");
    run({QStringLiteral("certificate"), QStringLiteral("show"), dir.filePath("in/Test.1.vmr")});
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QJsonObject shown = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    // Aero Lab and 3 rows come from the .old pair. Both the .new summary's Newer and the one-row
    // visible table are ignored, even though the visible Test.1.vmr named on the command line is
    // gone.
    EXPECT_EQ(shown.value(QStringLiteral("fields")).toObject().value(QStringLiteral("tnomcliente")),
              QStringLiteral("Aero Lab"));
    EXPECT_EQ(shown.value(QStringLiteral("history_rows")).toInt(), 3);
}

// --language 1 makes the error English, and the message on stderr names the missing file.
TEST_F(CertificateCommand, ShowWithoutASummaryFails) {
    run({QStringLiteral("certificate"), QStringLiteral("show"), dir.filePath("in/None.vmr"),
         QStringLiteral("--language"), QStringLiteral("1")});
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_TRUE(cli.readAllStandardError().contains("None.vmr doesn't exist"));
}

// Four runs share one output folder. The first writes out/Copy.vmr and out/Copy.vmt, the next two
// meet that existing pair, and the last tries a name with a parent step.
TEST_F(CertificateCommand, SaveWritesThePairAndAsksBeforeReplacing) {
    const QString out = dir.filePath(QStringLiteral("out"));
    const QStringList args{QStringLiteral("certificate"), QStringLiteral("save"),
                           QStringLiteral("--from"),      dir.filePath("in/Test.1.vmr"),
                           QStringLiteral("--dir"),       out,
                           QStringLiteral("--name"),      QStringLiteral("Copy")};
    run(args + QStringList{QStringLiteral("--language"), QStringLiteral("1")});
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    // save prints its progress as one JSON object per line, and only the last, at 100 percent, is
    // checked.
    const QList<QByteArray> lines = cli.readAllStandardOutput().trimmed().split('\n');
    const QJsonObject last = QJsonDocument::fromJson(lines.last()).object();
    EXPECT_EQ(last.value(QStringLiteral("title")).toString(),
              QStringLiteral("Process of saving completed, no saving on the server"));
    EXPECT_EQ(last.value(QStringLiteral("percent")).toInt(), 100);
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/Copy.vmr")));
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/Copy.vmt")));

    // The name is in use now: without --yes nothing changes.
    run(args);
    // The run exits 1 because out/Copy.vmr and out/Copy.vmt already exist and no --yes was given.
    EXPECT_EQ(cli.exitCode(), 1);
    // --yes allows replacing, and --language 0 switches the progress texts to Italian.
    run(args +
        QStringList{QStringLiteral("--yes"), QStringLiteral("--language"), QStringLiteral("0")});
    EXPECT_EQ(cli.exitCode(), 0);
    EXPECT_TRUE(
        cli.readAllStandardOutput().contains("Processo di salvataggio su disco completato"));

    run({QStringLiteral("certificate"), QStringLiteral("save"), QStringLiteral("--from"),
         dir.filePath("in/Test.1.vmr"), QStringLiteral("--dir"), out, QStringLiteral("--name"),
         QStringLiteral("../escape")});
    EXPECT_EQ(cli.exitCode(), 1);
    // out/../escape would resolve to the temporary folder itself. Exit 1 and no escape.vmr there
    // show that the name cannot lead outside --dir.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("escape.vmr"))));
}

}  // namespace
