/*
 * Tests the flight checklist of ten steps. Each tick opens the next step and gives one 1000/1000
 * tone, and unticking gives none. The pictures show from step 3 and hide again at step 10.
 * Panel11Click resets the steps and, after a yes, empties the history grid. ChecklistTest builds
 * the checklist over its own bench state, fields, grids and fakes, with three hooks: one reports a
 * running test, one collects notice titles and one counts time resets. ChecklistAppTest checks the
 * same reset inside the whole application, where it zeroes the time counter.
 */
#include "runs/checklist.h"

#include "appfixture.h"

namespace velmora::runs {
namespace {

using Checklist = FlightChecklist;

class ChecklistTest : public ::testing::Test {
  protected:
    // The history grid starts with 12 columns and only its heading row, so a reset with no added
    // rows has nothing to ask.
    ChecklistTest() { grids.add(QStringLiteral("Gstorico"), 12, 1); }
    // One flag per step, step 1 first, in the same order open() builds, so the two lists compare
    // directly.
    QList<bool> enabled() const {
        QList<bool> out;
        for (int step = 1; step <= Checklist::kSteps; ++step) {
            out.append(fields.enabled(Checklist::boxName(step)));
        }
        return out;
    }
    bool picturesShown() const {
        return fields.visible(QStringLiteral("drones")) && fields.visible(QStringLiteral("Image3"));
    }
    // n steps open from the start, the rest closed.
    static QList<bool> open(int n) {
        QList<bool> out;
        for (int step = 1; step <= Checklist::kSteps; ++step) {
            out.append(step <= n);
        }
        return out;
    }
    // Puts a heading in row 0, column 4, so a test can see that a reset keeps headings. Numbers
    // rows 1..rows and sets PUNTATORESTORICO to the count; for example addRows(3) leaves 4 rows.
    void addRows(int rows) {
        core::TextGrid& history = grids[QStringLiteral("Gstorico")];
        history.setCell(4, 0, QStringLiteral("Load Y"));
        history.setRows(rows + 1);
        for (int row = 1; row <= rows; ++row) {
            history.setCell(0, row, QString::number(row));
        }
        bench.PUNTATORESTORICO = quint16(rows);
    }

