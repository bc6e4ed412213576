/*
 * Keeps the live chart series as point lists: each append adds one point per series at x = PUNTA,
 * and when PUNTA reaches the period every list is emptied and restarted is emitted.
 */
#include "oscilloscope.h"

namespace velmora::measure {

Oscilloscope::Oscilloscope(QObject* parent) : QObject(parent) {
    for (auto& list : points_) {
        list.reserve(kMinPeriod);
    }
}

void Oscilloscope::clear() {
    for (auto& list : points_) {
        list.clear();
    }
    ++revision_;
}

void Oscilloscope::append(const Sample& values) {
    if (frozen_) {
        return;
    }
    const double x = punta_;
    ++punta_;
    for (int s = 0; s < kSeriesCount; ++s) {
        points_[s].append(QPointF(x, values[s]));
    }
    ++revision_;
    if (punta_ == period_) {
        punta_ = 0;
        clear();
        emit restarted(period_);
    }
}

void Oscilloscope::setPeriod(int samples) {
    period_ = qBound(kMinPeriod, samples, kMaxPeriod);
    // The next append lands at x = period − 1, then wraps and clears every series.
    punta_ = period_ - 1;
    for (auto& list : points_) {
        list.reserve(period_);
    }
}

void Oscilloscope::reset() {
    period_ = kMinPeriod;
    punta_ = 0;
    clear();
    emit restarted(period_);
}

QString Oscilloscope::periodLabel(int samples) {
    return QString::number(samples / 5) + QStringLiteral(" sec");
}

}  // namespace velmora::measure
