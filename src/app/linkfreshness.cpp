/*
 * Holds the last-good-frame time and the stale flag in the shared link state: goodFrame and
 * headGone switch between live and old, emitting staleChanged only on a real change. While old,
 * each tick resets the rate text and re-emits the seconds count.
 */
#include "linkfreshness.h"

#include "link/fieldnames.h"

namespace velmora::app {

namespace names = link::names;

LinkFreshness::LinkFreshness(link::LinkState& state, core::Clock& clock, core::FieldStore& fields,
                             QObject* parent)
    : QObject(parent), state_(state), clock_(clock), fields_(fields) {
    state_.lastGoodFrameMs = clock_.tickMs();
}

void LinkFreshness::start() {
    state_.lastGoodFrameMs = clock_.tickMs();
}

void LinkFreshness::goodFrame() {
    state_.lastGoodFrameMs = clock_.tickMs();
    if (state_.stale) {
        state_.stale = false;
        emit staleChanged(false);
    }
}

void LinkFreshness::headGone() {
    if (state_.stale) {
        return;
    }
    state_.stale = true;
    state_.CSPEED = 0;
    showNoRate();
    emit staleChanged(true);
    emit secondsWithoutDataChanged(secondsWithoutData());
}

void LinkFreshness::tick() {
    if (!state_.stale) {
        return;
    }
    showNoRate();
    emit secondsWithoutDataChanged(secondsWithoutData());
}

int LinkFreshness::secondsWithoutData() const {
    // Clamped at 0, so a clock reading behind the stored time gives 0. Integer division truncates,
    // so 2999 ms gives 2 s.
    return static_cast<int>(qMax<qint64>(0, clock_.tickMs() - state_.lastGoodFrameMs) / 1000);
}

void LinkFreshness::showNoRate() {
    // Only a panel already showing a rate is rewritten, so texts such as CONNECT stay.
    if (fields_.text(names::kLinkPanel).startsWith(QLatin1String("RX: "))) {
        fields_.setText(names::kLinkPanel, QStringLiteral("RX: 0 s/s"));
    }
}

}  // namespace velmora::app
