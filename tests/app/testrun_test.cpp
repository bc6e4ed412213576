/*
 * Exercises the test run: the seconds-to-text format, the checks before a start, the history's
 * rows and clock, pausing and ending, row deletion, the row limit and a new job during a test. The
 * fixture sets a captured weight and force of 1200, a link counter of 5, and the head's time
 * stamp, which it writes as hundredths into cell (1, 23) of StringGrid2. The history is the
 * Gstorico grid: row 0 is its header, column 0 is the time and column 11 is the reason for each
 * row. Tests that tick the clock stop Timer1 and call Timer1Timer by hand.
 */
#include "appfixture.h"

namespace velmora::app {
namespace {

// Below 60 s the time reads as seconds. From 60 s on it reads as minutes and seconds with no
// hours, so 7530 s is 125 min 30 s.
TEST(SecToTime, SecondsThenMinutesAndSeconds) {
    const std::pair<int, const char*> cases[] = {{0, "0 Sec"},    {45, "45 Sec"},  {59, "59 Sec"},
                                                 {60, "01:00"},   {65, "01:05"},   {600, "10:00"},
                                                 {3600, "60:00"}, {7530, "125:30"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(runs::SecToTime(seconds), QString::fromLatin1(text)) << seconds;
    }
}

class TestRunTest : public AppFixture {
  protected:
    void SetUp() override {
        create();
        app.lingua(1);
        app.linkState().COUNTER = 5;
        b().VPESO = 1200;
        b().VFORZA = 1200;
        stamp(5000);
    }
    // A started test runs Timer1, so it is stopped here to keep it from firing after the test.
    void TearDown() override { app.Timer1().stop(); }
    measure::BenchState& b() { return app.bench(); }
    runs::TestRun& run() { return app.testRun(); }
    core::TextGrid& history() { return app.grids()[QStringLiteral("Gstorico")]; }
    // The head's clock in hundredths of a second, as its environment frames carry it.
    void stamp(int hundredths) {
        app.grids()[QStringLiteral("StringGrid2")].setCell(1, 23, QString::number(hundredths));
    }
    // The reason column of every row after the header, in order.
    QStringList reasons() {
        QStringList out;
        for (int r = 1; r < history().rows(); ++r) {
            out.append(history().cell(11, r));
        }
        return out;
    }
};

TEST_F(TestRunTest, StartNeedsAWeighedDrone) {
    b().VPESO = 0;
    run().startClick();
    // The drone's values come first; this job has no drone data.
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Data of the drone missing!"));
    app.waiting().PannelloAttesaClick();
    EXPECT_EQ(app.waiting().title(),
              QStringLiteral("Before you begin, put the drone on the head, center it and "
                             "capture its weight"));
    EXPECT_EQ(app.waiting().detail(), QStringLiteral("Weight of drone = 0"));
    app.waiting().PannelloAttesaClick();
    // A weight is captured but the present force is 49, below the 50 g limit, so the start is
    // still refused.
    b().VPESO = 1200;
    b().VFORZA = 49;
    run().startClick();
    app.waiting().PannelloAttesaClick();
    EXPECT_EQ(app.waiting().detail(), QStringLiteral("Weight < 50 gr"));
    EXPECT_FALSE(app.testRunning());
    EXPECT_EQ(b().MODE, 0);
}

TEST_F(TestRunTest, AStartedTestHoldsOneRowAndTheClockRuns) {
    prompts.yesNo.enqueue(true);
    // A start sets FILTER to 1, whatever it held before.
    b().FILTER = 10;
    run().startClick();
    EXPECT_TRUE(app.testRunning());
    EXPECT_EQ(b().MODE, 1);
    EXPECT_EQ(b().FILTER, 1);
    EXPECT_EQ(reasons(), QStringList{QStringLiteral("Start")});  // "PWR ON" was overwritten
    EXPECT_EQ(history().cell(0, 1), QStringLiteral("0.00"));
    // With POTENZA at 100 and CORRENTE at 10000, one tick adds 100 × 1/3600 ≈ 0.027777 to ENERGIA
    // and 10000 × 1/3600 ≈ 2.7777 to CAPACITA.
    b().POTENZA = 100;
    b().CORRENTE = 10000;
    app.Timer1().stop();
    run().Timer1Timer();
    EXPECT_EQ(b().T, 1);
    EXPECT_NEAR(b().ENERGIA, 0.027777, 1e-6);
    EXPECT_NEAR(b().CAPACITA, 2.7777, 1e-4);
    EXPECT_EQ(app.fields().text(QStringLiteral("tempotest")), QStringLiteral("1 Sec"));
}

TEST_F(TestRunTest, PausedTimeDropsOutOfTheHistoryClock) {
    prompts.yesNo.enqueue(false);  // no power: the test goes on all the same
    run().startClick();
    // From the start stamp of 5000 to 8000 is 3000 hundredths, so the Pause row reads 30.00.
    stamp(8000);  // 30 s of head time
    run().endtest1Click();
    EXPECT_EQ(b().MODE, 2);
    EXPECT_FALSE(app.testRunning());
    EXPECT_EQ(app.fields().text(QStringLiteral("endtest1")), QStringLiteral("Resume"));
    // The 10 s spent paused do not count, so the Resume row reads 30.00, the same as the Pause
    // row.
    stamp(9000);  // 10 s later
    run().endtest1Click();
    EXPECT_EQ(b().MODE, 1);
    EXPECT_EQ(reasons(), (QStringList{"Start", "Pause", "Resume"}));
    EXPECT_EQ(history().cell(0, 2), QStringLiteral("30.00"));
    EXPECT_EQ(history().cell(0, 3), QStringLiteral("30.00"));
}

TEST_F(TestRunTest, TheHistoryClockCountsOnThroughTheHeadStampsWraps) {
    // A 25-minute test from 640 s on the head's clock: the 16-bit stamp wraps
    // twice while running and once during a pause; the head may also send the
    // upper half of its count as negative numbers.
    prompts.yesNo.enqueue(false);
    // The test starts at 640 s. second(s) sends (64000 + 100·s) mod 65536, so s = 20 gives 464. On
    // even seconds, a value of 32768 or more is sent less 65536, as a signed 16-bit count.
    stamp(64000);
    run().startClick();
    app.Timer1().stop();
    auto second = [this](int s) {
        const int hundredths = (64000 + s * 100) % 65536;
        stamp(s % 2 == 0 && hundredths >= 32768 ? hundredths - 65536 : hundredths);
        run().Timer1Timer();
    };
    for (int s = 1; s <= 600; ++s) {
        second(s);
        if (s % 100 == 0) {
            run().AddStorico(QStringLiteral("DTempo"));
        }
    }
    // The resume stamp is (64000 + 130000) mod 65536 = 62928. It comes after a 700 s pause that
    // the clock must leave out.
    run().endtest1Click();  // paused at 600 s, for 700 s: the stamp wraps unseen
    stamp((64000 + 1300 * 100) % 65536);
    run().endtest1Click();
    for (int s = 1301; s <= 2200; ++s) {
        second(s);
        if (s % 300 == 0) {
            run().AddStorico(QStringLiteral("DTempo"));
        }
    }
    run().endtestClick();
    QStringList times;
    for (int r = 1; r < history().rows(); ++r) {
        times.append(history().cell(0, r));
    }
    // The rows are: Start at 0; one every 100 s up to 600; Pause and Resume at 600; then, at s =
    // 1500, 1800 and 2100, run times of 600 + 200, 500 and 800; and two end rows at 600 + 900 =
    // 1500.
    EXPECT_EQ(times.join(QLatin1Char(' ')).toStdString(),
              "0.00 100.00 200.00 300.00 400.00 500.00 600.00 600.00 600.00 800.00 1100.00 "
              "1400.00 1500.00 1500.00")
        << reasons().join(QLatin1Char(' ')).toStdString();
}

TEST_F(TestRunTest, EndSwitchesTheDroneOffAndAStartBeginsANewHistory) {
    prompts.yesNo.enqueue(true);
    run().startClick();
    run().endtestClick();
    EXPECT_EQ(b().MODE, 0);
    EXPECT_FALSE(app.testRunning());
    EXPECT_EQ(reasons(), (QStringList{"Start", "PWR Off", "End"}));
    // After 3000 ms, the commands written to the head are checked in order.
    pass(3000);
    EXPECT_EQ(written(), (QStringList{"[RA]", "[RD]", "[I0]"}));
    prompts.yesNo.enqueue(true);
    run().startClick();
    EXPECT_EQ(reasons(), QStringList{QStringLiteral("Start")});
}

TEST_F(TestRunTest, DeletingARowShiftsTheRestUp) {
    for (const char* reason : {"a", "b", "c", "d", "e"}) {
        run().AddStorico(QLatin1String(reason));
    }
    // Deleting row 3 moves rows 4 and 5 up one place. The row count stays five, so the last row
    // keeps its old reason, and deleting that last row changes nothing that is shown.
    run().cancellariga1(3);
    EXPECT_EQ(reasons(), (QStringList{"a", "b", "d", "e", "e"}));
    run().cancellariga1(5);
    EXPECT_EQ(reasons(), (QStringList{"a", "b", "d", "e", "e"}));
}

TEST_F(TestRunTest, AFullHistoryRefusesRowsAndSaysSoOnce) {
    prompts.yesNo.enqueue(true);
    run().startClick();
    QStringList notices;
    QObject::connect(&app.waiting(), &WaitingPanel::changed, [&] {
        if (app.waiting().isVisible()) {
            notices.append(app.waiting().title());
        }
    });
    // Filled directly to its limit.
    const int full = runs::TestRun::kMaxRows;
    ASSERT_EQ(full, 65535);
    history().setRows(full + 1);
    history().setCell(11, full, QStringLiteral("last"));
    b().PUNTATORESTORICO = full;
    const int logLines = app.logbookMemo().lines().size();

    // Both rows are refused, and so are the rows the end would add. Even so, the notice and the
    // logbook line each appear only once.
    run().AddStorico(QStringLiteral("Dforza"));
    run().AddStorico(QStringLiteral("DTempo"));
    run().endtestClick();
    while (!app.waiting().idle()) {
        app.waiting().PannelloAttesaClick();
    }
    EXPECT_EQ(history().rows(), full + 1);
    EXPECT_EQ(b().PUNTATORESTORICO, full);
    EXPECT_EQ(history().cell(0, 0), QStringLiteral("Time"));
    EXPECT_EQ(history().cell(11, 1), QStringLiteral("Start"));
    EXPECT_EQ(history().cell(11, full), QStringLiteral("last"));
    EXPECT_EQ(notices.count(QStringLiteral("History table full")), 1);
    const QStringList logged = app.logbookMemo().lines().mid(logLines);
    EXPECT_EQ(logged.filter(QStringLiteral("  Tabella storico piena: 65535 righe")).size(), 1);
    EXPECT_EQ(b().MODE, 0);  // the test ended as asked

    // The next test begins an empty history.
    prompts.yesNo.enqueue(true);
    // The new start clears the history and raises no second notice.
    run().startClick();
    EXPECT_EQ(reasons(), QStringList{QStringLiteral("Start")});
    EXPECT_EQ(notices.count(QStringLiteral("History table full")), 1);
}

TEST_F(TestRunTest, ANewJobDuringATestEmptiesTheHistoryButKeepsTheClock) {
    prompts.yesNo.enqueue(true);
    run().startClick();
    app.fields().setText(QStringLiteral("tnomcliente"), QStringLiteral("ACME"));
    // A new job empties the history down to its header and clears the job's fields. The running
    // test, its clock and the captured weight VPESO carry on.
    run().MenuNewWork();
    EXPECT_EQ(history().rows(), 1);
    EXPECT_EQ(b().PUNTATORESTORICO, 0);
    EXPECT_TRUE(app.testRunning());
    EXPECT_TRUE(app.fields().text(QStringLiteral("tnomcliente")).isEmpty());
    EXPECT_EQ(b().VPESO, 1200);
}

}  // namespace
}  // namespace velmora::app
