/*
 * Tests how MeasureEngine handles a sample. sample() writes the drone's volts and amps in
 * thousandths into MISURE[19] and MISURE[20], splits the grams evenly over MISURE[3] to MISURE[5]
 * and runs InterpreteA, then InterpreteN. The results are read back from the DBMEASURES, DBSTATUS
 * and Ambiente grids, the bench state, the beeper, the logbook and the AddStorico reasons. SetUp
 * gives the head a 12000 mV supply and a zeroed bench. startTest runs Timer1, which the alarm,
 * colour and recording checks need, and TearDown stops it.
 */
#include <cmath>

#include "appfixture.h"

namespace velmora::app {
namespace {

namespace names = link::names;

class MeasureEngineTest : public AppFixture {
  protected:
    void SetUp() override {
        create();
        app.lingua(1);
        app.linkState().COUNTER = 5;
        // Cells reading grams, drone side reading mV and mA, recovery 1.021.
        core::TextGrid& params = app.grids()[QStringLiteral("ParamTesta")];
        for (const auto& [row, value] : {std::pair{4, "1000"},
                                         {5, "1000"},
                                         {6, "1000"},
                                         {13, "100"},
                                         {14, "1000"},
                                         {19, "1021"}}) {
            params.setCell(2, row, QLatin1String(value));
        }
        // SetConfig reads the rows set just above, so it has to follow them; row 19's 1021 makes
        // the shown thrust 1.021 times the grams on the cells.
        app.settings().SetConfig();
        supply(12000);
        // As the start-up zeroing leaves the bench.
        b().BANCOAZZERATO = true;
    }
    measure::BenchState& b() { return app.bench(); }
    MeasureEngine& engine() { return app.engine(); }
    QString live(int row) { return app.grids()[QStringLiteral("DBMEASURES")].cell(1, row); }
    QString status(int row) { return app.grids()[QStringLiteral("DBSTATUS")].cell(1, row); }
    QString env(int row) { return app.grids()[QStringLiteral("Ambiente")].cell(1, row); }
    // MISURE[17] is the head's own supply in mV: 5000 reads as USB power, 12000 as a bench supply.
    void supply(double headMv) { b().MISURE[17] = headMv; }
    // A drone at `volts` drawing `amps`, with `grams` on the cells.
    void sample(double volts, double amps, double grams = 1500) {
        b().MISURE[19] = volts * 1000;
        b().MISURE[20] = amps * 1000;
        // A third of the grams on each cell, so the three add up to the grams given.
        b().MISURE[3] = grams / 3;
        b().MISURE[4] = grams / 3;
        b().MISURE[5] = grams / 3;
        engine().InterpreteA(false);
        engine().InterpreteN();
    }
    // A running Timer1 is what the engine treats as a test in progress; the alarm, colour and
    // recording checks below need it.
    void startTest() { app.Timer1().start(); }
    // Stopped so that a started timer never outlives the test.
    void TearDown() override { app.Timer1().stop(); }
};

TEST_F(MeasureEngineTest, NoDroneSupplyShowsDashesAndZeroes) {
    sample(5.5, 10);
    // At 5.5 V the drone counts as unpowered, with dashes in the grids and no power; 5.501 V is
    // enough to show values.
    EXPECT_EQ(live(1), QStringLiteral("---"));
    EXPECT_EQ(live(3), QStringLiteral("---"));
    EXPECT_EQ(status(6), QStringLiteral("---"));
    EXPECT_EQ(b().POTENZA, 0);
    sample(5.501, 10);
    EXPECT_EQ(live(1), QStringLiteral("5.5"));
    EXPECT_EQ(live(2), QStringLiteral("10.0"));
}

TEST_F(MeasureEngineTest, UsbPoweredHeadSwitchesTheDroneOffOnce) {
    supply(5000);
    sample(12, 1);
    // A 5000 mV head supply shows as "5.0 USB" and disables the power panel.
    EXPECT_EQ(status(0), QStringLiteral("5.0 USB"));
    EXPECT_EQ(status(1), QStringLiteral("---"));
    EXPECT_FALSE(app.fields().enabled(names::kPowerPanel));
    sample(12, 1);
    pass(2000);
    // Two samples on USB power send a single "[RD]", not one per sample.
    EXPECT_EQ(written(), QStringList{QStringLiteral("[RD]")});
    supply(12000);
    sample(12, 1);
    EXPECT_TRUE(app.fields().enabled(names::kPowerPanel));
    // Back on 12000 mV, the panel is enabled again.
    EXPECT_EQ(status(1), QStringLiteral("0.0"));
}

TEST_F(MeasureEngineTest, IndexRowsOnlyWithinTheirPlausibleBand) {
    struct Case {
        double thrust, volts, amps;  // index = thrust x 9.8 / (volts x amps)
        bool shown;
    };
    // Worked: 5700 × 9.8 / 400 = 139.65 is still shown, while 6550 gives 160.5 and 360 gives 8.8,
    // both outside the band.
    const Case cases[] = {{2000, 20, 20, true},   // 49 mN/W
                          {5700, 20, 20, true},   // 140
                          {6550, 20, 20, false},  // 160
                          {360, 20, 20, false},   // 9
                          {2000, 10, 1, false}};  // exactly 10 W
    for (const Case& c : cases) {
        // Dividing by 1.021 leaves exactly c.thrust grams once the recovery factor is applied.
        sample(c.volts, c.amps, c.thrust / 1.021);
        EXPECT_EQ(live(13) != QStringLiteral("---"), c.shown) << c.thrust << " " << c.amps;
        EXPECT_EQ(live(12) != QStringLiteral("---"), c.shown);
    }
    sample(20, 20, 2000 / 1.021);
    // 2000 × 9.8 / 400 = 49 exactly, and the row below holds 10000 / 49 = 204.08, shown as 204.
    EXPECT_EQ(live(13), QStringLiteral("49"));
    EXPECT_EQ(live(12), QStringLiteral("204"));  // 10000 / index, not the specific power
}

TEST_F(MeasureEngineTest, EnvironmentSensorsAndNoise) {
    // The raw noise value is chosen so that raw × 0.14888 − 43.995 gives 150.
    b().MISURE[1] = (150 + 43.995) / 0.14888;  // 150 dB
    b().MISURE[15] = 60;                       // implausible temperature
    sample(12, 1);
    EXPECT_EQ(env(3), QStringLiteral("150"));
    EXPECT_EQ(env(0), QStringLiteral("---"));
    // An implausible temperature shows dashes, and the bench uses 15 instead.
    EXPECT_EQ(b().TEMPERATURA, 15);
    b().MISURE[1] = (140 + 43.995) / 0.14888;
    sample(12, 1);
    // 140 dB is shown only once F4en4 is ticked, while 150 dB is shown without it.
    EXPECT_EQ(env(3), QStringLiteral("---"));
    app.fields().setChecked(QStringLiteral("F4en4"), true);
    sample(12, 1);
    EXPECT_EQ(env(3), QStringLiteral("140"));
}

TEST_F(MeasureEngineTest, ThrustChartPlotsTheLiftAsAWholeNumber) {
    // 1500 g times the 1.021 recovery is 1531.5, so VPESO leaves 1234.7 as the lift, which the
    // chart plots truncated to 1234.
    b().VPESO = 1234.7 + 1500 * 1.021;
    sample(12, 1);
    engine().oscilloscope();
    ASSERT_EQ(engine().scope().points(measure::Oscilloscope::LSPINTA).size(), 1);
    EXPECT_EQ(engine().scope().points(measure::Oscilloscope::LSPINTA).first().y(), 1234);
}

TEST_F(MeasureEngineTest, VoltageAlarmsColourTheRowDuringATest) {
    app.fields().setChecked(QStringLiteral("Bipenable"), true);
    startTest();
    // 0x000000FF is the colour value the grid holds for red.
    const quint32 red = 0x000000FF;
    core::TextGrid& grid = app.grids()[QStringLiteral("DBMEASURES")];
    // 12.6 V lies inside the voltage limits; 11.0 V and 14.5 V lie outside, and each must colour
    // the row and sound {2000, 300}.
    for (const auto& [volts, alarm] : {std::pair{12.6, false}, {11.0, true}, {14.5, true}}) {
        beeper.tones.clear();
        sample(volts, 1);
        EXPECT_EQ(grid.backColour(1, 1) == red, alarm) << volts;
        EXPECT_EQ(beeper.tones.contains(fakes::Tone{2000, 300}), alarm) << volts;
    }
}

TEST_F(MeasureEngineTest, ReasonsForRecordingASample) {
    QStringList reasons;
    app.context().AddStorico = [&reasons](const QString& r) { reasons.append(r); };
    startTest();
    sample(12, 1, 0);
    b().LASTREC = {b().VFORZA, b().VFORZAX, b().VFORZAY, b().TENSIONEDRONE, b().CORRENTE, 0};
    // A huge current maximum keeps a new maximum from becoming a reason.
    b().CORRENTEMAX = 1e9;
    b().T = 3;
    struct Case {
        double volts;
        quint16 seconds;
        const char* reason;  // empty: not recorded
    };
    // From the recorded 12 V, a 0.1 V step at 3 s records nothing, a step just over 0.15 V records
    // Dtensione, and 10 s at the same voltage record DTempo.
    const Case cases[] = {{12.1, 3, ""}, {12.15 + 0.0001, 3, "Dtensione"}, {12, 10, "DTempo"}};
    for (const Case& c : cases) {
        reasons.clear();
        b().T = c.seconds;
        sample(c.volts, 1, 0);
        EXPECT_EQ(reasons.value(0), QString::fromLatin1(c.reason)) << c.volts << " " << c.seconds;
    }
}

TEST_F(MeasureEngineTest, BeforeTheStartUpZeroNoSampleIsJudged) {
    QStringList reasons;
    app.context().AddStorico = [&reasons](const QString& r) { reasons.append(r); };
    app.fields().setChecked(QStringLiteral("Bipenable"), true);
    b().MAXFORZACELLE = 4000;
    startTest();
    // BANCOAZZERATO false marks the bench as not yet zeroed after start-up.
    b().BANCOAZZERATO = false;
    beeper.tones.clear();
    const int logBefore = app.logbookMemo().lines().size();
    // Cells almost unloaded, a drone under its voltage floor drawing a new
    // current maximum: each of them an alarm or a reason once the bench is zeroed.
    sample(11.0, 5, 300);
    EXPECT_TRUE(reasons.isEmpty()) << reasons.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(beeper.tones.isEmpty());
    EXPECT_EQ(app.logbookMemo().lines().size(), logBefore);
    EXPECT_FALSE(app.fields().visible(QStringLiteral("showerr")));
    // Before zeroing, the current maximum is not even tracked.
    EXPECT_EQ(b().CORRENTEMAX, 0);
    EXPECT_EQ(app.fields().text(QStringLiteral("pcarico")),
              QString::number(-std::trunc(b().VFORZA)));  // the load bar still moves

    b().BANCOAZZERATO = true;
    sample(11.0, 5, 300);
    EXPECT_EQ(reasons.value(0), QStringLiteral("I max"));
    EXPECT_TRUE(beeper.tones.contains(fakes::Tone{2000, 300}));
    EXPECT_TRUE(app.fields().visible(QStringLiteral("showerr")));
    EXPECT_EQ(app.logbookMemo().lines().size(), logBefore + 1);
}

TEST_F(MeasureEngineTest, HoveringWinsOverANewCurrentMaximum) {
    QStringList reasons;
    app.context().AddStorico = [&reasons](const QString& r) { reasons.append(r); };
    startTest();
    b().VPESO = 1500;
    b().HRANGE = 10;
    sample(12, 5, 0);  // the drone carries its own weight: nothing left on the head
    EXPECT_EQ(reasons.last(), QStringLiteral("Hovering"));
    core::TextGrid& grid = app.grids()[QStringLiteral("DBMEASURES")];
    // The recorded sample puts the live value of row 2 into columns 2 and 3 as well.
    EXPECT_EQ(grid.cell(2, 2), live(2));
    EXPECT_EQ(grid.cell(3, 2), live(2));
    EXPECT_EQ(b().NSAMPLES, 1);
    b().CORRENTEMAX = 0;
    b().MISURE[20] = 1;  // exactly 1 mA never makes a maximum
    engine().InterpreteN();
    EXPECT_EQ(b().CORRENTEMAX, 0);
}

TEST_F(MeasureEngineTest, OverloadDisplayOncePerEpisode) {
    app.fields().setChecked(QStringLiteral("Bipenable"), false);
    b().MAXFORZACELLE = 4000;
    const int logBefore = app.logbookMemo().lines().size();
    measure::ValueChecks& checks = engine().checks();
    for (int i = 0; i < 3; ++i) {
        // Three calls with the same values count as one episode: one tone and one logbook line.
        checks.showmeasureerror(150, 5000, 1000, 0, 4000);
    }
    EXPECT_EQ(app.fields().text(QStringLiteral("showerr1")), QStringLiteral("Load cell overload"));
    EXPECT_TRUE(app.fields().visible(QStringLiteral("Sha1")));
    EXPECT_TRUE(app.fields().visible(QStringLiteral("sha2")));
    EXPECT_FALSE(app.fields().visible(QStringLiteral("sha3")));
    EXPECT_EQ(beeper.tones.count(fakes::Tone{1000, 100}), 1);
    EXPECT_EQ(app.logbookMemo().lines().size(), logBefore + 1);
    EXPECT_TRUE(app.logbookMemo().lines().last().contains(
        QStringLiteral("Allarm  Load cell overload  f1=150[gr]")));
    // In-range values end the episode and hide the display.
    checks.showmeasureerror(1000, 1000, 1000, 0, 4000);
    EXPECT_FALSE(app.fields().visible(QStringLiteral("showerr")));
    EXPECT_FALSE(app.fields().visible(QStringLiteral("Sha1")));

    b().MODOVISTA = 1;  // reduced view: only the load bar moves
    b().VFORZA = 321;
    checks.showmeasureerror(150, 1000, 1000, 0, 4000);
    EXPECT_FALSE(app.fields().visible(QStringLiteral("showerr")));
    EXPECT_EQ(app.fields().text(QStringLiteral("pcarico")), QStringLiteral("-321"));
}

TEST_F(MeasureEngineTest, ThresholdStepsHaveAFloorOf100) {
    core::TextGrid& grid = app.grids()[QStringLiteral("ALLARMPAR")];
    grid.setCell(1, 1, QStringLiteral("50"));
    grid.setCell(1, 2, QStringLiteral("x"));
    app.settings().KConfirmClick();
    // Both 50 and the unreadable "x" become the floor of 100.
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("100"));
    EXPECT_EQ(grid.cell(1, 2), QStringLiteral("100"));
    EXPECT_EQ(b().DELTATENSIONE, 100);
    EXPECT_EQ(b().ATENSIONEMAX, 14400);
    app.fields().setText(QStringLiteral("sfilter"), QStringLiteral("0"));
    app.fields().setText(QStringLiteral("sfilter1"), QStringLiteral("20"));
    app.settings().sfilterExit();
    // A filter of 0 is raised to 1, and a threshold of 20 to the floor of 100.
    EXPECT_EQ(b().FILTER, 1);
    EXPECT_EQ(b().SOGLIANOFILTRO, 100);
}

TEST_F(MeasureEngineTest, PresetsApplyTheSettingsOncePerChangedGroup) {
    auto applications = [this] {
        // Each logbook line containing this text marks one application of the bench settings.
        return app.logbookMemo().lines().filter(QStringLiteral("Riimposta parametri banco")).size();
    };
    UnitControls& units = app.unitControls();
    units.ButtonMKSClick();
    int before = applications();
    units.ButtonCGSClick();  // weight and distance change
    // Going from MKS to CGS changes two groups and applies the settings twice.
    EXPECT_EQ(applications() - before, 2);
    before = applications();
    units.ButtonCGSClick();
    // Choosing CGS again applies nothing.
    EXPECT_EQ(applications() - before, 0);
    units.ButtonMKSClick();  // weight, distance, then once more
    before = applications();
    units.ButtonMKSClick();
    // Choosing MKS again still applies the settings once.
    EXPECT_EQ(applications() - before, 1);
    // The header of row 11 follows the MKS preset.
    EXPECT_EQ(app.grids()[QStringLiteral("DBMEASURES")].cell(0, 11),
              QStringLiteral("Z thrust [N]"));
}

TEST_F(MeasureEngineTest, TheImperialPresetsShowAReadableAirDensity) {
    b().MISURE[15] = 15;  // standard air: 1.225 kg/m3
    b().MISURE[16] = 1013;
    b().MISURE[0] = 0;
    UnitControls& units = app.unitControls();
    for (auto preset :
         {&UnitControls::ButtonImperialeClick, &UnitControls::ButtonConsuetudinarioClick}) {
        // Each preset starts from MKS, so both are applied from the same state.
        units.ButtonMKSClick();
        (units.*preset)();
        engine().InterpreteA(true);
        // Standard air converts to about 0.0000442 lb/in3, which needs seven decimals to show any
        // digits.
        EXPECT_EQ(env(4), QStringLiteral("0.0000442"));
        EXPECT_TRUE(app.grids()[QStringLiteral("Ambiente")].cell(0, 4).endsWith(
            QStringLiteral("[lb/in3]")));
    }
}

TEST_F(MeasureEngineTest, SnapshotsOfTheLiveColumn) {
    sample(12, 2);
    // frz1 copies the live column into column 2 under the header FREEZE 1.
    engine().frz1Click();
    core::TextGrid& grid = app.grids()[QStringLiteral("DBMEASURES")];
    EXPECT_EQ(grid.cell(2, 0), QStringLiteral("FREEZE 1"));
    EXPECT_EQ(grid.cell(2, 1), live(1));
    // frz3 clears the copied values but keeps the header.
    engine().frz3Click();
    EXPECT_EQ(grid.cell(2, 1), QString());
    EXPECT_EQ(grid.cell(2, 0), QStringLiteral("FREEZE 1"));
    // No test: the row keeps the scheme's colours.
    const quint32 before = grid.backColour(0, 3);
    // Double-clicking a row while Timer1 is stopped leaves its colour, which is not the red the
    // voltage alarm uses.
    engine().DBMEASURESDblClick(3);
    EXPECT_EQ(grid.backColour(0, 3), before);
    EXPECT_NE(grid.backColour(0, 3), 0x000000FFu);
}

}  // namespace
}  // namespace velmora::app
