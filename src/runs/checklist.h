#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

#include "core/fieldstore.h"
#include "core/grids.h"
#include "core/interfaces.h"
#include "measure/benchstate.h"

namespace velmora::runs {

// The flight-test checklist: ten manoeuvres ticked one after the other, each
// confirmed by a tone and opening the next; the drone pictures show while the
// drone is armed (steps 3 to 9). "Reset test" starts the sequence again with
// only the first step open, sets TIME and SCORE to 0 and empties the measures
// table; it is refused while a test runs and asks before the table's rows go.
class FlightChecklist : public QObject {
    Q_OBJECT
  public:
    static constexpr int kSteps = 10;
    static constexpr int kToneHz = 1000;
    static constexpr int kToneMs = 1000;

    struct Hooks {
        std::function<bool()> testRunning;
        std::function<void(const QString& title, const QString& detail, int seconds)> notice;
        // Sets the flight-test clock TIME back to 0.
        std::function<void()> resetTime;
    };

    FlightChecklist(measure::BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                    core::Beeper& beeper, core::Prompts& prompts, Hooks hooks,
                    QObject* parent = nullptr);

    // The check box of step 1..10 changed to `checked` (test10Change ... test100Change).
    void testChange(int step, bool checked);
    // The "Reset test" panel.
    void Panel11Click();

    // "test10" ... "test100".
    static QString boxName(int step);
    // The ten steps' captions in the current language.
    static QStringList stepCaptions();
    // The two drone pictures.
    static const QStringList& pictures();

  private:
    measure::BenchState& b_;
    core::FieldStore& fields_;
    core::Grids& grids_;
    core::Beeper& beeper_;
    core::Prompts& prompts_;
    Hooks hooks_;
};

}  // namespace velmora::runs
