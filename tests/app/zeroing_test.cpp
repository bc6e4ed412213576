/*
 * Covers zeroing the load cells on the simulated head. This includes the automatic zero once the
 * head's parameters are known, the zero button, zeroing with a known drone weight, and capturing,
 * entering or clearing the drone's weight. It also covers the recovery factor and the level
 * command. After a confirmed zero each offset OFFSETF1 to OFFSETF4 holds the present reading F1 to
 * F4, and VPESO holds the drone weight in grams. Notices, prompts, the beeper and the trace are
 * the fixture's fakes, and run() advances the simulated head and its frames.
 */
#include "core/numberformat.h"
#include "link/conversions.h"
#include "measure/computations.h"
#include "simfixture.h"

namespace velmora::app {
namespace {

class ZeroingTest : public SimulatedBench {
  protected:
    void SetUp() override { app.lingua(1); }
    measure::BenchState& b() { return app.bench(); }
    calib::Zeroing& zeroing() { return app.zeroing(); }
};

TEST_F(ZeroingTest, TheBenchZeroesItselfOnceWhenTheHeadHasToldItsParameters) {
    run(2000);  // frames without the head's memory: nothing is zeroed
    EXPECT_FALSE(b().BANCOAZZERATO);
    // After Timer3Timer the bench is zeroed within 1000 ms, and ParamTesta cell (2, 12) appears in
    // the n7 field.
    app.Timer3Timer();
    run(1000);
    ASSERT_TRUE(b().BANCOAZZERATO);
    EXPECT_GT(b().OFFSETF1, 0);  // the head's own weight on cell 1
    EXPECT_EQ(app.grids()[QStringLiteral("ParamTesta")].cell(2, 12),
              app.fields().text(QStringLiteral("n7")));
    run(1000);
    EXPECT_NEAR(b().VFORZA, 0, 50);
    // The zero is done only once, so an offset set by hand survives later frames.
    b().OFFSETF1 = 1;
    run(2000);
    EXPECT_EQ(b().OFFSETF1, 1);  // later frames leave the offsets alone
}

TEST_F(ZeroingTest, TheZeroButtonAsksAndRefusesDuringATest) {
    app.Timer3Timer();
    run(1000);
    b().OFFSETF2 = 7;
    // While Timer1 is running a test is in progress, so the zero is refused with a notice and no
    // question is asked.
    app.Timer1().start();
    zeroing().endtest2Click();
    EXPECT_TRUE(prompts.questions.isEmpty());
    run(4000);  // the notice waits for the one before it
    EXPECT_EQ(b().OFFSETF2, 7);
    EXPECT_TRUE(notices.contains(QStringLiteral("Zeroing not possible during the test")));
    app.Timer1().stop();
    prompts.yesNo.enqueue(false);
    zeroing().endtest2Click();
    EXPECT_EQ(prompts.questions.value(0).toStdString(),
              "Zeroing | Remove the drone from the head of measure. Zero the measures now?");
    EXPECT_EQ(b().OFFSETF2, 7);
    b().VPESO = 500;
    prompts.yesNo.enqueue(true);
    zeroing().endtest2Click();
    // Once confirmed, the zero takes the present F2 as its offset, clears VPESO and plays a
    // 1000/600 tone.
    EXPECT_EQ(b().OFFSETF2, b().F2);
    EXPECT_EQ(b().VPESO, 0);
    EXPECT_TRUE(beeper.tones.contains(fakes::Tone{1000, 600}));
}

TEST_F(ZeroingTest, ZeroWithTheDroneOnTheHead) {
    b().F1 = b().F2 = b().F3 = b().F4 = 0;
    app.fields().setChecked(QStringLiteral("F4en"), true);
    prompts.inputs.enqueue(QStringLiteral("1000"));
    zeroing().AzzeraconpesoClick();
    EXPECT_NEAR(b().OFFSETF4, 366.30, 0.01);
    EXPECT_NEAR(b().OFFSETF1, -211.23, 0.01);
    EXPECT_EQ(b().VPESO, 1000);
    EXPECT_EQ(app.fields().text(QStringLiteral("tpesodrone")), QStringLiteral("1000"));

    app.fields().setChecked(QStringLiteral("F4en"), false);
    b().OFFSETF1 = b().OFFSETF2 = b().OFFSETF3 = 100;
    b().RECERRORE = 1.25;
    b().F4 = 9;
    prompts.inputs.enqueue(QStringLiteral("750"));
    zeroing().AzzeraconpesoClick();
    // With F4 disabled, the weight is shared over three cells and divided by RECERRORE: 750 / 3 =
    // 250, and 250 / 1.25 = 200. So OFFSETF1 goes from 100 to −100, and F4 and its offset are
    // cleared.
    EXPECT_DOUBLE_EQ(b().OFFSETF1, 100 - 750 / 3.0 / 1.25);
    EXPECT_EQ(b().OFFSETF4, 0);
    EXPECT_EQ(b().F4, 0);
}

TEST_F(ZeroingTest, CaptureClearAndWeightByHand) {
    app.linkState().COUNTER = 5;
    b().VFORZA = 1234.4;
    zeroing().BcatturapesoClick();
    EXPECT_EQ(b().VPESO, 1234.4);
    // The field rounds the captured 1234.4 to whole grams.
    EXPECT_EQ(app.fields().text(QStringLiteral("tpesodrone")), QStringLiteral("1234"));
    prompts.inputs.enqueue(QStringLiteral("900"));
    zeroing().MenuItem28Click();
    EXPECT_EQ(b().VPESO, 900);
    // A weight entered by hand sets VPESO but leaves the text shown in the field unchanged.
    EXPECT_EQ(app.fields().text(QStringLiteral("tpesodrone")), QStringLiteral("1234"));
    zeroing().BazzerapesoClick();
    EXPECT_EQ(b().VPESO, 0);
    b().VCARICO = -300;
    zeroing().Bazzerapeso1Click();
    EXPECT_EQ(b().VCARICO, 0);
    EXPECT_EQ(app.fields().text(QStringLiteral("tpayload")), QStringLiteral("0"));

    // With COUNTER at 0 the capture is refused and VPESO stays 0.
    app.linkState().COUNTER = 0;  // no head: nothing but the notice
    b().VFORZA = 10;
    zeroing().BcatturapesoClick();
    EXPECT_EQ(b().VPESO, 0);
}

TEST_F(ZeroingTest, RecoveryFactorFromAKnownWeight) {
    // 980 g on the head, as "Peso sulla testa" shows it in grams.
    b().F1 = 400 + 50;
    b().F2 = 300 + 60;
    b().F3 = 280 + 70;
    b().OFFSETF1 = 50;
    b().OFFSETF2 = 60;
    b().OFFSETF3 = 70;
    // F minus its offset on each cell gives 400 + 300 + 280 = 980 on the head.
    measure::CalcolaFxyz(b(), 1);
    zeroing().SpeedButton5Click();
    EXPECT_TRUE(app.fields().visible(QStringLiteral("disrecerrori")));
    zeroing().SpeedButton4Click();
    // The grid keeps the factor in thousandths, as 1020, and the field shows it as 1.020.
    EXPECT_EQ(app.grids()[QStringLiteral("ParamTesta")].cell(2, 19), QStringLiteral("1020"));
    EXPECT_EQ(app.fields().text(QStringLiteral("tRecupero")), QStringLiteral("1.020"));
    EXPECT_FALSE(app.fields().visible(QStringLiteral("disrecerrori")));
}

TEST_F(ZeroingTest, RecoveryFactorFromThePresentWeightWhateverTheUnitAndTab) {
    app.Timer3Timer();
    run(2000);  // zeroed on the empty head
    ASSERT_TRUE(b().BANCOAZZERATO);
    app.fields().setText(QStringLiteral("sfilter"), QStringLiteral("1"));
    app.settings().SetConfig();
    app.fields().setText(QStringLiteral("LabeledEdit1"), QStringLiteral("1500"));
    const struct {
        double grams;
        int forceUnit;  // grF, kgF
        const char* page;
    } cases[] = {
        {980, 1, "TabSheet2"},  // "Peso sulla testa" on show, in kgF
        {750, 0, "TabHome"},    // away from the ADC tab: its text is stale
    };
    // In each case the factor must equal the reference 1500 divided by the grams the ADC tab would
    // show, for example 1500 / 980 ≈ 1.531. This holds whatever unit or page is active when the
    // factor is computed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        app.fields().setItemIndex(QStringLiteral("scumf"), c.forceUnit);
        app.fields().setText(QStringLiteral("PageControl1"), QLatin1String(c.page));
        head->model().setPlacedLoad(c.grams);
        run(1000);
        zeroing().SpeedButton4Click();
        const double factor =
            link::TXTTOFLOAT(app.fields().text(QStringLiteral("tRecupero"))).value;
        // The weight as the ADC tab shows it in grams, at the same load.
        app.fields().setItemIndex(QStringLiteral("scumf"), 0);
        app.fields().setText(QStringLiteral("PageControl1"), QStringLiteral("TabSheet2"));
        run(200);
        const double shown =
            link::TXTTOFLOAT(app.fields().text(QStringLiteral("tpesocrudo"))).value;
        ASSERT_NEAR(shown, c.grams, 0.05 * c.grams);
        EXPECT_NEAR(factor, 1500 / shown, 0.005);
    }
}

TEST_F(ZeroingTest, TheWeightPromptsArePrefilledInGrams) {
    app.fields().setItemIndex(QStringLiteral("scumpe"), 1);  // kg
    b().VPESO = 1234;
    app.settings().SetConfig();
    ASSERT_EQ(app.fields().text(QStringLiteral("tpesodrone")), core::fixed(1.234, 2));
    // No input is queued, so the prompt is cancelled and VPESO stays 1234.
    zeroing().AzzeraconpesoClick();  // cancelled: the pre-filled grams stand
    EXPECT_EQ(b().VPESO, 1234);
    zeroing().MenuItem28Click();
    // Both prompts are prefilled with 1234 in grams, even though the weight unit shows kg.
    EXPECT_EQ(prompts.prefilled, (QStringList{"1234", "1234"}));
    EXPECT_EQ(b().VPESO, 1234);
}

TEST_F(ZeroingTest, LevelCommandGoesToTheHead) {
    zeroing().equilibrioClick();
    run(500);
    EXPECT_TRUE(app.trace().lines().contains(QStringLiteral("[OS]")));
}

}  // namespace
}  // namespace velmora::app
