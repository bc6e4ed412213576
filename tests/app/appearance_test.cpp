/*
 * Tests the window's appearance controls: the three-step layout cycle and the parts each layout
 * shows, how an overload is shown or kept quiet per layout, colour codes and colour dialogs, the
 * live grid's alternating rows, the view menu's hint and flight-test toggles, and statistics that
 * run only on the details tab. ExampleSetTest adds the example data set, which fills the window
 * with a fixed drone's figures. It is refused while a test runs and asks before it replaces drone
 * data already entered. Every test starts after a finished start-up, and TearDown stops Timer1 so
 * that a test which starts it leaves no running timer behind.
 */
#include "appfixture.h"

namespace velmora::app {
namespace {

class AppearanceTest : public AppFixture {
  protected:
    void SetUp() override { create(); }
    void TearDown() override { app.Timer1().stop(); }
    Appearance& looks() { return app.appearance(); }
    core::FieldStore& fields() { return app.fields(); }
    measure::BenchState& b() { return app.bench(); }
};

TEST_F(AppearanceTest, ReducedViewCyclesThreeLayoutsBackToFull) {
    struct Step {
        Appearance::Layout layout;
        bool pages, headSide, bars, compactLoadBar;
    };
    // The expected parts in the order the clicks reach the layouts: Full goes to Reduced, then
    // MeasuresOnly, then back to Full.
    const Step steps[] = {{Appearance::Reduced, true, false, false, true},
                          {Appearance::MeasuresOnly, false, true, true, false},
                          {Appearance::Full, true, true, true, false}};
    EXPECT_EQ(looks().layout(), Appearance::Full);  // start-up lands on the full layout
    QList<int> announced;
    QObject::connect(&looks(), &Appearance::layoutChanged,
                     [&announced](int l) { announced.append(l); });
    for (const Step& s : steps) {
        looks().VistaRidottaClick();
        EXPECT_EQ(looks().layout(), s.layout);
        const Appearance::LayoutParts p = Appearance::parts(s.layout);
        EXPECT_EQ(p.pages, s.pages) << int(s.layout);
        EXPECT_EQ(p.headSide, s.headSide) << int(s.layout);
        EXPECT_EQ(p.bars, s.bars) << int(s.layout);
        EXPECT_EQ(p.compactLoadBar, s.compactLoadBar) << int(s.layout);
    }
    // Each click emits the signal once, carrying the layout as an int: 1 for Reduced, 2 for
    // MeasuresOnly, 0 for Full.
    EXPECT_EQ(announced, (QList<int>{1, 2, 0}));
}

TEST_F(AppearanceTest, AnOverloadInTheReducedLayoutMovesOnlyTheLoadBar) {
    measure::ValueChecks& checks = app.engine().checks();
    // A load range of -1000 to 500, so the 2000 set below lies outside it.
    checks.setLoadRange(-1000, 500);
    looks().VistaRidottaClick();  // reduced
    EXPECT_FALSE(fields().visible(QStringLiteral("showerr")));
    b().VFORZA = 2000;  // beyond the bench's capacity
    beeper.tones.clear();
    checks.showmeasureerror(700, 700, 700, 0, 4000);
    // The load field still shows the reading, with its sign turned, while the alarm panels and the
    // beeper stay quiet in the reduced layout.
    EXPECT_EQ(fields().text(QStringLiteral("pcarico")), QStringLiteral("-2000"));
    EXPECT_FALSE(fields().visible(QStringLiteral("showerr")));
    EXPECT_FALSE(fields().visible(QStringLiteral("showerr1")));
    EXPECT_TRUE(beeper.tones.isEmpty());

    looks().VistaRidottaClick();  // measures only: the alarm shows again
    checks.showmeasureerror(700, 700, 700, 0, 4000);
    EXPECT_TRUE(fields().visible(QStringLiteral("showerr")));
    // The tones were cleared before the reduced call, so this single tone comes from the
    // measures-only call.
    EXPECT_EQ(beeper.tones, (QList<fakes::Tone>{{1000, 100}}));

    // Back to reduced: a standing alarm panel is hidden with the head picture.
    looks().VistaRidottaClick();
    // Two clicks: measures-only to full, then full to reduced.
    looks().VistaRidottaClick();
    EXPECT_FALSE(fields().visible(QStringLiteral("showerr")));
}

TEST_F(AppearanceTest, ColourCodesAndTheColourDialogs) {
    // A code is a dollar sign followed by the 32-bit value as eight upper-case hex digits,
    // zero-padded, so 0 becomes $00000000.
    const std::pair<quint32, const char*> codes[] = {{0x000000FF, "$000000FF"},
                                                     {0x0044546A, "$0044546A"},
                                                     {0x00FFFFFF, "$00FFFFFF"},
                                                     {0, "$00000000"}};
    for (const auto& [colour, code] : codes) {
        EXPECT_EQ(Appearance::colourCode(colour), QLatin1String(code));
    }
    // The start-up scheme in the five code fields.
    EXPECT_EQ(fields().text(QStringLiteral("tcoloretesto")), QStringLiteral("$0044546A"));
    EXPECT_EQ(fields().text(QStringLiteral("tcolorecampied")), QStringLiteral("$00DDEBF7"));
    EXPECT_EQ(fields().text(QStringLiteral("tcolorecampine")), QStringLiteral("$00D6DCE4"));
    EXPECT_EQ(fields().text(QStringLiteral("tcoloresfondo")), QStringLiteral("$00D6DCE4"));
    EXPECT_EQ(fields().text(QStringLiteral("tcoloredescrizioni")), QStringLiteral("$0044546A"));

    QList<quint32> offered;
    std::optional<quint32> answer = 0x000000FF;  // pure red
    looks().setColourChooser([&](quint32 initial, const QString&) {
        offered.append(initial);
        return answer;
    });
    // MenuItem35 sets the text colour, and the bench, the code field and the live grid's text
    // colour all take the chosen value.
    looks().MenuItem35Click();
    EXPECT_EQ(b().COLORETESTO, 0x000000FFu);
    EXPECT_EQ(fields().text(QStringLiteral("tcoloretesto")), QStringLiteral("$000000FF"));
    const core::TextGrid& live = app.grids()[QStringLiteral("DBMEASURES")];
    EXPECT_EQ(live.textColour(1, 5), 0x000000FFu);

    answer = std::nullopt;  // cancelled: nothing changes
    // MenuItem39 opens the dialog for COLORESFONDO, whose start-up value is kCampiNonEdit.
    looks().MenuItem39Click();
    EXPECT_EQ(b().COLORESFONDO, measure::colours::kCampiNonEdit);
    EXPECT_EQ(fields().text(QStringLiteral("tcoloresfondo")), QStringLiteral("$00D6DCE4"));
    // The dialog opens with the colour it last gave.
    EXPECT_EQ(offered, (QList<quint32>{0x00FFFFFF, 0x000000FF}));
}

TEST_F(AppearanceTest, TheLiveGridTakesTheTextColourOnAlternatingRows) {
    const core::TextGrid& live = app.grids()[QStringLiteral("DBMEASURES")];
    // Checks every row of columns 0 to 3: the text colour is kTesto throughout, and the background
    // is white on even rows, row 0 included, and 0x00F0F0F0 on odd ones.
    for (int row = 0; row < live.rows(); ++row) {
        for (int column = 0; column <= 3; ++column) {
            EXPECT_EQ(live.textColour(column, row), measure::colours::kTesto);
            EXPECT_EQ(live.backColour(column, row), row % 2 == 0 ? 0x00FFFFFFu : 0x00F0F0F0u);
        }
    }
}

TEST_F(AppearanceTest, HintsAndTheFlightTestTabFromTheViewMenu) {
    EXPECT_TRUE(looks().hintsShown());
    // MenuItem34 toggles the hints, and its tick mark follows them.
    looks().MenuItem34Click();
    EXPECT_FALSE(looks().hintsShown());
    EXPECT_FALSE(fields().checked(QStringLiteral("MenuItem34")));

    // The flight-test tab starts hidden; ShowFlightTestClick shows or hides it on each click.
    EXPECT_FALSE(fields().visible(QStringLiteral("TabSheet8")));
    looks().ShowFlightTestClick();
    EXPECT_TRUE(fields().visible(QStringLiteral("TabSheet8")));
    app.MenuItem10Click();  // the engineering view leaves it as chosen
    EXPECT_TRUE(fields().visible(QStringLiteral("TabSheet8")));
    looks().ShowFlightTestClick();
    EXPECT_FALSE(fields().visible(QStringLiteral("TabSheet8")));
}

TEST_F(AppearanceTest, StatisticsRunOnlyWhileTheDetailsTabIsShown) {
    b().F1 = 1200;
    app.engine().checks().ControlloValori();
    // Before the details tab is chosen, checking values leaves the statistics fields empty.
    EXPECT_EQ(fields().text(QStringLiteral("tsfmin")), QString());
    // PageControl1's text names the tab on show; setting it to TabSheet2 is what lets the
    // statistics run.
    fields().setText(QStringLiteral("PageControl1"), QStringLiteral("TabSheet2"));
    app.engine().checks().ControlloValori();
    EXPECT_EQ(fields().text(QStringLiteral("tsfmin")), QStringLiteral("1200"));
    // With one sample of 1200, that sample is the minimum and the error figure is zero.
    EXPECT_EQ(fields().text(QStringLiteral("tsferror")), QStringLiteral("0.000"));
}

class ExampleSetTest : public AppearanceTest {
  protected:
    ExampleSet& example() { return app.example(); }
};

TEST_F(ExampleSetTest, FillsTheWindowAndStaysWhenUnticked) {
    app.lingua(1);
    // With nothing entered there is no question: the click ticks MenuItem8 and loads the example
    // at once.
    example().MenuItem8Click();
    EXPECT_TRUE(fields().checked(QStringLiteral("MenuItem8")));
    EXPECT_TRUE(prompts.questions.isEmpty());  // nothing entered: nothing to ask
    // The bench weight matches the 1160 written into tpesodrone.
    EXPECT_EQ(b().VPESO, 1160);
    EXPECT_EQ(b().CORRENTE, 13640);
    const core::TextGrid& live = app.grids()[QStringLiteral("DBMEASURES")];
    EXPECT_EQ(live.cell(1, 3), QStringLiteral("147.45"));
    EXPECT_EQ(live.cell(2, 13), QStringLiteral("5.1"));
    EXPECT_EQ(live.cell(3, 3), QStringLiteral("462.72"));
    EXPECT_EQ(app.grids()[QStringLiteral("DBSTATUS")].cell(1, 0), QStringLiteral("12.20"));
    const std::pair<const char*, const char*> texts[] = {{"tmodellodrone", "SMART 1.0"},
                                                         {"tseriale", "R101"},
                                                         {"tdiamin", "450"},
                                                         {"tspuntobattdrone", "36"},
                                                         {"tpesodrone", "1160"},
                                                         {"tpos", "0.00"},
                                                         {"Autonomia1", "8'15\""},
                                                         {"StatusBar1.2", "Autonomy: 8'15\""},
                                                         {"FVelmora", "Velmora  User Interface"}};
    for (const auto& [name, text] : texts) {
        EXPECT_EQ(fields().text(QLatin1String(name)), QString::fromUtf8(text)) << name;
    }
    // After loading, ppower takes the bench's ROSSO colour.
    EXPECT_EQ(fields().colour(QStringLiteral("ppower")), b().ROSSO);

    example().MenuItem8Click();  // unticked: the values stay
    EXPECT_FALSE(fields().checked(QStringLiteral("MenuItem8")));
    EXPECT_EQ(fields().text(QStringLiteral("tmodellodrone")), QStringLiteral("SMART 1.0"));
}

TEST_F(ExampleSetTest, NeverDuringATestAndAsksBeforeReplacingDroneData) {
    // While Timer1 runs a test is on; the click is refused without a question, and the test keeps
    // running.
    app.Timer1().start();
    example().MenuItem8Click();
    EXPECT_FALSE(fields().checked(QStringLiteral("MenuItem8")));
    EXPECT_EQ(b().VPESO, 0);
    EXPECT_TRUE(app.testRunning());
    app.Timer1().stop();

    fields().setText(QStringLiteral("tmodellodrone"), QStringLiteral("Mine"));
    // The scripted answer to the replace question is no.
    prompts.yesNo.enqueue(false);
    example().MenuItem8Click();
    // Entered drone data, here a model name, brings exactly one question.
    EXPECT_EQ(prompts.questions.size(), 1);
    EXPECT_FALSE(fields().checked(QStringLiteral("MenuItem8")));
    EXPECT_EQ(fields().text(QStringLiteral("tmodellodrone")), QStringLiteral("Mine"));
    EXPECT_EQ(b().VPESO, 0);

    // A yes lets the example replace the entered model.
    prompts.yesNo.enqueue(true);
    example().MenuItem8Click();
    EXPECT_EQ(fields().text(QStringLiteral("tmodellodrone")), QStringLiteral("SMART 1.0"));
}

}  // namespace
}  // namespace velmora::app
