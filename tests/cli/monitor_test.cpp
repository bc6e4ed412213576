// velmora-cli monitor against headsim on a real pseudo-terminal.
#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// headsim prints the path of its pseudo-terminal as its first line. The monitor then opens that
// path for 2 s and sends [I2].
TEST(MonitorCommand, PrintsJsonLinesFromAPseudoTerminalHead) {
    QProcess headsim;
    headsim.start(QStringLiteral(VELMORA_HEADSIM_PATH), {});
    // One line is read as soon as any output arrives, so the whole path must be in that first
    // read.
    ASSERT_TRUE(headsim.waitForReadyRead(5000));
    const QString path = QString::fromLocal8Bit(headsim.readLine()).trimmed();

    QProcess monitor;
    monitor.start(
        QStringLiteral(VELMORA_CLI_PATH),
        {QStringLiteral("monitor"), QStringLiteral("--port"), path, QStringLiteral("--seconds"),
         QStringLiteral("2"), QStringLiteral("--send"), QStringLiteral("[I2]")});
    ASSERT_TRUE(monitor.waitForFinished(10000));
    EXPECT_EQ(monitor.exitCode(), 0) << monitor.readAllStandardError().toStdString();
    // headsim is stopped only after monitor has finished, so the head stays up for the whole run.
    headsim.kill();
    headsim.waitForFinished(2000);

    QMap<QString, int> events;
    QMap<QString, int> kinds;
    // Output is one JSON object per line. Blank lines, such as the one after the last newline, are
    // skipped, and every other line must parse on its own.
    for (const QByteArray& line : monitor.readAllStandardOutput().split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        QJsonParseError error{};
        const QJsonObject object = QJsonDocument::fromJson(line, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        const QString event = object.value(QStringLiteral("event")).toString();
        ++events[event];
        // Every frame, of any kind, carries a MISURE array of 26 values.
        if (event == QLatin1String("frame")) {
            ++kinds[object.value(QStringLiteral("kind")).toString()];
            EXPECT_EQ(object.value(QStringLiteral("MISURE")).toArray().size(), 26);
        }
        if (event == QLatin1String("found")) {
            EXPECT_EQ(object.value(QStringLiteral("port")).toString(), path);
        }
    }
    // There must be exactly one found event for the given port, and at least 3 frames and one sent
    // event within 2 s.
    EXPECT_EQ(events.value(QStringLiteral("found")), 1);
    EXPECT_GE(events.value(QStringLiteral("frame")), 3);
    EXPECT_GE(events.value(QStringLiteral("sent")), 1);
    // After "[I2]" the head sends environment frames only.
    EXPECT_GE(kinds.value(QStringLiteral("A")), 1);
}

// The cut-off end to end on the simulated head: the relay on, a drone whose
// throttle rises after two seconds, a 5 A limit on the current.
TEST(MonitorCommand, ACutOffSwitchesTheSimulatedDroneOffAndSaysSo) {
    QTemporaryDir dir;
    QProcess monitor;
    // --simulate takes the place of --port, so no headsim process is started here, and the run
    // lasts 6 s.
    monitor.start(QStringLiteral(VELMORA_CLI_PATH),
                  {QStringLiteral("monitor"), QStringLiteral("--data-dir"), dir.path(),
                   QStringLiteral("--simulate"), QStringLiteral("--seconds"), QStringLiteral("6"),
                   QStringLiteral("--send"), QStringLiteral("[RA]"), QStringLiteral("--console"),
                   QStringLiteral("weight 1500"), QStringLiteral("--console"),
                   QStringLiteral("throttle 0.9@2"), QStringLiteral("--cut-off"),
                   QStringLiteral("current=5")});
    // The 20 s wait leaves room beyond the 6 s run.
    ASSERT_TRUE(monitor.waitForFinished(20000));
    EXPECT_EQ(monitor.exitCode(), 0) << monitor.readAllStandardError().toStdString();

    QList<QJsonObject> cutOffs;
    // A, of the frames up to the one that fired the cut-off (printed after it)
    QList<double> currentsBefore;
    QList<double> currentsAfter;  // A, of the frames from a second after it
    // Holds the time of the cut-off line. It stays -1 until that line appears, which the branches
    // below read as not yet.
    qint64 cutAt = -1;
    bool offSent = false;
    bool firingSeen = false;
    for (const QByteArray& line : monitor.readAllStandardOutput().split('\n')) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        const QString event = object.value(QStringLiteral("event")).toString();
        // t is compared with cutAt + 1000 below, so it counts milliseconds.
        const qint64 t = object.value(QStringLiteral("t")).toInteger();
        if (event == QLatin1String("cut-off")) {
            cutOffs.append(object);
            cutAt = t;
        } else if (event == QLatin1String("sent") &&
                   object.value(QStringLiteral("command")).toString() == QLatin1String("[RD]")) {
            // Each [RD] sets this, to true only if that [RD] came after the cut-off line, so the
            // last [RD] decides.
            offSent = cutAt >= 0;
        } else if (event == QLatin1String("frame") &&
                   object.value(QStringLiteral("kind")).toString() == QLatin1String("M")) {
            // CORRENTE divided by 1000 gives the amperes that are compared with the 5 A limit.
            const double amps = object.value(QStringLiteral("CORRENTE")).toDouble() / 1000;
            // Frames are collected until the first M frame after the cut-off line has been added,
            // and firingSeen then closes this branch.
            if (cutAt < 0 || !firingSeen) {
                currentsBefore.append(amps);
                firingSeen = cutAt >= 0;
            } else if (t > cutAt + 1000) {
                currentsAfter.append(amps);
            }
        }
    }
    // There must be one cut-off only, on current, with a value above its limit of 5 and a count of
    // 3 frames.
    ASSERT_EQ(cutOffs.size(), 1);
    EXPECT_EQ(cutOffs[0].value(QStringLiteral("measure")).toString(), QStringLiteral("current"));
    EXPECT_GT(cutOffs[0].value(QStringLiteral("value")).toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(cutOffs[0].value(QStringLiteral("limit")).toDouble(), 5.0);
    EXPECT_EQ(cutOffs[0].value(QStringLiteral("frames")).toInt(), 3);
    EXPECT_TRUE(offSent);
    // The frame that fired it and the two before: beyond the limit.
    ASSERT_GE(currentsBefore.size(), 3);
    // Checks the last three collected values, each of which must be above 5 A.
    for (qsizetype i = currentsBefore.size() - 3; i < currentsBefore.size(); ++i) {
        EXPECT_GT(currentsBefore[i], 5.0);
    }
    // At least one frame must come more than a second later, and each such current must be under
    // 0.3 A in size.
    ASSERT_FALSE(currentsAfter.isEmpty());
    for (double amps : currentsAfter) {
        EXPECT_LT(std::abs(amps), 0.3);
    }
}

TEST(MonitorCommand, RefusesCutOffsThatDoNotRead) {
    // An unknown measure, a measure with no =value, and a value that is not a number must each
    // exit 2 and name cut-off on stderr.
    for (const char* bad : {"torque=3", "current", "current=lots"}) {
        QProcess monitor;
        monitor.start(QStringLiteral(VELMORA_CLI_PATH),
                      {QStringLiteral("monitor"), QStringLiteral("--simulate"),
                       QStringLiteral("--cut-off"), QLatin1String(bad)});
        ASSERT_TRUE(monitor.waitForFinished(5000));
        EXPECT_EQ(monitor.exitCode(), 2) << bad;
        EXPECT_TRUE(monitor.readAllStandardError().contains("cut-off")) << bad;
    }
}

// monitor with neither --port nor --simulate exits 2 and names both options.
TEST(MonitorCommand, RefusesArgumentsThatDoNotFit) {
    QProcess monitor;
    monitor.start(QStringLiteral(VELMORA_CLI_PATH), {QStringLiteral("monitor")});
    ASSERT_TRUE(monitor.waitForFinished(5000));
    EXPECT_EQ(monitor.exitCode(), 2);
    EXPECT_TRUE(monitor.readAllStandardError().contains("--port PATH or --simulate"));
}

// config reads the INI, prints the settings it applies as JSON, and writes them to the --write
// path. The test expects 200 in ParamTesta0402 to show as 0.2, and the comma in 12,5 to read as a
// decimal point. Filtro=0 should give FILTER 1, and Dotazione=SNS should set CheckBox3 but not
// CheckBox2.
TEST(ConfigCommand, PrintsTheAppliedSettingsAndWritesThemBack) {
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("bench.ini"));
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "[interface]\nUMforza=2\n[Bench]\nParamTesta0402=200\nDotazione=SNS\nFiltro=0\n"
        "[BenchWarning]\nAllarm0101=50\nAllarm0103=15000\n[Measure]\nOS1=12,5\n"
        "PesoDrone=1500\n");
    file.close();
    const QString output = dir.filePath(QStringLiteral("out.ini"));

    QProcess cli;
    cli.start(QStringLiteral(VELMORA_CLI_PATH),
              {QStringLiteral("config"), input, QStringLiteral("--write"), output});
    ASSERT_TRUE(cli.waitForFinished(10000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QJsonObject settings = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    EXPECT_EQ(settings.value(QStringLiteral("units")).toObject().value(QStringLiteral("scumf")),
              QStringLiteral("N"));
    EXPECT_EQ(settings.value(QStringLiteral("FILTER")).toInt(), 1);
    EXPECT_EQ(settings.value(QStringLiteral("MSTRAIN1")).toDouble(), 0.2);
    EXPECT_EQ(settings.value(QStringLiteral("OFFSETF1")).toDouble(), 12.5);
    EXPECT_EQ(settings.value(QStringLiteral("VPESO")).toDouble(), 1500);
    const QJsonObject thresholds = settings.value(QStringLiteral("thresholds")).toObject();
    // The 50 in Allarm0101 comes out as 100, the floor checked in the written file as well.
    EXPECT_EQ(thresholds.value(QStringLiteral("DELTATENSIONE")).toDouble(), 100);
    EXPECT_EQ(thresholds.value(QStringLiteral("ATENSIONEMAX")).toDouble(), 15000);
    const QJsonObject equipment = settings.value(QStringLiteral("equipment")).toObject();
    EXPECT_TRUE(equipment.value(QStringLiteral("CheckBox3")).toBool());
    EXPECT_FALSE(equipment.value(QStringLiteral("CheckBox2")).toBool());

    QFile written(output);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray saved = written.readAll();
    // The written file opens with [Bench] and a VersioneSoftware line that the input did not have.
    EXPECT_TRUE(saved.startsWith("[Bench]\nVersioneSoftware=Velmora  Rel.5.0  15/12/2018\n"));
    EXPECT_TRUE(saved.contains("Allarm0101=100\n"));  // the floor applied on reading
    EXPECT_TRUE(saved.contains("UMforza=2\n"));
}

// analyse runs with density 1.0 and tolerance 10 on a three-row table. csv then exports the same
// table, reusing the process once the first run has finished.
TEST(AnalyseCommand, GivesTheFiguresOfATableFileAndExportsIt) {
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("test.vmt"));
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "Tabella dati Velmora\nNome file: x\nNumero righe: 3\n"
        "0.00;;1000;0;0;10;10;100;0;0;0;Start;\n"
        "10.00;;-5;0;0;11;18;200;0;40;0;Hovering;\n"
        "20.00;;-500;0;0;12;25;300;0;30;0;End;\n");
    file.close();
    QProcess cli;
    cli.start(QStringLiteral(VELMORA_CLI_PATH),
              {QStringLiteral("analyse"), table, QStringLiteral("--density"), QStringLiteral("1.0"),
               QStringLiteral("--tolerance"), QStringLiteral("10")});
    ASSERT_TRUE(cli.waitForFinished(10000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QJsonObject result = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    EXPECT_EQ(result.value(QStringLiteral("N")).toInt(), 1);
    EXPECT_EQ(result.value(QStringLiteral("tivms")).toString(), QStringLiteral("54.2"));
    EXPECT_EQ(result.value(QStringLiteral("TDurataProva")).toString(), QStringLiteral("10.00"));
    EXPECT_NEAR(result.value(QStringLiteral("ENERGIA")).toDouble(), 0.5555, 1e-3);
    EXPECT_EQ(result.value(QStringLiteral("gstorico1")).toArray().size(), 9);

    const QString csv = dir.filePath(QStringLiteral("test.csv"));
    cli.start(QStringLiteral(VELMORA_CLI_PATH), {QStringLiteral("csv"), table, csv});
    ASSERT_TRUE(cli.waitForFinished(10000));
    EXPECT_EQ(cli.exitCode(), 0);
    QFile exported(csv);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.readAll().count('\n'), 3);  // heading and the two rows the file counts
}

