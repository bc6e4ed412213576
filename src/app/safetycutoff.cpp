/*
 * Turns the cut-off controls and the bench's alarm thresholds into limits for a
 * measure::CutOffWatch, and acts on what the watch decides for each frame. apply() reads the
 * controls into settings_ and then rebuilds the limits; setOwnLimits() adds limits that are always
 * watched. allMeasuresFrame() feeds the watch. On a trip it sends the relay-off command, records
 * the trip in the history and the logbook, and emits cutOff. While the watch holds, relayMayGoOn()
 * refuses, until acknowledge() or another emergencyStop() changes the state and holdingChanged is
 * emitted.
 */
#include "safetycutoff.h"

#include "core/numberformat.h"
#include "link/fieldnames.h"

namespace velmora::app {

namespace controls = measure::cutoffcontrols;
using measure::CutOffLimit;
using measure::Watched;

namespace {

const QString kThresholds = QStringLiteral("ALLARMPAR");
const QString kLowerGauge = QStringLiteral("F4en");

// A value as the logbook and the banner show it, with its unit.
QString withUnit(double value, Watched measure) {
    // Current and voltage get two decimals and every other measure none. The unit comes from
    // measure::watchedUnit.
    const int decimals = measure == Watched::Current || measure == Watched::Voltage ? 2 : 0;
    return core::fixed(value, decimals) + QLatin1Char(' ') + measure::watchedUnit(measure);
}

}  // namespace

SafetyCutOff::SafetyCutOff(AppContext& ctx, Hooks hooks, QObject* parent)
    : QObject(parent), ctx_(ctx), hooks_(std::move(hooks)) {
    // Until a configuration says otherwise.
    ctx_.fields.setText(controls::kFrames, QString::number(settings_.frames));
}

SafetyCutOff::Settings SafetyCutOff::fromControls(bool* framesRead) const {
    Settings s;
    s.on = ctx_.fields.checked(controls::kSwitch);
    s.headOverload = ctx_.fields.checked(controls::kHeadOverload);
    // toInt clears framesRead on text that is not a number. A number outside 1 to kMaxFrames
    // counts as unread too, so "0" keeps the frames already applied.
    const int frames = ctx_.fields.text(controls::kFrames).trimmed().toInt(framesRead);
    *framesRead = *framesRead && frames >= 1 && frames <= measure::CutOffWatch::kMaxFrames;
    s.frames = *framesRead ? frames : settings_.frames;
    const core::TextGrid& grid = ctx_.grids[kThresholds];
    for (int row : controls::kRows) {
        // Only a cell reading exactly "1" selects its row; any other text counts as unselected.
        if (grid.cell(controls::kColumn, row) == QLatin1String("1")) {
            s.rows.append(row);
        }
    }
    return s;
}

void SafetyCutOff::showInControls(const Settings& s) {
    ctx_.fields.setChecked(controls::kSwitch, s.on);
    ctx_.fields.setChecked(controls::kHeadOverload, s.headOverload);
    ctx_.fields.setText(controls::kFrames, QString::number(s.frames));
    core::TextGrid& grid = ctx_.grids[kThresholds];
    for (int row : controls::kRows) {
        // Writes "1" or an empty cell, so a row read from other text is shown as unselected.
        grid.setCell(controls::kColumn, row,
                     s.rows.contains(row) ? QStringLiteral("1") : QString());
    }
}

void SafetyCutOff::apply() {
    bool framesRead = true;
    Settings wanted = fromControls(&framesRead);
    // The notice does not stop the rest: the switch and rows still apply, with the previous frame
    // count.
    if (!framesRead) {
        ctx_.waiting.ShowProgress(100, tr("Cut-off"),
                                  tr("The frames before a cut-off are a whole number from 1 to %1.")
                                      .arg(measure::CutOffWatch::kMaxFrames),
                                  3);
    }
    if (wanted != settings_ && hooks_.testRunning && hooks_.testRunning()) {
        ctx_.waiting.ShowProgress(100, tr("Test running"),
                                  tr("The cut-off settings cannot be changed while a test runs."),
                                  3);
        // While a test runs, the whole change is dropped, not just part of it. showInControls
        // below then puts the applied values back into the controls.
        wanted = settings_;
    }
    // Only an actual change is logged, so repeated applies with the same settings write nothing.
    if (wanted != settings_ && hooks_.AddLogbook) {
        QStringList rows;
        for (int row : wanted.rows) {
            rows.append(QString::number(row));
        }
        hooks_.AddLogbook(
            QStringLiteral("Cut-off settings: %1, frames %2, rows [%3], head overload %4")
                .arg(wanted.on ? QStringLiteral("on") : QStringLiteral("off"))
                .arg(wanted.frames)
                .arg(rows.join(QLatin1Char(',')))
                .arg(wanted.headOverload ? QStringLiteral("on") : QStringLiteral("off")));
    }
    settings_ = wanted;
    showInControls(settings_);
    rebuildLimits();
}

// Own limits are watched even when the cut-off switch is off. A positive frame count overrides the
// frames from the controls.
void SafetyCutOff::setOwnLimits(const QList<CutOffLimit>& limits, int frames) {
    ownLimits_ = limits;
    ownFrames_ = frames;
    rebuildLimits();
}

void SafetyCutOff::rebuildLimits() {
    const measure::BenchState& b = ctx_.bench;
    QList<CutOffLimit> limits = ownLimits_;
    if (settings_.on) {
        // The same limits as the threshold alarms; an empty or zero cell cuts nothing.
        auto add = [&limits](double threshold, CutOffLimit limit) {
            // A threshold of zero or below adds no limit.
            if (threshold > 0) {
                limits.append(limit);
            }
        };
        const QList<int>& rows = settings_.rows;
        if (rows.contains(1)) {
            // The bench keeps the voltage and current thresholds in thousandths, so 25200 becomes
            // a limit of 25.2.
            add(b.ATENSIONEMAX, {Watched::Voltage, false, b.ATENSIONEMAX / 1000});
            add(b.ATENSIONEMIN, {Watched::Voltage, true, b.ATENSIONEMIN / 1000});
        }
        if (rows.contains(2)) {
            add(b.ACORRENTE, {Watched::Current, false, b.ACORRENTE / 1000});
        }
        if (rows.contains(4)) {
            add(b.AFORZAX, {Watched::LoadX, false, b.AFORZAX});
        }
        if (rows.contains(5)) {
            add(b.AFORZAY, {Watched::LoadY, false, b.AFORZAY});
        }
        if (rows.contains(6)) {
            // Max: the drone pulls the head up by more; Min: it weighs on it by more.
            add(b.AFORZAZMAX, {Watched::LoadZ, true, -b.AFORZAZMAX});
            add(b.AFORZAZMIN, {Watched::LoadZ, false, b.AFORZAZMIN});
        }
        if (settings_.headOverload) {
            // Head overload has no threshold cell and is added on its checkbox alone, with a limit
            // of 0.
            limits.append({Watched::HeadOverload, false, 0});
        }
    }
    watch_.setLimits(limits, ownFrames_ > 0 ? ownFrames_ : settings_.frames);
}

void SafetyCutOff::allMeasuresFrame() {
    const measure::BenchState& b = ctx_.bench;
    // The watch also receives the state of the lower-gauge checkbox and whether the bench was
    // zeroed.
    switch (watch_.frame(b, ctx_.fields.checked(kLowerGauge), b.BANCOAZZERATO)) {
        case measure::CutOffWatch::Action::None:
            return;
        case measure::CutOffWatch::Action::CutAgain:
            // The watch already holds a trip but the head still reports the relay on. The off
            // command is re-sent and only the trace notes it, with no new record or signal.
            switchOff();
            ctx_.trace.append(QStringLiteral("Cut-off: the head still reports the relay on"));
            return;
        case measure::CutOffWatch::Action::CutOff:
            break;
    }
    switchOff();
    const measure::CutOffTrip& t = trip();
    const QString name = measure::watchedName(t.limit.measure);
    record(QStringLiteral("Cut-off: ") + name,
           QStringLiteral("Cut-off: %1 %2, %3 %4, %5 frames")
               .arg(name, withUnit(t.value, t.limit.measure),
                    t.limit.minimum ? QStringLiteral("minimum") : QStringLiteral("maximum"),
                    withUnit(t.limit.limit, t.limit.measure))
               .arg(t.frames));
    // cutOff carries the trip and comes before holdingChanged, so receivers of holdingChanged find
    // the trip recorded already.
    emit cutOff(t);
    emit holdingChanged();
}

void SafetyCutOff::emergencyStop() {
    // The watch is told first, so the watch holds the stop by the time holdingChanged is emitted.
    watch_.emergencyStop();
    switchOff();
    record(QStringLiteral("Cut-off: STOP"), QStringLiteral("Cut-off: STOP, emergency stop"));
    emit holdingChanged();
}

void SafetyCutOff::acknowledge() {
    // With nothing held there is nothing to acknowledge, and nothing is logged.
    if (!holding()) {
        return;
    }
    watch_.acknowledge();
    if (hooks_.AddLogbook) {
        hooks_.AddLogbook(QStringLiteral("Cut-off acknowledged"));
    }
    emit holdingChanged();
}

// Asked before switching the drone's supply on: while a trip is held it refuses and shows why.
bool SafetyCutOff::relayMayGoOn() {
    if (!holding()) {
        return true;
    }
    ctx_.waiting.ShowProgress(100, tr("Drone supply cut off"),
                              tr("Acknowledge the cut-off on the red banner first."), 3);
    return false;
}

QString SafetyCutOff::bannerText() const {
    if (!holding()) {
        return {};
    }
    const measure::CutOffTrip& t = trip();
    if (t.emergencyStop) {
        return tr("EMERGENCY STOP: the drone's supply is off until you acknowledge.");
    }
    QString measureText;
    switch (t.limit.measure) {
        case Watched::Current:
            measureText = tr("current");
            break;
        case Watched::Voltage:
            measureText = tr("voltage");
            break;
        case Watched::Power:
            measureText = tr("power");
            break;
        case Watched::Thrust:
            measureText = tr("thrust");
            break;
        case Watched::LoadX:
            measureText = tr("X load");
            break;
        case Watched::LoadY:
            measureText = tr("Y load");
            break;
        case Watched::LoadZ:
            measureText = tr("Z load");
            break;
        case Watched::HeadOverload:
            measureText = tr("head overload");
            break;
    }
    return tr("DRONE SUPPLY CUT OFF: %1 %2, limit %3. It stays off until you acknowledge.")
        .arg(measureText, withUnit(t.value, t.limit.measure),
             withUnit(t.limit.limit, t.limit.measure));
}

void SafetyCutOff::switchOff() {
    // Sends "[RD]" at once with "[RA]" passed as TxNow's second argument. It then colours the
    // power panel with the bench's VERDE colour.
    ctx_.sender.TxNow(QStringLiteral("[RD]"), {QStringLiteral("[RA]")});
    ctx_.fields.setColour(link::names::kPowerPanel, ctx_.bench.VERDE);
}

void SafetyCutOff::record(const QString& what, const QString& logbookLine) {
    // A history entry is written only while a test runs and AddStorico is set. The logbook line is
    // written whenever its hook is set.
    if (hooks_.testRunning && hooks_.testRunning() && ctx_.AddStorico) {
        ctx_.AddStorico(what);
    }
    if (hooks_.AddLogbook) {
        hooks_.AddLogbook(logbookLine);
    }
}

}  // namespace velmora::app
