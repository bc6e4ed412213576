/*
 * Parses cut-off limits and checks each all-measures frame against them. kNames maps each Watched
 * measure to its text name and unit. CutOffWatch keeps one in-a-row counter per limit and latches
 * the first limit to reach the frame count as a trip. After that it only counts relay-on frames,
 * to repeat the cut, until acknowledged.
 */
#include "cutoff.h"

#include <algorithm>
#include <cmath>

#include "link/conversions.h"

namespace velmora::measure {

namespace {

struct Name {
    Watched measure;
    const char* name;
    const char* unit;
};
constexpr Name kNames[] = {
    {Watched::Current, "current", "A"}, {Watched::Voltage, "voltage", "V"},
    {Watched::Power, "power", "W"},     {Watched::Thrust, "thrust", "g"},
    {Watched::LoadX, "load-x", "g"},    {Watched::LoadY, "load-y", "g"},
    {Watched::LoadZ, "load-z", "g"},    {Watched::HeadOverload, "head-overload", "g"},
};
constexpr int kLoadCellError = 0x08;
constexpr int kRelayOn = 0x01;

}  // namespace

QString watchedName(Watched measure) {
    for (const Name& n : kNames) {
        if (n.measure == measure) {
            return QLatin1String(n.name);
        }
    }
    return {};
}

QString watchedUnit(Watched measure) {
    for (const Name& n : kNames) {
        if (n.measure == measure) {
            return QLatin1String(n.unit);
        }
    }
    return {};
}

std::optional<CutOffLimit> parseCutOffLimit(const QString& text, QString* error) {
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    const qsizetype less = text.indexOf(QLatin1Char('<'));
    // '=' wins when present; otherwise '<' decides. "voltage<11.1" splits at 7 into voltage, a
    // minimum of 11.1; with neither sign, at is −1, left keeps the whole text and the check below
    // rejects it.
    const qsizetype at = equals >= 0 ? equals : less;
    const QString name = text.left(at).trimmed();
    std::optional<Watched> measure;
    for (const Name& n : kNames) {
        // head-overload is never read from text; its limit comes from MAXFORZACELLE.
        if (n.measure != Watched::HeadOverload && name == QLatin1String(n.name)) {
            measure = n.measure;
        }
    }
    if (at < 0 || !measure) {
        *error = QStringLiteral(
                     "a cut-off is MEASURE=MAXIMUM or MEASURE<MINIMUM, MEASURE one of "
                     "current, voltage, power, thrust, load-x, load-y, load-z: ") +
                 text;
        return std::nullopt;
    }
    const link::FloatResult number = link::TXTTOFLOAT(text.mid(at + 1).trimmed());
    if (number.error) {
        *error = QStringLiteral("the limit of a cut-off is a number: ") + text;
        return std::nullopt;
    }
    return CutOffLimit{*measure, at == less, number.value};
}

double watchedValue(const BenchState& b, Watched measure, bool lowerGauge) {
    switch (measure) {
        case Watched::Current:
            return b.CORRENTE / 1000;
        case Watched::Voltage:
            return b.TENSIONEDRONE;
        case Watched::Power:
            return b.POTENZA;
        case Watched::Thrust:
            // SPINTA is upward negative, so the sign flip makes a thrust positive.
            return -b.SPINTA;
        case Watched::LoadX:
            return std::fabs(b.VFORZAX);
        case Watched::LoadY:
            return std::fabs(b.VFORZAY);
        case Watched::LoadZ:
            return b.VFORZA;
        case Watched::HeadOverload:
            // Without the lower gauge F1 stands in, so F4 never counts.
            return std::max({b.F1, b.F2, b.F3, lowerGauge ? b.F4 : b.F1});
    }
    return 0;
}

void CutOffWatch::setLimits(const QList<CutOffLimit>& limits, int frames) {
    // Counters restart only when the limits themselves change; a new frame count alone keeps the
    // progress made.
    if (limits != limits_) {
        counts_ = QList<int>(limits.size(), 0);
    }
    limits_ = limits;
    frames_ = std::clamp(frames, 1, kMaxFrames);
}

bool CutOffWatch::beyond(const CutOffLimit& limit, const BenchState& b, bool lowerGauge,
                         double* value) const {
    *value = watchedValue(b, limit.measure, lowerGauge);
    if (limit.measure == Watched::HeadOverload) {
        // The overload's own limit value is not consulted: the load-cell error bit, or any gauge
        // over a positive MAXFORZACELLE, counts.
        return (b.STATO & kLoadCellError) != 0 || (b.MAXFORZACELLE > 0 && *value > b.MAXFORZACELLE);
    }
    return limit.minimum ? *value < limit.limit : *value > limit.limit;
}

CutOffWatch::Action CutOffWatch::frame(const BenchState& b, bool lowerGauge, bool judged) {
    const bool relayOn = (b.STATO & kRelayOn) != 0;
    if (trip_) {
        // While tripped, only relay-on frames in a row count; with frames_ 3, every third such
        // frame asks for CutAgain.
        stillOn_ = relayOn ? stillOn_ + 1 : 0;
        if (stillOn_ >= frames_) {
            stillOn_ = 0;
            return Action::CutAgain;
        }
        return Action::None;
    }
    for (qsizetype i = 0; i < limits_.size(); ++i) {
        double value = 0;
        // A relay-off or unjudged frame breaks the run for this limit.
        if (!relayOn || !judged || !beyond(limits_.at(i), b, lowerGauge, &value)) {
            counts_[i] = 0;
            continue;
        }
        // Limits are checked in list order, so the first to reach frames_ on this frame wins.
        if (++counts_[i] >= frames_) {
            CutOffTrip trip{limits_.at(i), value, counts_.at(i), false};
            if (limits_.at(i).measure == Watched::HeadOverload) {
                // Records the limit force that was actually compared.
                trip.limit.limit = b.MAXFORZACELLE;
            }
            trip_ = trip;
            counts_.fill(0);
            return Action::CutOff;
        }
    }
    return Action::None;
}

void CutOffWatch::emergencyStop() {
    // An emergency stop never replaces a trip already held.
    if (!trip_) {
        trip_ = CutOffTrip{{}, 0, 0, true};
        counts_.fill(0);
    }
}

void CutOffWatch::acknowledge() {
    trip_.reset();
    stillOn_ = 0;
    counts_.fill(0);
}

}  // namespace velmora::measure
