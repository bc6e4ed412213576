// The safety cut-off on the simulated head: a limit passed while the relay is
// on cuts the drone's supply by itself; the operator's STOP does the same.
#include "measure/cutoff.h"
#include "simfixture.h"

namespace velmora::app {
namespace {

namespace controls = measure::cutoffcontrols;

// Puts the simulated bench into English, zeroes it, loads a 1500 g drone and captures its weight.
// It then records every command the sender sends, every trip, and whether the head's relay was on
// when the trip was signalled.
class SafetyCutOffTest : public SimulatedBench {
  protected:
    void SetUp() override {
        // One watchdog tick followed by 1.5 s gives the start-up zero. The further 3 s lets the
        // drone's weight settle before it is captured.
        app.lingua(1);
        app.Timer3Timer();
        run(1500);
        ASSERT_TRUE(b().BANCOAZZERATO);
        head->model().setDroneWeight(1500);
        run(3000);
        app.linkState().COUNTER = 5;
        app.zeroing().BcatturapesoClick();  // the drone's weight
        QObject::connect(&app.sender(), &link::CommandSender::sent,
                         [this](const QString& command) { sent.append(command); });
        QObject::connect(&app.safety(), &SafetyCutOff::cutOff,
                         [this](const measure::CutOffTrip& trip) {
                             trips.append(trip);
                             // "[RD]" is on the line before anyone hears of the cut-off.
                             relayWhenTold.append(head->model().relayOn());
                         });
    }
    // A current limit of 5 A in the thresholds, its cut-off ticked, and the
    // master switch as given; applied with "Confirm".
    void currentLimit(bool masterSwitch) {
        core::TextGrid& thresholds = app.grids()[QStringLiteral("ALLARMPAR")];
        // The threshold is kept in thousandths, so 5000 is the 5 A limit that the logbook later
        // shows as "maximum 5.00 A".
        thresholds.setCell(3, 2, QStringLiteral("5000"));
        thresholds.setCell(controls::kColumn, 2, QStringLiteral("1"));
        app.fields().setChecked(controls::kSwitch, masterSwitch);
        // This count comes back as the trip's frames.
        app.fields().setText(controls::kFrames, QStringLiteral("3"));
        app.settings().KConfirmClick();
    }
    void startTestWithPowerOn() {
        // Queues the yes for the supply question asked at the test's start.
        prompts.yesNo.enqueue(true);
        app.testRun().startClick();
        run(1000);
        ASSERT_TRUE(app.testRunning());
        ASSERT_TRUE(head->model().relayOn());
    }
    // Runs in steps of 50 ms until the head's relay is off, at most `ms`.
    int runUntilRelayOff(int ms) {
        int t = 0;
        for (; t < ms && head->model().relayOn(); t += 50) {
            run(50);
        }
        return t;
    }
    QStringList historyReasons() {
        QStringList reasons;
        const core::TextGrid& history = app.grids()[QStringLiteral("Gstorico")];
        // Row 0 holds the headings, so the reasons are taken from column 11 of rows 1 to
        // PUNTATORESTORICO.
        for (int row = 1; row <= app.bench().PUNTATORESTORICO; ++row) {
            reasons.append(history.cell(11, row));
        }
        return reasons;
    }
    // Every notice queued so far, shown one after the other.
    QStringList noticesShown() {
        // Each click shows the next queued notice, and the fixture's changed handler appends its
        // title to notices.
        while (!app.waiting().idle()) {
            app.waiting().PannelloAttesaClick();
        }
        return notices;
    }
    QStringList logbook() { return app.logbookMemo().lines(); }

