// A test on the simulated head kept as a certificate and loaded back.
#include <QDir>
#include <QFile>

#include "savetoend.h"
#include "simfixture.h"

namespace velmora::app {
namespace {

// Each test runs against a simulated bench. SetUp fills the client and drone fields that a start
// reads, so the derived fields checked later come from these values.
class CertificateSimTest : public SimulatedBench {
  protected:
    void SetUp() override {
        // The expected texts below are the ones shown with language 1.
        app.lingua(1);
        app.fields().setText(QStringLiteral("TollHovering"), QStringLiteral("80"));
        const std::pair<const char*, const char*> drone[] = {
            {"tnomcliente", "Aero Lab"}, {"tmarcadrone", "Aero"}, {"tdiamin", "450"},
            {"tdiaeliche", "254"},       {"tneliche", "4"},       {"tbatttype", "LiPo"},
            {"tcapbattdrone", "5000"},   {"tbattc", "25"}};
        for (const auto& [name, text] : drone) {
            app.fields().setText(QLatin1String(name), QLatin1String(text));
        }
        // The battery choice is set by item index, not by text; the derived values expected later
        // were taken with index 3.
        app.fields().setItemIndex(QStringLiteral("nvbatt"), 3);
    }
    // The drone weighed, the power on, the test started.
    void weighAndStart() {
        // The watchdog tick and the waits give the head time to be found and to stream. They then
        // give the samples time to settle on the 1200 weight before it is captured.
        app.Timer3Timer();
        run(1500);
        head->model().setDroneWeight(1200);
        run(4000);
        // COUNTER is forced to 5 before the weight is captured; 5 is the value a streaming link
        // shows in the pty test.
        app.linkState().COUNTER = 5;
        app.zeroing().BcatturapesoClick();
        // Queued before startClick, so the question it asks finds its answer.
        prompts.yesNo.enqueue(true);  // power on
        app.testRun().startClick();
        ASSERT_TRUE(app.testRunning());
    }
    // Weigh, start, hover for some seconds, end, analyse.
    void hoverTest(int seconds) {
        weighAndStart();
        // A throttle of 0.612 for the hover; each simulated second is followed by one Timer1Timer
        // tick, as the program's own timer would give.
        head->model().setThrottle(0.612);
        for (int s = 0; s < seconds; ++s) {
            run(1000);
            app.testRun().Timer1Timer();
        }
        app.testRun().endtestClick();
        run(1000);
        // Analysis runs after the end, so DBMEASURES and the history hold their final values
        // before they are read.
        app.analysis().DataAnalysis();
    }
};

TEST_F(CertificateSimTest, ASavedTestLoadsBackWithItsHistoryAndDroneValues) {
    hoverTest(8);
    // The start derived the drone's values.
    EXPECT_EQ(app.fields().text(QStringLiteral("tvbattdrone")), QStringLiteral("17"));
    // Cells are read before the save and compared with the same cells after the load, so the check
    // does not rest on the exact figures the simulation gives.
    const int rows = app.grids()[QStringLiteral("Gstorico")].rows();
    ASSERT_GT(rows, 3);
    const QString maxThrust = app.grids()[QStringLiteral("DBMEASURES")].cell(3, 11);
    const QString secondRow = app.grids()[QStringLiteral("Gstorico")].cell(2, 2);

    prompts.inputs.enqueue(QStringLiteral("Hover1"));
    // saveToEnd answers the name prompt with Hover1. The file is then found at
    // certificati/Hover1.vmr, and Velmora.ini appears in the bench directory.
    EXPECT_EQ(fakes::saveToEnd(app, QLatin1Char('S')), cert::Certificates::SaveResult::Saved);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Velmora.ini"))));

    // New work empties the fields, so any value seen after the load can only come from the file.
    app.testRun().MenuNewWork();
    EXPECT_EQ(app.fields().text(QStringLiteral("tnomcliente")), QString());
    prompts.files.enqueue(dir.filePath(QStringLiteral("certificati/Hover1.vmr")));
    app.certificates().MenuItem11Click();
    // The load finishes in the background; finish() waits for it before any field is read.
    app.background().finish();
    EXPECT_EQ(app.fields().text(QStringLiteral("tnomcliente")), QStringLiteral("Aero Lab"));
    EXPECT_EQ(app.fields().text(QStringLiteral("tvbattdrone")), QStringLiteral("17"));
    EXPECT_EQ(app.grids()[QStringLiteral("Gstorico")].cell(11, 1), QStringLiteral("Start"));
    EXPECT_EQ(app.grids()[QStringLiteral("Gstorico")].cell(2, 2), secondRow);
    EXPECT_EQ(app.grids()[QStringLiteral("DBMEASURES")].cell(3, 11), maxThrust);
}

TEST_F(CertificateSimTest, NothingIsSavedWhileTheTestRuns) {
    weighAndStart();
    prompts.inputs.enqueue(QStringLiteral("Hover1"));
    EXPECT_EQ(app.certificates().SalvataggioProva(QLatin1Char('S')),
              cert::Certificates::SaveResult::Refused);
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("certificati"))).exists());
}

TEST_F(CertificateSimTest, TheComputedFieldsAreFilledAlikeAfterALoadAndAtTheNextStart) {
    hoverTest(3);
    // A reference, not a copy: the load refills this same grid, so the later checks read the
    // loaded values through it.
    const core::TextGrid& status = app.grids()[QStringLiteral("DBSTATUS")];
    const QString maxWeight = status.cell(1, 3);
    const QString maxPayload = status.cell(1, 4);
    ASSERT_FALSE(maxWeight.isEmpty());
    prompts.inputs.enqueue(QStringLiteral("Hover1"));
    ASSERT_EQ(fakes::saveToEnd(app, QLatin1Char('S')), cert::Certificates::SaveResult::Saved);

    prompts.files.enqueue(dir.filePath(QStringLiteral("certificati/Hover1.vmr")));
    app.certificates().MenuItem11Click();
    app.background().finish();
    EXPECT_EQ(status.cell(1, 3), maxWeight);
    EXPECT_EQ(status.cell(1, 4), maxPayload);

    // The next start loads the certificate saved last, and derives as a load does.
    fakes::ScriptedPrompts again;
    Orchestrator next(Services{
        clock, beeper, again, {}, [] { return QStringList(); }, dir.path(), QString(), false});
    // FormCreate loads the certificate saved last. The checks below show tvbattdrone,
    // tspuntobattdrone and DBSTATUS filled as they are after a manual load.
    next.FormCreate();
    next.background().finish();
    EXPECT_EQ(next.fields().text(QStringLiteral("tnomcliente")), QStringLiteral("Aero Lab"));
    EXPECT_EQ(next.fields().text(QStringLiteral("tvbattdrone")), QStringLiteral("17"));
    EXPECT_EQ(next.fields().text(QStringLiteral("tspuntobattdrone")), QStringLiteral("125"));
    EXPECT_FALSE(next.grids()[QStringLiteral("DBSTATUS")].cell(1, 3).isEmpty());
}

}  // namespace
}  // namespace velmora::app
