// A whole test on the simulated head: weigh, start, hover, pause, resume,
// end, analyse.
#include <QDir>

#include "files/tablefile.h"
#include "link/conversions.h"
#include "simfixture.h"

namespace velmora::app {
namespace {

class TestRunSimTest : public SimulatedBench {
  protected:
    void SetUp() override {
        app.lingua(1);
        app.fields().setText(QStringLiteral("TollHovering"), QStringLiteral("80"));
    }
};

TEST_F(TestRunSimTest, StartHoverPauseResumeEndAndAnalyse) {
    app.Timer3Timer();
    run(1500);
    ASSERT_TRUE(app.bench().BANCOAZZERATO);
    head->model().setDroneWeight(1200);
    run(4000);
    app.linkState().COUNTER = 5;
    app.zeroing().BcatturapesoClick();  // the drone's weight
    ASSERT_GT(app.bench().VPESO, 1100);

    prompts.yesNo.enqueue(true);  // power on
    app.testRun().startClick();
    ASSERT_TRUE(app.testRunning());
    // The drone lifts until it carries its own weight.
    head->model().setThrottle(0.612);
    for (int s = 0; s < 20; ++s) {
        run(1000);
        app.testRun().Timer1Timer();
    }
    app.testRun().endtest1Click();
    EXPECT_EQ(app.bench().MODE, 2);
    run(3000);
    app.testRun().endtest1Click();
    for (int s = 0; s < 10; ++s) {
        run(1000);
        app.testRun().Timer1Timer();
    }
    app.testRun().endtestClick();
    run(1000);
    EXPECT_EQ(app.bench().MODE, 0);
    EXPECT_FALSE(app.linkControls().relayOn());

    const core::TextGrid& history = app.grids()[QStringLiteral("Gstorico")];
    ASSERT_GT(app.bench().PUNTATORESTORICO, 5);
    EXPECT_EQ(history.cell(11, 1), QStringLiteral("Start"));
    EXPECT_EQ(history.cell(11, app.bench().PUNTATORESTORICO), QStringLiteral("End"));
    EXPECT_EQ(app.bench().T, 30);
    // The history's clock is the head's: 30 s of running, the pause left out.
    const double lasted = link::TXTTOFLOAT(history.cell(0, app.bench().PUNTATORESTORICO)).value;
    EXPECT_NEAR(lasted, 30, 0.5);

    const int hovering = app.analysis().DataAnalysis();
    EXPECT_GT(hovering, 0);
    EXPECT_GT(app.bench().ENERGIA, 0);
    EXPECT_NE(app.fields().text(QStringLiteral("tivms")), QStringLiteral("---"));
    const double index = link::TXTTOFLOAT(app.fields().text(QStringLiteral("tivms"))).value;
    EXPECT_GT(index, 10);
    EXPECT_LT(index, 150);

    // Saved as a table file and read back, the history gives the same figures.
    const QString table = QDir(app.bench().CURRENTDIR).filePath(QStringLiteral("test.vmt"));
    prompts.files.enqueue(table);
    app.SaveTableClick();
    app.background().finish();
    const QString shown = app.fields().text(QStringLiteral("tivms"));
    app.grids()[QStringLiteral("Gstorico")].setRows(1);
    quint16 rows = 0;
    ASSERT_TRUE(files::LeggiTabella(table, app.grids()[QStringLiteral("Gstorico")], rows));
    app.bench().PUNTATORESTORICO = rows;
    app.analysis().DataAnalysis();
    EXPECT_EQ(app.fields().text(QStringLiteral("tivms")), shown);
}

}  // namespace
}  // namespace velmora::app
