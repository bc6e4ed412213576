#pragma once

#include <QObject>
#include <functional>

#include "core/fieldstore.h"
#include "core/grids.h"
#include "measure/benchstate.h"
#include "measure/units.h"

namespace velmora::measure {

// The judgement of every sample: the overload display of the head picture
// (showmeasureerror) and the threshold checks (ControlloValori) that beep,
// colour the live grid, track the current and payload peaks and hovering, and
// say why a sample of a running test becomes a row of its table.
class ValueChecks : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<void(int hz, int ms)> beep;
        std::function<void(const QString&)> AddLogbook;
        std::function<void(const QString&)> AddStorico;
        std::function<bool()> testRunning;
        // The stability statistics, while the ADC tab is on show.
        std::function<void()> stabilityStatistics;
    };

    ValueChecks(BenchState& bench, core::FieldStore& fields, core::Grids& grids, const Units& units,
                QObject* parent = nullptr);
    Hooks& hooks() { return hooks_; }

    void showmeasureerror(double f1, double f2, double f3, double f4, double fmax);
    // The load bar alone (pcarico): where the whole load stands.
    void showLoad();
    void ControlloValori();
    // Colours one row of the live grid: kind 0 normal, 1 alarm (only during a test).
    void ColoreRiga(int row, int kind);
    // Fills the threshold grid with its defaults; applied with the settings.
    void DefaultParClick();
    // Reads the threshold grid into the bench state, with the floors of the steps.
    void readThresholds();
    // The load bar's range (pcarico), set when the settings are applied.
    void setLoadRange(int minimum, int maximum);
    int loadMinimum() const { return loadMinimum_; }

    static QString alarmText(int kind);

  private:
    void copyLiveColumn(int toColumn);
    void beepIfEnabled(int hz, int ms);
    void beep(int hz, int ms);

    BenchState& b_;
    core::FieldStore& fields_;
    core::Grids& grids_;
    const Units& units_;
    Hooks hooks_;
    int loadMinimum_ = 0;
};

}  // namespace velmora::measure
