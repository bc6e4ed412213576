/*
 * Drives the flight-test checklist entirely through the shared FieldStore, where each step's check
 * box is found by boxName. Ticking a step enables the next box and sounds a tone; step 3 shows the
 * drone pictures and the last step hides them. Panel11Click resets the sequence, SCORE, the two
 * edit texts and the Gstorico history, but only when the testRunning hook reports no test and the
 * user agrees whenever rows exist. The constructor leaves every box enabled, so the
 * one-after-another order only holds from the first reset on.
 */
#include "checklist.h"

namespace velmora::runs {

namespace {
const QString kHistory = QStringLiteral("Gstorico");
}

FlightChecklist::FlightChecklist(measure::BenchState& bench, core::FieldStore& fields,
                                 core::Grids& grids, core::Beeper& beeper, core::Prompts& prompts,
                                 Hooks hooks, QObject* parent)
    : QObject(parent),
      b_(bench),
      fields_(fields),
      grids_(grids),
      beeper_(beeper),
      prompts_(prompts),
      hooks_(std::move(hooks)) {
    // Until the first reset every step can be ticked.
    for (int step = 1; step <= kSteps; ++step) {
        fields_.setChecked(boxName(step), false);
        fields_.setEnabled(boxName(step), true);
    }
    for (const QString& picture : pictures()) {
        fields_.setVisible(picture, false);
    }
}

// Step 3 gives "test30", step 10 "test100".
QString FlightChecklist::boxName(int step) {
    return QStringLiteral("test%1").arg(step * 10);
}

const QStringList& FlightChecklist::pictures() {
    // Built once on first call, so the returned reference stays valid for the program's life.
    static const QStringList names{QStringLiteral("drones"), QStringLiteral("Image3")};
    return names;
}

QStringList FlightChecklist::stepCaptions() {
    return {tr("Rest the drone with the center of gravity centered"),
            tr("Hold the drones to the supports"),
            tr("Arm the drone"),
            tr("Lift the drone at 3 meter and hovering there for 3 seconds"),
            tr("Roll a bit on the right"),
            tr("Roll a bit on the left"),
            tr("Pitch a bit forward"),
            tr("Pitch a bit backward"),
            tr("Landing slowly"),
            tr("Disarm the drone")};
}

void FlightChecklist::testChange(int step, bool checked) {
    // Steps outside 1..kSteps are ignored.
    if (step < 1 || step > kSteps) {
        return;
    }
    fields_.setChecked(boxName(step), checked);
    // Unticking only clears this box: boxes already opened after it stay enabled, and no tone
    // sounds.
    if (!checked) {
        return;
    }
    if (step < kSteps) {
        fields_.setEnabled(boxName(step + 1), true);
    }
    // Only these two steps change the pictures, visible at step 3 and hidden at step kSteps; every
    // other step leaves them as they are.
    if (step == 3 || step == kSteps) {
        for (const QString& picture : pictures()) {
            fields_.setVisible(picture, step == 3);
        }
    }
    beeper_.beep(kToneHz, kToneMs);
}

void FlightChecklist::Panel11Click() {
    // A missing testRunning hook counts as no test running.
    if (hooks_.testRunning && hooks_.testRunning()) {
        if (hooks_.notice) {
            hooks_.notice(tr("End the test before resetting the flight test"),
                          tr("The measures table of a running test is kept"), 3);
        }
        return;
    }
    const int rows = b_.PUNTATORESTORICO;
    // With an empty table the reset goes ahead without a question.
    if (rows > 0 &&
        !prompts_.askYesNo(tr("Reset test"),
                           tr("Rows in the measures table: %1. Rows not saved are lost. "
                              "Reset the flight test?")
                               .arg(rows))) {
        return;
    }
    b_.SCORE = 0;
    if (hooks_.resetTime) {
        hooks_.resetTime();
    }
    fields_.setText(QStringLiteral("edit1"), QStringLiteral("0"));
    fields_.setText(QStringLiteral("edit2"), QStringLiteral("0"));
    for (int step = 1; step <= kSteps; ++step) {
        fields_.setChecked(boxName(step), false);
        // Only step 1 stays enabled, so the steps must be ticked again in order.
        fields_.setEnabled(boxName(step), step == 1);
    }
    for (const QString& picture : pictures()) {
        fields_.setVisible(picture, false);
    }
    core::TextGrid& history = grids_[kHistory];
    // Row 0, the heading row, is kept; the table shrinks to it and the counter returns to 0, so
    // the next AddStorico writes row 1.
    history.clearCells(0, 8, 1, history.rows() - 1);
    history.setRows(1);
    b_.PUNTATORESTORICO = 0;
}

}  // namespace velmora::runs
