/*
 * Exercises LinkControls, the operator's actions on the head link, against a test port, scripted
 * prompts and a recording beeper. Each test starts with the port ready and COUNTER at 5, then
 * calls the handlers directly and checks the frames written to the port, the questions asked, the
 * tones and the fields and grids they set. Frames are queued, so most tests call pass() before
 * reading written(). The relay and power handlers also ask the operator and log a reason through
 * AddStorico.
 */
#include "appfixture.h"

namespace velmora::app {
namespace {

namespace names = link::names;

class LinkControlsTest : public AppFixture {
  protected:
    void SetUp() override {
        create();
        app.lingua(1);
        ASSERT_TRUE(app.linkState().PORTREADY);
        // COUNTER above zero is what TestConnesso treats as an answering head; without it the
        // handlers that check the connection would only show the not-connected notice.
        app.linkState().COUNTER = 5;
    }
    LinkControls& link() { return app.linkControls(); }
};

TEST_F(LinkControlsTest, ConnectedTestAsksNothingWhileAHeadAnswers) {
    app.linkState().COUNTER = 1;
    EXPECT_TRUE(link().TestConnesso());
    EXPECT_FALSE(app.waiting().isVisible());
    app.linkState().COUNTER = 0;
    EXPECT_FALSE(link().TestConnesso());
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Head not connected"));
    EXPECT_EQ(app.waiting().detail(), QStringLiteral("Not valid operation!"));
    // The notice holds for 3000 ms from the test clock's current tick.
    EXPECT_EQ(app.waiting().holdUntilMs() - clock.tickMs(), 3000);
}

TEST_F(LinkControlsTest, RelayOnNeedsTheOperatorsYes) {
    const quint32 before = app.fields().colour(names::kPowerPanel);
    // The yes/no questions consume the queued answers in order; false refuses to switch the relay
    // on.
    prompts.yesNo.enqueue(false);
    link().ReleBanco(true, true);
    pass(1000);
    // After a refusal no frame goes out and the power panel keeps its colour.
    EXPECT_TRUE(written().isEmpty());
    EXPECT_EQ(app.fields().colour(names::kPowerPanel), before);
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(prompts.questions.first().toStdString(),
              "Warning: drone supply | Switch the drone's supply on? In case of fault the "
              "propellers could move by themselves: stay at least 3 metres from the drone.");

    prompts.yesNo.enqueue(true);
    beeper.tones.clear();
    // With a yes the on command "[RA]" goes out, the panel turns ROSSO and a single {300, 300}
    // tone sounds.
    link().ReleBanco(true, true);
    pass(1000);
    EXPECT_EQ(written(), QStringList{QStringLiteral("[RA]")});
    EXPECT_EQ(app.fields().colour(names::kPowerPanel), app.bench().ROSSO);
    EXPECT_EQ(beeper.tones, (QList<fakes::Tone>{{300, 300}}));
}

TEST_F(LinkControlsTest, RelayOffNeverAsksAndTheTogglesFollowThePanelColour) {
    QStringList reasons;
    // Replacing the AddStorico hook captures the reason logged with each relay change.
    app.context().AddStorico = [&reasons](const QString& r) { reasons.append(r); };
    link().ReleBanco(false, true);
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_EQ(app.fields().colour(names::kPowerPanel), app.bench().VERDE);
    // The toggle reads the VERDE colour left by the call above, so it switches the relay on; it
    // asks no question.
    link().Button2Click();  // off -> on, without a question
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_TRUE(link().relayOn());
    link().MenuPowerClick();  // on -> off
    pass(2000);
    // The frames and the logged reasons keep the order of the three changes.
    EXPECT_EQ(written(), (QStringList{"[RD]", "[RA]", "[RD]"}));
    EXPECT_EQ(reasons, (QStringList{"PWR Off", "PWR ON", "PWR Off"}));
}

TEST_F(LinkControlsTest, PowerButtonDoesNothingWithoutAHead) {
    app.linkState().COUNTER = 0;
    // With COUNTER at 0 the power button neither asks nor sends.
    link().PowerClick();
    pass(1000);
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_TRUE(written().isEmpty());
}

TEST_F(LinkControlsTest, MenuCommandsSendTheirFrames) {
    link().Runmodo00();
    link().MenuItem46Click();
    link().MenuItem45Click();
    link().MenuItem47Click();
    link().MenuItem33Click();
    // MenuItem33 toggles: the first call sends "[DA]", the second "[DD]".
    link().MenuItem33Click();
    link().FirmwareClick();
    pass(3000);
    EXPECT_EQ(written(), (QStringList{"[I0]", "[I1]", "[I2]", "[I4]", "[DA]", "[DD]", "[V]"}));
    // Every written frame is traced, and nothing else reaches the trace.
    EXPECT_EQ(app.trace().lines(), written());
}

TEST_F(LinkControlsTest, TheLinkCheckBoxActsOnlyOnTheOperatorsChange) {
    app.fields().setChecked(names::kLinkCheck, false);
    // A false argument leaves the port as it is, even with the box unchecked.
    link().link1Change(false);
    EXPECT_TRUE(app.linkState().PORTREADY);

    link().link1Change(true);
    // With the box unchecked, the change and the click close the port and untick the close-link
    // menu item.
    link().LLINKClick(true);
    EXPECT_FALSE(app.linkState().PORTREADY);
    EXPECT_EQ(app.fields().text(names::kLinkPanel), QStringLiteral("Link stopped"));
    EXPECT_FALSE(app.fields().checked(names::kCloseLinkItem));

    app.fields().setChecked(names::kLinkCheck, true);
    link().link1Change(true);
    // Ticking the box again reopens the port, which sends "[SA]" once pass() lets it go out.
    link().LLINKClick(true);
    EXPECT_TRUE(app.linkState().PORTREADY);
    EXPECT_TRUE(app.fields().checked(names::kCloseLinkItem));
    pass(1000);
    EXPECT_EQ(written(), QStringList{QStringLiteral("[SA]")});
}

TEST_F(LinkControlsTest, StreamingToggleFlipsTheCheckBoxAndSends) {
    app.fields().setChecked(names::kLinkCheck, true);
    // Each call flips the check box and sends the matching frame: "[SD]" when unticked and "[SA]"
    // when ticked.
    link().MenuItem27Click();
    EXPECT_FALSE(app.fields().checked(names::kLinkCheck));
    link().MenuItem27Click();
    pass(1000);
    EXPECT_EQ(written(), (QStringList{"[SD]", "[SA]"}));
}

TEST_F(LinkControlsTest, CloseLinkUntichesAndCloses) {
    app.fields().setChecked(names::kLinkCheck, true);
    link().clinkClick();
    EXPECT_FALSE(app.linkState().PORTREADY);
    EXPECT_FALSE(app.fields().checked(names::kLinkCheck));
    EXPECT_EQ(app.fields().text(names::kStatusLink), QStringLiteral("Serial port closed"));
}

TEST_F(LinkControlsTest, LocalZeroingSetsOffsetsWithoutSending) {
    measure::BenchState& b = app.bench();
    b.OFFSETF1 = b.OFFSETF4 = b.VTARA = b.VCARICO = 12;
    b.NCORRENTE = 517.8;
    b.XG = 3.5;
    b.YG = -2;
    // Together the three zeroing actions change only the bench state, fields and grids; no frame
    // is written.
    link().ConnexClick();
    link().MenuItem7Click();
    link().MenuItem29Click();
    pass(1000);
    EXPECT_TRUE(written().isEmpty());
    EXPECT_EQ(b.OFFSETF1 + b.OFFSETF4 + b.VTARA + b.VCARICO, 0);
    EXPECT_EQ(app.grids()[QStringLiteral("DBMEASURES1")].cell(2, 2), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(b.OFFSETCORRENTE, 517.8);
    // 517.8 shows as 517, so the fraction is dropped, not rounded.
    EXPECT_EQ(app.fields().text(QStringLiteral("n7")), QStringLiteral("517"));
    EXPECT_EQ(app.grids()[QStringLiteral("ParamTesta")].cell(2, 12), QStringLiteral("517"));
    EXPECT_EQ(b.XXGOFFSET, 3.5);
    EXPECT_EQ(b.YYGOFFSET, -2);
}

TEST_F(LinkControlsTest, ChoosingTheSimulatedHeadKeepsItListed) {
    // The simulated port stays listed only when the selector names it and SerialChannelClick
    // confirms it; choosing any other port clears it.
    link().setSimulatedPort(QStringLiteral("Simulated head"));
    app.fields().setText(names::kPortSelector, QStringLiteral("Simulated head"));
    link().SerialChannelClick();
    EXPECT_EQ(app.serial().listedVirtualPort(), QStringLiteral("Simulated head"));
    app.fields().setText(names::kPortSelector, QStringLiteral("/dev/ttyUSB0"));
    link().SerialChannelClick();
    EXPECT_TRUE(app.serial().listedVirtualPort().isEmpty());
}

}  // namespace
}  // namespace velmora::app
