/*
 * Tests the link watchdog that Timer3Timer runs. It asks a head for its identity with "[V]" until
 * TESTALETTA is set, closes the port when no data arrives and searches again on a slower interval.
 * It also reports a missing head, a vanished adapter and a link switched off. data() feeds a valid
 * environment frame that Timer2Timer parses, and Timer4Timer turns the frame count into frames per
 * second.
 */
#include "appfixture.h"

namespace velmora::app {
namespace {

namespace names = link::names;

class LinkWatchdogTest : public AppFixture {
  protected:
    void SetUp() override {
        create();
        app.lingua(1);
        app.fields().setChecked(names::kLinkCheck, true);
    }
    void tick() {
        app.Timer3Timer();
        pass(400);  // lets a queued command go out
    }
    // A good environment frame (a bench on 12 V): seven values and their sum.
    void data() {
        // The last field, 13380, is the sum 1 + 45 + 21 + 1013 + 12000 + 300 + 0, so the frame
        // passes its check.
        port()->incoming += "[A1\t45\t21\t1013\t12000\t300\t0\t13380]";
        app.Timer2Timer();
    }
};

TEST_F(LinkWatchdogTest, AsksANewHeadForItsIdentityUntilItAnswers) {
    app.linkState().COUNTER = 5;
    tick();
    EXPECT_EQ(written(), QStringList{QStringLiteral("[V]")});
    // While asking for the identity, the watchdog ticks every 2000 ms.
    EXPECT_EQ(app.Timer3().interval(), 2000);
    data();  // COUNTER back to 5, still no identity
    tick();
    EXPECT_EQ(written().size(), 2);
    app.linkState().TESTALETTA = true;
    // Once TESTALETTA is set, the next tick sends no further request.
    data();
    tick();
    EXPECT_EQ(written().size(), 2);
}

TEST_F(LinkWatchdogTest, ASilentHeadIsLostOnTheFifthTickAndSearchedAgain) {
    app.linkState().COUNTER = 5;
    app.linkState().TESTALETTA = true;
    // Starting from COUNTER 5 with no data, the port stays ready through four ticks.
    for (int i = 0; i < 4; ++i) {
        tick();
        EXPECT_TRUE(app.linkState().PORTREADY) << i;
    }
    beeper.tones.clear();
    tick();
    EXPECT_FALSE(app.linkState().PORTREADY);
    // The first tone after closing is {300, 600}.
    EXPECT_EQ(beeper.tones.first(), (fakes::Tone{300, 600}));
    EXPECT_EQ(app.fields().text(names::kStatusInfo), QStringLiteral("Closing the serial port!"));
    EXPECT_EQ(app.fields().text(names::kStatusLink),
              QStringLiteral("Measure head cable disconnected"));
    // The next tick searches every 8 s and opens the port again; the head
    // already told who it is, so no identity request follows.
    tick();
    EXPECT_EQ(app.Timer3().interval(), 8000);
    EXPECT_TRUE(app.linkState().PORTREADY);
    // Reopening restores COUNTER to 5.
    EXPECT_EQ(app.linkState().COUNTER, 5);
    tick();
    EXPECT_TRUE(written().isEmpty());
    EXPECT_TRUE(app.linkState().TESTALETTA);
}

TEST_F(LinkWatchdogTest, NoHeadAndNoPortShowsNotFound) {
    app.serial().OpenPort(QString());
    app.linkState().COUNTER = 1;
    app.linkState().TESTALETTA = true;
    // A value in the live grid, so that its clearing can be seen.
    app.grids()[QStringLiteral("DBMEASURES")].setCell(1, 3, QStringLiteral("12.0"));
    tick();
    EXPECT_FALSE(app.linkState().TESTALETTA);
    EXPECT_EQ(app.fields().text(names::kStatusLink), QStringLiteral("Velmora not found!"));
    EXPECT_EQ(app.fields().text(names::kLinkPanel), QStringLiteral("CONNECT"));
    EXPECT_EQ(app.grids()[QStringLiteral("DBMEASURES")].cell(1, 3), QString());
    EXPECT_FALSE(app.fields().visible(names::kHeadGroup));
}

TEST_F(LinkWatchdogTest, AnAdapterThatVanishedFromTheListIsReleased) {
    app.linkState().COUNTER = 1;
    // Emptying the test's port list makes the open adapter disappear on the next tick.
    ports.clear();
    tick();
    EXPECT_FALSE(app.linkState().PORTREADY);
    EXPECT_EQ(app.fields().text(names::kStatusLink), QStringLiteral("Interface disconnected"));
}

TEST_F(LinkWatchdogTest, ALinkSwitchedOffIsReported) {
    app.fields().setChecked(names::kLinkCheck, false);
    app.linkState().COUNTER = 3;
    tick();
    // With the link box unticked, the tick leaves COUNTER as it is.
    EXPECT_EQ(app.linkState().COUNTER, 3);
    EXPECT_EQ(app.fields().text(names::kStatusLink), QStringLiteral("LINK BREAKED"));
}

TEST_F(LinkWatchdogTest, TheClockCountsFramesPerSecond) {
    app.linkState().SPEED = 7;
    app.Timer4Timer();
    // SPEED counts the frames since the last clock tick; Timer4Timer moves it to CSPEED and
    // restarts it from 0.
    EXPECT_EQ(app.linkState().CSPEED, 7);
    EXPECT_EQ(app.linkState().SPEED, 0);
    EXPECT_EQ(app.fields().text(QStringLiteral("edit1")), QStringLiteral("1"));
    EXPECT_FALSE(app.fields().text(QStringLiteral("tmisora1")).isEmpty());
}

}  // namespace
}  // namespace velmora::app
