/*
 * Times each event delivery between begin() and end() with the injected clock, split into working
 * segments around the sleeps of a nested dialog loop. closeSegment() measures the segment that
 * just ended. If it ran past kLimitMs, it records it as the longest so far and writes a line at
 * once. finish() writes the summary, after which segments are neither written nor counted toward
 * the longest.
 */
#include "stallprobe.h"

#include <QEvent>
#include <QFileDevice>
#include <QIODevice>
#include <QMetaEnum>
#include <QObject>

namespace velmora::core {

StallProbe::StallProbe(QIODevice& log, const Clock& clock)
    : log_(log), clock_(clock), startMs_(clock.tickMs()) {}

void StallProbe::begin(const QString& name) {
    running_ = true;
    sleeping_ = false;
    beganMs_ = clock_.tickMs();
    name_ = name;
}

void StallProbe::rename(const QString& name) {
    if (running_ && !name.isEmpty()) {
        name_ = name;
    }
}

void StallProbe::end() {
    if (running_) {
        closeSegment();
        running_ = false;
    }
}

void StallProbe::loopSleeps() {
    if (running_ && !sleeping_) {
        closeSegment();
        sleeping_ = true;
    }
}

void StallProbe::loopWakes() {
    if (running_ && sleeping_) {
        sleeping_ = false;
        // Restarting the segment here leaves the sleeping time out of the delivery, so a dialog
        // left open is not reported as a stall.
        beganMs_ = clock_.tickMs();
    }
}

void StallProbe::closeSegment() {
    // A delivery that ends while its loop sleeps has no open segment left to measure.
    if (sleeping_) {
        return;
    }
    const qint64 lengthMs = clock_.tickMs() - beganMs_;
    // Only segments strictly over the limit count: 16 ms is ignored, 17 ms is written.
    if (lengthMs <= kLimitMs || finished_) {
        return;
    }
    if (lengthMs > longestMs_) {
        longestMs_ = lengthMs;
        longestName_ = name_;
    }
    // Example: a segment starting 2500 ms after construction, lasting 40 ms and named X writes
    // "2500 40 X".
    writeLine(QString::number(beganMs_ - startMs_) + QLatin1Char(' ') + QString::number(lengthMs) +
              QLatin1Char(' ') + name_);
}

void StallProbe::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    writeLine(QStringLiteral("longest ") + QString::number(longestMs_) + QLatin1Char(' ') +
              (longestName_.isEmpty() ? QStringLiteral("none") : longestName_));
}

QString StallProbe::deliveryName(const QObject& receiver, const QEvent& event) {
    QString name = receiver.objectName();
    if (name.isEmpty()) {
        // An unnamed object (a chart's scene, a page's timer) is told by its
        // class and the nearest named object it belongs to.
        name = QString::fromLatin1(receiver.metaObject()->className());
        for (const QObject* owner = receiver.parent(); owner != nullptr; owner = owner->parent()) {
            if (!owner->objectName().isEmpty()) {
                name += QLatin1String(" in ") + owner->objectName();
                break;
            }
        }
    }
    const char* kind = QMetaEnum::fromType<QEvent::Type>().valueToKey(event.type());
    return name + QLatin1Char('/') +
           (kind != nullptr ? QString::fromLatin1(kind) : QString::number(event.type()));
}

void StallProbe::writeLine(const QString& line) {
    log_.write((line + QLatin1Char('\n')).toUtf8());
    // Each line reaches the file as it happens, so a crash keeps what was seen.
    if (auto* file = qobject_cast<QFileDevice*>(&log_)) {
        file->flush();
    }
}

}  // namespace velmora::core
