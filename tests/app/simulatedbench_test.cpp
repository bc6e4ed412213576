// The whole chain on the simulated head: frames in, the Home tab's values out.
#include "simfixture.h"

namespace velmora::app {
namespace {

using SimulatedBenchTest = SimulatedBench;

TEST_F(SimulatedBenchTest, AHoveringDroneShowsPlausibleThrustPowerAndIndex) {
    ASSERT_TRUE(app.linkState().PORTREADY);
    app.Timer3Timer();  // the watchdog asks who is there
    run(1000);
    ASSERT_TRUE(app.linkState().TESTALETTA);
    EXPECT_EQ(app.fields().selectedText(QStringLiteral("TipoTesta")), QStringLiteral("Ostrel 4K"));
    EXPECT_GT(b().MSTRAIN1, 0);

    // Zero the empty head: its own weight becomes the offsets.
    run(3000);
    b().OFFSETF1 = b().F1;
    b().OFFSETF2 = b().F2;
    b().OFFSETF3 = b().F3;
    run(2000);
    EXPECT_NEAR(b().VFORZA, 0, 15);

    // A 1200 g drone: its weight is captured, then it powers up and lifts.
    head->model().setDroneWeight(1200);
    run(3000);
    EXPECT_NEAR(b().VFORZA, 1200, 40);
    b().VPESO = b().VFORZA;
    app.linkControls().Button2Click();  // relay on, no question
    head->model().setThrottle(0.6);
    run(4000);
    EXPECT_TRUE(app.linkControls().relayOn());
    EXPECT_LT(b().SPINTA, -400);  // lift shows as negative thrust
    EXPECT_GT(b().POTENZA, 20);
    EXPECT_GT(b().INDICEVM, 20);
    EXPECT_LT(b().INDICEVM, 150);
    for (int row : {1, 2, 3, 10, 11, 12, 13}) {
        EXPECT_NE(live(row), QStringLiteral("---")) << row;
        EXPECT_FALSE(live(row).isEmpty()) << row;
    }
    EXPECT_EQ(app.fields().text(QStringLiteral("DisplaySpinta")), live(11));
    EXPECT_GT(app.linkState().SPEED + app.linkState().CSPEED, 0);
}

}  // namespace
}  // namespace velmora::app

namespace velmora::app {
namespace {

TEST_F(SimulatedBenchTest, TheStartUpZeroLeavesAnEmptyHeadReadingNoThrust) {
    for (int s = 0; s < 10; ++s) {
        app.Timer3Timer();
        run(1000);
    }
    ASSERT_TRUE(b().BANCOAZZERATO);
    EXPECT_NEAR(b().SPINTA, 0, 5);
    EXPECT_NEAR(b().VFORZA, 0, 5);

    // Lost, loaded meanwhile, and found again: the first frame reads the load
    // in full, without climbing to it from the old readings.
    head->setSilent(true);
    for (int tick = 0; tick < 5; ++tick) {
        app.Timer3Timer();
        run(100);
    }
    ASSERT_FALSE(app.linkState().PORTREADY);
    head->model().setPlacedLoad(200);
    head->setSilent(false);
    app.Timer3Timer();  // the search opens the port again
    ASSERT_TRUE(app.linkState().PORTREADY);
    int frames = 0;
    QObject::connect(&app.interpreter(), &FrameInterpreter::measured,
                     [&frames](QChar kind) { frames += kind == QLatin1Char('M'); });
    while (frames == 0) {
        run(50);
    }
    EXPECT_NEAR(b().VFORZA, 200, 10);
}

TEST_F(SimulatedBenchTest, NothingIsJudgedOnTheFramesBeforeTheStartUpZero) {
    // Frames stream from the start, but the head is asked who it is only on the
    // watchdog's first tick: until then the cells' readings are not even
    // calibrated, and the empty head would read as almost unloaded cells.
    const QString alarmTitle = measure::ValueChecks::alarmText(0);
    auto alarmLines = [this, &alarmTitle] {
        return app.logbookMemo().lines().filter(alarmTitle).size();
    };
    run(1500);
    ASSERT_FALSE(b().BANCOAZZERATO);
    EXPECT_EQ(alarmLines(), 0) << app.logbookMemo().lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(app.fields().visible(QStringLiteral("showerr")));
    EXPECT_EQ(beeper.tones.count(fakes::Tone{1000, 100}), 0);

    app.Timer3Timer();
    run(1500);
    ASSERT_TRUE(b().BANCOAZZERATO);
    EXPECT_EQ(alarmLines(), 0);
    EXPECT_FALSE(app.fields().visible(QStringLiteral("showerr")));

    // Once zeroed, the checks judge again: a load beyond the cells' limit alarms.
    head->model().setPlacedLoad(4 * b().MAXFORZACELLE);
    run(1500);
    EXPECT_TRUE(app.fields().visible(QStringLiteral("showerr")));
    EXPECT_EQ(alarmLines(), 1);
}

}  // namespace
}  // namespace velmora::app