// A path in a folder that does not exist gives exit 1 and not found on stderr.
TEST(ConfigCommand, AMissingFileIsAnError) {
    QProcess cli;
    cli.start(QStringLiteral(VELMORA_CLI_PATH),
              {QStringLiteral("config"), QStringLiteral("/nonexistent/velmora.ini")});
    ASSERT_TRUE(cli.waitForFinished(10000));
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_TRUE(cli.readAllStandardError().contains("not found"));
}

// A configuration made on a Windows machine shows its accented texts and is
// written back in its code page.
TEST(ConfigCommand, ShowsAWindowsFileRightAndKeepsItsCodePage) {
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("velmora.ini"));
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The two high bytes are not valid UTF-8. The JSON must still show the accented text, and the
    // file, rewritten in place, must hold the very same bytes.
    file.write("[Measure]\nUltimoCertificato=Collaudo Nicol\xF2 5 \x80\n");
    file.close();
    QProcess cli;
    cli.start(QStringLiteral(VELMORA_CLI_PATH),
              {QStringLiteral("config"), input, QStringLiteral("--write"), input});
    ASSERT_TRUE(cli.waitForFinished(10000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QJsonObject settings = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    EXPECT_EQ(settings.value(QStringLiteral("NOMECERTIFICATO")).toString(),
              QStringLiteral("Collaudo Nicolò 5 €"));
    // file was closed after writing, so it can be reopened to read what config wrote back.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\nUltimoCertificato=Collaudo Nicol\xF2 5 \x80\n"));
}

}  // namespace
