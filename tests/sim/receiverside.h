#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

#include "sim/simulatedhead.h"

// A small receiver written for the tests from the protocol's rules, sharing no
// code with the head, to check what the head sends.
namespace velmora::sim::testing {

// The complete frames in a byte stream: each "]" closes the text from the
// last "[" before it.
QList<QByteArray> cutFrames(const QByteArray& stream);

// A number as the receiver reads it: digits, one decimal mark ("." or ",")
// neither first nor last, a minus only in front.
std::optional<double> readNumber(const QByteArray& text);

// The values of a measurement frame (A 7, N 12, M 23) when its checksum holds.
std::optional<QList<double>> checkedValues(const QByteArray& frame);

// Memory words 1 to 25 of an L or l frame, at their fixed positions.
QList<quint16> memoryWords(const QByteArray& frame);

// Text of a section: what follows the label up to the next "#".
QByteArray sectionAfter(const QByteArray& frame, const QByteArray& label);

// Runs the head for ms and returns the frames it sent meanwhile.
QList<QByteArray> framesOver(SimulatedHead& head, qint64 ms);
QList<QByteArray> framesOfKind(const QList<QByteArray>& frames, char kind);

}  // namespace velmora::sim::testing
