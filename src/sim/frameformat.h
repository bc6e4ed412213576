#pragma once

#include <QByteArray>
#include <QList>

#include "sim/headidentity.h"
#include "sim/headmemory.h"
#include "sim/rawsample.h"

namespace velmora::sim {

// How a measurement frame is spoiled on purpose, to exercise the receiver.
enum class FrameDamage {
    None,
    WrongChecksum,  // the checksum is off by one
    LetterInValue,  // one value carries a letter after its digits
    CutShort,       // the frame stops halfway, followed by line noise
};

// The texts the head sends. Every builder returns one frame, "[" to "]".
namespace frames {

// A number with the given decimals and "." as the decimal mark; never "-0".
QByteArray number(double value, int decimals);

// Checksum of a measurement frame as the receiver checks it: the values are
// added as read from their texts, the integer part of the sum is kept (for
// environment and fast frames a negative sum is first raised by 65536), and
// its low 16 bits are sent as an unsigned number.
quint16 checksum(char kind, const QList<QByteArray>& values);

// "[" + kind + values separated by TAB + TAB + checksum + "]".
QByteArray measureFrame(char kind, const QList<QByteArray>& values,
                        FrameDamage damage = FrameDamage::None);

// The value lists of the three measurement frames.
QList<QByteArray> allMeasuresValues(const RawSample& sample);  // M: slots 0 to 22
QList<QByteArray> fastValues(const RawSample& sample);         // N: clock, noise, cells...
QList<QByteArray> environmentValues(const RawSample& sample);  // A: clock, climate, supply

// L: the 25 memory words, then the identity and equipment sections.
QByteArray memoryFrame(const HeadMemory& memory, const HeadIdentity& identity);
// l: the 25 memory words, sent after a write.
QByteArray memoryEchoFrame(const HeadMemory& memory);
// V: the identity section only.
QByteArray identityFrame(const HeadIdentity& identity);
// T: a head event; time in hundredths of a second, propeller and speed texts.
QByteArray eventFrame(quint16 hundredths, const QByteArray& propeller, const QByteArray& speed);
// E: a message for the operator (brackets in the text become parentheses).
QByteArray messageFrame(const QByteArray& text);
// O: the answer to the level-zeroing command.
QByteArray levelZeroedFrame();

}  // namespace frames
}  // namespace velmora::sim
