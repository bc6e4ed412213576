/*
 * Drives the Orchestrator through its form and menu handlers and checks the results through its
 * fields, grids, waiting panel, logbook memo, link state and the files in the fixture's temporary
 * directory. Most tests start with the fixture's create(). The AboutPanel and ItalianTexts tests
 * call no start-up at all, and the first-start test calls only FormCreate. QSignalSpy counts
 * quitRequested, and pass() moves time forward so the exit's timed notices can run out.
 */
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "appfixture.h"

namespace velmora::app {
namespace {

namespace names = link::names;
using OrchestratorTest = AppFixture;

// Start-up leaves the port ready with COUNTER at 0, the version text filled, CURRENTDIR on the
// fixture's directory and a start line in the logbook.
TEST_F(OrchestratorTest, StartUpOpensThePortLogsAndHidesTheEngineeringView) {
    create();
    EXPECT_TRUE(app.linkState().PORTREADY);
    EXPECT_EQ(app.linkState().COUNTER, 0);
    EXPECT_EQ(app.fields().text(QStringLiteral("Versionesoftware")),
              QStringLiteral("Velmora  Rel.5.0  15/12/2018"));
    EXPECT_EQ(app.bench().CURRENTDIR, dir.path());
    const QStringList log = app.logbookMemo().lines();
    ASSERT_FALSE(log.filter(QStringLiteral("  Avvio programma")).isEmpty());
    // The thresholds are applied last.
    EXPECT_TRUE(log.at(log.size() - 2).endsWith(QStringLiteral("  Modifica configurazione")));
    // These tabs, the link check and TestRun all stay hidden. Streaming the name tags a failure
    // with the tab that was shown.
    for (const char* tab : {"TabSheet2", "TabSheet9", "TabCalibrazione", "text1", "TabSheet8"}) {
        EXPECT_FALSE(app.fields().visible(QLatin1String(tab))) << tab;
    }
    EXPECT_FALSE(app.fields().visible(names::kLinkCheck));
    EXPECT_FALSE(app.fields().visible(QStringLiteral("TestRun")));
}

// Each case writes a velmora.ini that picks an index in the port list, optionally lists the
// simulated head, then runs FormCreate and FormActivate. It records every name the device factory
// is asked to open. For example, "1" without simulation opens /dev/ttyUSB0 once, while "0" opens
// it twice.
TEST(StartUpPort, TheSimulatedHeadOpensOnlyWhenStartedOnIt) {
    // One system port, the simulated head on offer after it.
    const struct {
        const char* serialPort;  // the configuration's place in the list
        bool simulate;
        QStringList opened;  // by start-up, then by the activation's search
    } cases[] = {
        {"1", false, {"/dev/ttyUSB0"}},
        {"0", false, {"/dev/ttyUSB0", "/dev/ttyUSB0"}},
        {"1", true, {"Simulated head", "Simulated head"}},
        {"0", true, {"Simulated head", "Simulated head"}},
    };
    for (const auto& c : cases) {
        // Failures carry the case, for example "0 --simulate".
        SCOPED_TRACE(std::string(c.serialPort) + (c.simulate ? " --simulate" : ""));
        // Each case gets its own directory, so one case's ini never reaches the next.
        QTemporaryDir dir;
        QFile ini(QDir(dir.path()).filePath(QStringLiteral("velmora.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[Bench]\nSerialPort=") + c.serialPort + "\n");
        ini.close();
        fakes::FakeClock clock;
        fakes::RecordingBeeper beeper;
        fakes::ScriptedPrompts prompts;
        QStringList opened;
        Orchestrator app(Services{clock, beeper, prompts,
                                  [&clock, &opened](const QString& name) {
                                      opened.append(name);
                                      return std::make_unique<fakes::FakeSerialDevice>(clock);
                                  },
                                  [] { return QStringList{QStringLiteral("/dev/ttyUSB0")}; },
                                  dir.path(), QStringLiteral("Simulated head"), false});
        if (c.simulate) {
            app.serial().setListedVirtualPort(QStringLiteral("Simulated head"));
        }
        app.FormCreate();
        app.FormActivate();
        // Comparing the joined strings shows both order and count in one readable failure message.
        EXPECT_EQ(opened.join(QLatin1Char(',')).toStdString(),
                  c.opened.join(QLatin1Char(',')).toStdString());
    }
}

// Row 0 of Gstorico holds the headings. Languages 0 and 1 each rewrite all of them.
TEST_F(OrchestratorTest, TheHistoryHeadingsInEachLanguage) {
    create();
    const std::pair<int, const char*> languages[] = {
        {0,
         "Tempo|Rumore|Forza Z|Forza X|Forza "
         "Y|Tensione|Corrente|Potenza|Pot.spec.|VMI|Perd.|Causa"},
        {1, "Time|Noise|Load Z|Load X|Load Y|Voltage|Current|Power|S.power|VMI|Losses|Reason"},
    };
    for (const auto& [language, headings] : languages) {
        app.lingua(language);
        const core::TextGrid& history = app.grids()[QStringLiteral("Gstorico")];
        QStringList shown;
        for (int column = 0; column < history.columns(); ++column) {
            // Walks every column of row 0, so an extra or missing column also changes the joined
            // text.
            shown.append(history.cell(column, 0));
        }
        EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), headings) << language;
    }
}

// Without create() the directory holds no configuration, so FormCreate names the missing file and
// the directory it searched.
TEST_F(OrchestratorTest, AFirstStartWithoutConfigurationSaysSo) {
    app.FormCreate();
    EXPECT_EQ(app.waiting().title(),
              QStringLiteral("Errore: file di configurazione velmora.ini  non trovato"));
    EXPECT_EQ(app.waiting().detail(),
              QStringLiteral("La cartella di riferimento è :") + dir.path());
    // The settings are applied all the same (the thresholds' step at the end).
    EXPECT_EQ(app.bench().ATENSIONEMAX, 14400);
}

// MenuItem10Click toggles the engineering items. TabSheet8 stays hidden both when they are shown
// and after they are hidden again.
TEST_F(OrchestratorTest, DebugShowsAndHidesTheEngineeringTabsButNeverTheFlightTest) {
    create();
    app.MenuItem10Click();
    for (const char* name :
         {"TabSheet2", "TabSheet9", "TabCalibrazione", "text1", "link1", "LLINK", "MenuItem40"}) {
        EXPECT_TRUE(app.fields().visible(QLatin1String(name))) << name;
    }
    EXPECT_FALSE(app.fields().visible(QStringLiteral("TabSheet8")));
    app.MenuItem10Click();
    EXPECT_FALSE(app.fields().visible(QStringLiteral("TabSheet2")));
    EXPECT_FALSE(app.fields().visible(QStringLiteral("TabSheet8")));
}

// Works without any start-up: MenuItem6Click shows Panel3, and clicking the panel hides it.
TEST_F(OrchestratorTest, AboutPanelShowsAndHides) {
    EXPECT_FALSE(app.fields().visible(QStringLiteral("Panel3")));
    app.MenuItem6Click();
    EXPECT_TRUE(app.fields().visible(QStringLiteral("Panel3")));
    app.Panel3Click();
    EXPECT_FALSE(app.fields().visible(QStringLiteral("Panel3")));
}

// A started Timer1 counts as a running test. The exit shows a notice, and 2 s later there is still
// no quit, the port is still open and no log has been written.
TEST_F(OrchestratorTest, ExitRefusesWhileATestRuns) {
    create();
    QSignalSpy quit(&app, &Orchestrator::quitRequested);
    app.Timer1().start();
    app.MenuItem16Click();
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Terminare il test prima di uscire"));
    pass(2000);
    EXPECT_EQ(quit.count(), 0);
    EXPECT_TRUE(app.linkState().PORTREADY);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Velmora.log"))));
    // Stopped so the timer does not outlive the test.
    app.Timer1().stop();
}

// The exit closes the port and writes Velmora.log with exactly the memo's lines, ending with the
// closing entry.
TEST_F(OrchestratorTest, ExitClosesThePortSavesTheLogAndEndsAfterItsNotices) {
    create();
    QSignalSpy quit(&app, &Orchestrator::quitRequested);
    app.MenuItem16Click();
    EXPECT_FALSE(app.linkState().PORTREADY);
    QFile log(dir.filePath(QStringLiteral("Velmora.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // trimmed() drops the final newline, so split() leaves no empty last entry to break the
    // comparison.
    const QStringList lines = QString::fromUtf8(log.readAll()).trimmed().split('\n');
    EXPECT_EQ(lines, app.logbookMemo().lines());
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("  Termine programma")));
    // The configuration and the log for 1 s each, then the farewell for 3 s.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Velmora.ini"))));
    // The notices last 1 + 1 + 3 = 5 s. At 4.9 s the farewell is still showing and nothing has
    // quit; at 5.1 s quit has come once, with 0.
    pass(4900);
    EXPECT_EQ(quit.count(), 0);
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Grazie di aver lavorato con me"));
    EXPECT_EQ(app.waiting().detail(), QStringLiteral("ti auguro una buona giornata :)"));
    pass(200);
    ASSERT_EQ(quit.count(), 1);
    EXPECT_EQ(quit.first().first().toInt(), 0);
}

// Language 7 has no texts, so the exit shows no notice and quits at once. The log is still saved.
TEST_F(OrchestratorTest, ExitInALanguageWithoutTextsShowsNothingButStillEnds) {
    create();
    app.lingua(7);
    QSignalSpy quit(&app, &Orchestrator::quitRequested);
    app.MenuItem16Click();
    EXPECT_FALSE(app.waiting().isVisible());
    EXPECT_EQ(quit.count(), 1);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Velmora.log"))));
}

// A previous session's log is written before start-up. Its two lines come first in the memo and
// the new start line comes third.
TEST_F(OrchestratorTest, TheLogbookOfTheLastSessionIsKept) {
    QFile log(dir.filePath(QStringLiteral("Velmora.log")));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("01/12/26  10:00  Avvio programma\n01/12/26  11:00  Termine programma\n");
    log.close();
    create();
    EXPECT_EQ(
        app.logbookMemo().lines().mid(0, 2),
        (QStringList{"01/12/26  10:00  Avvio programma", "01/12/26  11:00  Termine programma"}));
    EXPECT_TRUE(app.logbookMemo().lines().at(2).endsWith(QStringLiteral("  Avvio programma")));
}

// EsciVeloceClick emits quit once and writes no Velmora.log.
TEST_F(OrchestratorTest, QuickExitEndsAtOnceWithoutSaving) {
    create();
    QSignalSpy quit(&app, &Orchestrator::quitRequested);
    app.EsciVeloceClick();
    EXPECT_EQ(quit.count(), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Velmora.log"))));
}

// With no head connected, TestConnesso queues a notice. Clicking the panel clears the Italian one
// before the English one is checked. Switching language rewrites StringGrid2's cell both ways.
TEST_F(OrchestratorTest, ItalianTextsComeFromTheCatalogue) {
    app.lingua(0);
    app.linkControls().TestConnesso();
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Testa di misura non connessa"));
    EXPECT_EQ(app.waiting().detail(), QStringLiteral("Operazione non valida!"));
    app.lingua(1);
    app.waiting().PannelloAttesaClick();
    app.linkControls().TestConnesso();
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Head not connected"));
    EXPECT_EQ(app.grids()[QStringLiteral("StringGrid2")].cell(0, 1), QStringLiteral("humidity"));
    app.lingua(0);
    EXPECT_EQ(app.grids()[QStringLiteral("StringGrid2")].cell(0, 1), QStringLiteral("Umidità"));
}

}  // namespace
}  // namespace velmora::app
