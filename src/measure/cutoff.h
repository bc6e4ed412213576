#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "measure/benchstate.h"

namespace velmora::measure {

// Where the window keeps the cut-off settings: the master switch, the frames
// in a row, the head's overload, and a tick column of the threshold grid
// ALLARMPAR on the rows that have a Min or a Max.
namespace cutoffcontrols {
inline const QString kSwitch = QStringLiteral("SafetyCutOff");
inline const QString kFrames = QStringLiteral("CutOffFrames");
inline const QString kHeadOverload = QStringLiteral("CutOffOverload");
inline constexpr int kColumn = 4;
inline const QList<int> kRows{1, 2, 4, 5, 6};
}  // namespace cutoffcontrols

// What a cut-off can watch. Current in A, voltage in V, power in W, thrust
// and loads in grams; load-x and load-y count either way (their size), load-z
// is the vertical load, upward negative. The head's overload is the
// load-cell error bit or a cell beyond the head's limit force (MAXFORZACELLE).
enum class Watched { Current, Voltage, Power, Thrust, LoadX, LoadY, LoadZ, HeadOverload };

// A limit one measure must not pass: a maximum, or a minimum.
struct CutOffLimit {
    Watched measure = Watched::Current;
    bool minimum = false;
    double limit = 0;
    bool operator==(const CutOffLimit&) const = default;
};

// A cut-off that fired: the limit passed, the value of the frame that fired
// it and how many frames in a row were beyond. An emergency stop has no limit.
struct CutOffTrip {
    CutOffLimit limit;
    double value = 0;
    int frames = 0;
    bool emergencyStop = false;
};

// The measure's name on the command line and in the logbook: "current",
// "load-x", "head-overload"...
QString watchedName(Watched measure);
QString watchedUnit(Watched measure);
// "current=5" (a maximum) or "voltage<11.1" (a minimum); nullopt and a
// reason when the text does not read as one.
std::optional<CutOffLimit> parseCutOffLimit(const QString& text, QString* error);
// The measure's value in the bench state, in its limit's units.
double watchedValue(const BenchState& b, Watched measure, bool lowerGauge);

// Watches the all-measures frames for limits passed while the drone's
// supply relay is on (the head's own status bit), and says when to cut the
// supply off. A limit must be passed on `frames` frames in a row; a frame
// with the relay off starts the count again. Once fired, the cut-off holds
// until acknowledged: nothing else fires meanwhile, and while the head goes
// on reporting the relay on (the command lost on the line, or the relay
// switched on some other way) it asks for the cut again every `frames`.
class CutOffWatch {
  public:
    static constexpr int kDefaultFrames = 3;
    static constexpr int kMaxFrames = 100;
    enum class Action { None, CutOff, CutAgain };

    void setLimits(const QList<CutOffLimit>& limits, int frames);
    const QList<CutOffLimit>& limits() const { return limits_; }
    int frames() const { return frames_; }

    // One all-measures frame. judged: its values can be held against the
    // limits (a zeroed bench); an unjudged frame only counts the relay.
    Action frame(const BenchState& b, bool lowerGauge, bool judged);
    // The operator's emergency stop: held like a cut-off.
    void emergencyStop();
    bool tripped() const { return trip_.has_value(); }
    const CutOffTrip& trip() const { return *trip_; }
    // The operator has seen it: the next frames are watched afresh.
    void acknowledge();

  private:
    bool beyond(const CutOffLimit& limit, const BenchState& b, bool lowerGauge,
                double* value) const;

    QList<CutOffLimit> limits_;
    QList<int> counts_;
    int frames_ = kDefaultFrames;
    std::optional<CutOffTrip> trip_;
    int stillOn_ = 0;
};

}  // namespace velmora::measure