    measure::BenchState bench;
    core::FieldStore fields;
    core::Grids grids;
    fakes::RecordingBeeper beeper;
    fakes::ScriptedPrompts prompts;
    // Read by the first hook; while it is true Panel11Click refuses the reset.
    bool running = false;
    QStringList notices;
    int timeResets = 0;
    // The hooks are, in order: the running query, the notice sink that keeps only the title, and
    // the time-reset counter.
    Checklist checklist{
        bench,
        fields,
        grids,
        beeper,
        prompts,
        {[this] { return running; },
         [this](const QString& title, const QString&, int) { notices.append(title); },
         [this] { ++timeResets; }}};
};

TEST_F(ChecklistTest, StepSequencesWithTheirTones) {
    const fakes::Tone tick{1000, 1000};
    struct Case {
        const char* what;
        QList<std::pair<int, bool>> changes;  // step, ticked
        QList<bool> enabled;
        int tones;
        bool pictures;
    };
    const Case cases[] = {
        {"after the reset", {}, open(1), 0, false},
        {"step 1 opens step 2", {{1, true}}, open(2), 1, false},
        {"unticking keeps the next open", {{1, true}, {1, false}}, open(2), 1, false},
        {"armed at step 3", {{1, true}, {2, true}, {3, true}}, open(4), 3, true},
        {"out of order is only what is open",
         {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}},
         open(6),
         5,
         true},
        {"disarmed at step 10",
         {{1, true},
          {2, true},
          {3, true},
          {4, true},
          {5, true},
          {6, true},
          {7, true},
          {8, true},
          {9, true},
          {10, true}},
         open(10),
         10,
         false},
    };
    // Each case starts from a reset and clears the tones the reset may give, so only the tones of
    // its own changes are counted.
    for (const Case& c : cases) {
        checklist.Panel11Click();
        beeper.tones.clear();
        for (const auto& [step, ticked] : c.changes) {
            checklist.testChange(step, ticked);
        }
        EXPECT_EQ(enabled(), c.enabled) << c.what;
        EXPECT_EQ(beeper.tones, QList<fakes::Tone>(c.tones, tick)) << c.what;
        EXPECT_EQ(picturesShown(), c.pictures) << c.what;
    }
}

TEST_F(ChecklistTest, StartsWithEveryStepOpenAndNoPictures) {
    EXPECT_EQ(enabled(), open(10));
    EXPECT_FALSE(fields.visible(QStringLiteral("drones")));
    EXPECT_FALSE(fields.visible(QStringLiteral("Image3")));
    // Step 10's box is named test100, and there is one caption per step.
    EXPECT_EQ(Checklist::boxName(10), QStringLiteral("test100"));
    EXPECT_EQ(Checklist::stepCaptions().size(), Checklist::kSteps);
}

TEST_F(ChecklistTest, ResetIsRefusedDuringATest) {
    addRows(3);
    checklist.testChange(1, true);
    // With a test running, the reset gives one notice and asks nothing. The rows, the pointer, the
    // ticked box and the time all stay as they were.
    running = true;
    checklist.Panel11Click();
    EXPECT_EQ(notices.size(), 1);
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_EQ(bench.PUNTATORESTORICO, 3);
    EXPECT_EQ(grids[QStringLiteral("Gstorico")].rows(), 4);
    EXPECT_TRUE(fields.checked(QStringLiteral("test10")));
    EXPECT_EQ(timeResets, 0);
}

TEST_F(ChecklistTest, ResetAsksBeforeTheRowsGoAndKeepsTheHeadings) {
    addRows(2);
    bench.SCORE = 7;
    // Answering no keeps the rows, the pointer and SCORE; the second click, answered yes, clears
    // them.
    prompts.yesNo.enqueue(false);
    checklist.Panel11Click();
    EXPECT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(bench.PUNTATORESTORICO, 2);
    EXPECT_EQ(bench.SCORE, 7);

    prompts.yesNo.enqueue(true);
    checklist.Panel11Click();
    const core::TextGrid& history = grids[QStringLiteral("Gstorico")];
    // Only the heading row is left, with its text kept, and the time field edit1 reads 0.
    EXPECT_EQ(history.rows(), 1);
    EXPECT_EQ(bench.PUNTATORESTORICO, 0);
    EXPECT_EQ(history.cell(4, 0), QStringLiteral("Load Y"));
    EXPECT_EQ(bench.SCORE, 0);
    EXPECT_EQ(timeResets, 1);
    EXPECT_EQ(fields.text(QStringLiteral("edit1")), QStringLiteral("0"));

    // With PUNTATORESTORICO at 0 the question count stays at 2, yet the time is still reset.
    checklist.Panel11Click();  // an empty table: nothing to ask
    EXPECT_EQ(prompts.questions.size(), 2);
    EXPECT_EQ(timeResets, 2);
}

class ChecklistAppTest : public app::AppFixture {};

TEST_F(ChecklistAppTest, TimeCountsFromTheResetAndScoreStaysZero) {
    create();
    // Two ticks make the time run. The reset sets edit1 back to 0 and one more tick makes it 1, so
    // time counts from the reset.
    app.Timer4Timer();
    app.Timer4Timer();
    app.checklist().Panel11Click();
    EXPECT_EQ(app.fields().text(QStringLiteral("edit1")), QStringLiteral("0"));
    app.Timer4Timer();
    EXPECT_EQ(app.fields().text(QStringLiteral("edit1")), QStringLiteral("1"));
    EXPECT_EQ(app.fields().text(QStringLiteral("edit2")), QStringLiteral("0"));
    // In the whole application, ticking step 1 gives the same 1000/1000 tone as the standalone
    // checklist.
    app.checklist().testChange(1, true);
    EXPECT_EQ(beeper.tones.last(), (fakes::Tone{1000, 1000}));
}

}  // namespace
}  // namespace velmora::runs
