#pragma once

#include <QObject>
#include <functional>

#include "app/appcontext.h"
#include "measure/cutoff.h"

namespace velmora::app {

// The safety cut-off: switches the drone's supply off by itself when a limit
// is passed, and the operator's emergency stop. Fed by the all-measures
// frames; opt-in through the settings (the master switch, a tick per
// threshold row, the frames in a row, the head's own overload), so with the
// switch off nothing is cut. A cut-off never asks and never waits: "[RD]"
// goes out at once, ahead of every queued command, and the relay stays off
// until the operator acknowledges it. The window only draws the banner.
class SafetyCutOff : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<bool()> testRunning;
        std::function<void(const QString&)> AddLogbook;
    };
    // The settings that hold: what the controls said when last applied.
    struct Settings {
        bool on = false;
        int frames = measure::CutOffWatch::kDefaultFrames;
        bool headOverload = false;
        QList<int> rows;  // the threshold rows ticked
        bool operator==(const Settings&) const = default;
    };

    SafetyCutOff(AppContext& ctx, Hooks hooks, QObject* parent = nullptr);

    // The settings step: takes the controls' settings and the thresholds. A
    // change of the cut-off settings is refused while a test runs (the
    // controls go back to the settings that hold).
    void apply();
    const Settings& settings() const { return settings_; }
    // Limits of the command line, watched whatever the switch says; frames
    // above 0 take the place of the configuration's.
    void setOwnLimits(const QList<measure::CutOffLimit>& limits, int frames);

    // One all-measures frame, after its computations.
    void allMeasuresFrame();
    // The STOP button and its key: the relay off at once, held like a cut-off.
    void emergencyStop();
    // The operator has seen the cut-off: the relay may be switched on again.
    void acknowledge();
    // False, with a notice, while a cut-off waits to be acknowledged.
    bool relayMayGoOn();

    bool holding() const { return watch_.tripped(); }
    const measure::CutOffTrip& trip() const { return watch_.trip(); }
    // What the banner says, in the language in use; empty when nothing holds.
    QString bannerText() const;
    const measure::CutOffWatch& watch() const { return watch_; }

  signals:
    // A limit was passed and the supply cut off.
    void cutOff(const measure::CutOffTrip& trip);
    // A cut-off or an emergency stop began to hold, or was acknowledged.
    void holdingChanged();

  private:
    Settings fromControls(bool* framesRead) const;
    void showInControls(const Settings& settings);
    void rebuildLimits();
    // "[RD]" at once, dropping a waiting "[RA]"; the power panel turns off.
    void switchOff();
    void record(const QString& what, const QString& logbookLine);

    AppContext& ctx_;
    Hooks hooks_;
    Settings settings_;
    QList<measure::CutOffLimit> ownLimits_;
    int ownFrames_ = 0;
    measure::CutOffWatch watch_;
};

}  // namespace velmora::app