    QStringList sent;
    QList<measure::CutOffTrip> trips;
    QList<bool> relayWhenTold;
};

// At 0.9 throttle the current passes 5 A. There is exactly one trip, over 3 frames, and the relay
// is already off when it is signalled. The reason is "Cut-off: current", not "PWR Off". The safety
// holds with a banner while the test keeps running.
TEST_F(SafetyCutOffTest, ACurrentBeyondItsLimitCutsTheSupplyAndTheTestGoesOn) {
    currentLimit(true);
    startTestWithPowerOn();
    head->model().setThrottle(0.9);
    EXPECT_LT(runUntilRelayOff(5000), 5000);

    ASSERT_EQ(trips.size(), 1);
    EXPECT_EQ(trips[0].limit.measure, measure::Watched::Current);
    EXPECT_GT(trips[0].value, 5.0);
    EXPECT_EQ(trips[0].frames, 3);
    EXPECT_EQ(relayWhenTold, QList<bool>{false});
    EXPECT_TRUE(historyReasons().contains(QStringLiteral("Cut-off: current")));
    EXPECT_FALSE(historyReasons().contains(QStringLiteral("PWR Off")));
    const QStringList cutLines = logbook().filter(QStringLiteral("Cut-off: current"));
    ASSERT_EQ(cutLines.size(), 1);
    EXPECT_TRUE(cutLines[0].contains(QStringLiteral("maximum 5.00 A, 3 frames")))
        << cutLines[0].toStdString();
    EXPECT_TRUE(app.safety().holding());
    EXPECT_TRUE(app.safety().bannerText().contains(QStringLiteral("limit 5.00 A")));
    EXPECT_FALSE(app.linkControls().relayOn());
    EXPECT_TRUE(app.testRunning());  // the operator ends it

    run(1000);
    // The current is also kept in thousandths: under 300 is below 0.3 A.
    EXPECT_LT(std::abs(b().CORRENTE), 300);  // the drone's current has gone
    EXPECT_EQ(trips.size(), 1);
}

// While the safety holds, a power request sends no [RA] and asks nothing beyond the start's
// question. After acknowledge() the same request sends [RA], and the still-high throttle trips
// again.
TEST_F(SafetyCutOffTest, TheSupplyStaysOffUntilAcknowledgedAndIsCutAgainIfStillBeyond) {
    currentLimit(true);
    startTestWithPowerOn();
    head->model().setThrottle(0.9);
    runUntilRelayOff(5000);
    ASSERT_EQ(trips.size(), 1);

    sent.clear();
    prompts.yesNo.enqueue(true);
    app.linkControls().MenuPowerClick();
    run(1000);
    EXPECT_FALSE(sent.contains(QStringLiteral("[RA]")));
    EXPECT_TRUE(prompts.questions.filter(QStringLiteral("Warning: drone supply")).size() == 1)
        << "only the test's start asked";
    EXPECT_TRUE(noticesShown().contains(QStringLiteral("Drone supply cut off")));

    app.safety().acknowledge();
    EXPECT_FALSE(app.safety().holding());
    EXPECT_TRUE(logbook().last().endsWith(QStringLiteral("Cut-off acknowledged")));
    prompts.yesNo.enqueue(true);
    app.linkControls().MenuPowerClick();
    run(400);
    ASSERT_TRUE(sent.contains(QStringLiteral("[RA]")));
    EXPECT_LT(runUntilRelayOff(5000), 5000);
    EXPECT_EQ(trips.size(), 2);
}

// With the master switch off, 5 s at 0.9 throttle leave the relay on above 5 A, with no trip, no
// hold and no logbook line.
TEST_F(SafetyCutOffTest, WithTheMasterSwitchOffNothingIsCut) {
    currentLimit(false);
    startTestWithPowerOn();
    head->model().setThrottle(0.9);
    run(5000);
    EXPECT_TRUE(head->model().relayOn());
    EXPECT_GT(b().CORRENTE, 5000);
    EXPECT_TRUE(trips.isEmpty());
    EXPECT_FALSE(app.safety().holding());
    EXPECT_TRUE(logbook().filter(QStringLiteral("Cut-off:")).isEmpty());
}

// Without a configuration, the settings equal their defaults, nothing is watched and the frames
// field reads "3". Confirm then shows and logs nothing about cut-off.
TEST_F(SafetyCutOffTest, AStartWithoutAConfigurationHasEveryCutOffOff) {
    EXPECT_EQ(app.safety().settings(), SafetyCutOff::Settings{});
    EXPECT_TRUE(app.safety().watch().limits().isEmpty());
    EXPECT_EQ(app.fields().text(controls::kFrames), QStringLiteral("3"));
    app.settings().KConfirmClick();
    EXPECT_FALSE(noticesShown().contains(QStringLiteral("Cut-off")));
    EXPECT_TRUE(logbook().filter(QStringLiteral("Cut-off")).isEmpty());
}

// Confirm during a test shows "Test running" and puts the switch and the ticked column back as
// held, so the limit still cuts. Once the test is ended, the same change is applied.
TEST_F(SafetyCutOffTest, TheSettingsCannotChangeWhileATestRuns) {
    currentLimit(true);
    startTestWithPowerOn();
    app.fields().setChecked(controls::kSwitch, false);
    app.grids()[QStringLiteral("ALLARMPAR")].setCell(controls::kColumn, 2, QString());
    app.settings().KConfirmClick();
    EXPECT_TRUE(noticesShown().contains(QStringLiteral("Test running")));
    EXPECT_TRUE(app.safety().settings().on);
    EXPECT_TRUE(app.fields().checked(controls::kSwitch));  // back as it holds
    EXPECT_EQ(app.grids()[QStringLiteral("ALLARMPAR")].cell(controls::kColumn, 2),
              QStringLiteral("1"));
    head->model().setThrottle(0.9);
    EXPECT_LT(runUntilRelayOff(5000), 5000);

    app.testRun().endtestClick();
    app.fields().setChecked(controls::kSwitch, false);
    app.settings().KConfirmClick();
    EXPECT_FALSE(app.safety().settings().on);
}

// No limit is set: emergencyStop() turns the relay off before any time passes. Over the next 200
// ms [RD] is the only command sent, and the test keeps running under the hold.
TEST_F(SafetyCutOffTest, TheEmergencyStopCutsAtOnceWithoutAnyLimit) {
    startTestWithPowerOn();
    head->model().setThrottle(0.5);
    run(1000);
    sent.clear();
    app.safety().emergencyStop();
    EXPECT_FALSE(head->model().relayOn());  // written at once, not queued
    run(200);
    EXPECT_EQ(sent, QStringList{QStringLiteral("[RD]")});
    EXPECT_TRUE(historyReasons().contains(QStringLiteral("Cut-off: STOP")));
    EXPECT_TRUE(logbook().last().endsWith(QStringLiteral("Cut-off: STOP, emergency stop")));
    EXPECT_TRUE(app.safety().holding());
    EXPECT_TRUE(app.testRunning());
}

}  // namespace
}  // namespace velmora::app
