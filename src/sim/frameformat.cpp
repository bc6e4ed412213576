/*
 * Renders the head's outgoing frames as bytes: measurement frames built from a RawSample's value
 * lists plus a checksum, and the memory, identity, event, message and level-zeroed frames. Each
 * value is formatted by number first, and checksum reads those same texts back, so the sum matches
 * the rounded values actually sent rather than the raw sample. measureFrame can spoil a frame in
 * one of three ways to test the receiver.
 */
#include "sim/frameformat.h"

#include <cmath>

namespace velmora::sim::frames {

namespace {

constexpr char kTab = '\t';

QByteArray slotText(const RawSample& sample, Slot slot) {
    return number(sample[slot], RawSample::decimals(slot));
}

// The spacing differs by frame: the memory frame writes "Seriale:" and "Versione: S5.21", while
// the identity frame writes "Seriale: " and "Versione:5.21".
QByteArray identitySection(const HeadIdentity& identity, bool withTypeLetter) {
    QByteArray text = withTypeLetter ? "Seriale:" : "Seriale: ";
    text += identity.serial + "#Versione:";
    if (withTypeLetter) {
        text += ' ';
        text += identity.typeLetter;
    }
    // The date section opens with a label of exactly seven characters.
    text += identity.firmwareVersion + "#Datafw:" + identity.firmwareDate + '#';
    return text;
}

}  // namespace

QByteArray number(double value, int decimals) {
    // Rounding happens before formatting. -0.004 with 2 decimals rounds to -0, which would print
    // "-0.00" without the next line.
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0.0)
        rounded = 0.0;  // drops the sign of -0
    return QByteArray::number(rounded, 'f', decimals);
}

quint16 checksum(char kind, const QList<QByteArray>& values) {
    double sum = 0.0;
    for (const QByteArray& value : values)
        sum += value.toDouble();
    // An M frame keeps a negative sum as it is: -3.7 truncates to -3, whose low 16 bits give
    // 65533. Any other kind gives -3.7 + 65536 = 65532.3, which becomes 65532.
    if (kind != 'M' && sum < 0)
        sum += 65536.0;
    const auto whole = static_cast<qint64>(std::trunc(sum));
    return static_cast<quint16>(whole & 0xFFFF);
}

QByteArray measureFrame(char kind, const QList<QByteArray>& values, FrameDamage damage) {
    QList<QByteArray> sent = values;
    // The checksum comes from the undamaged values, so a LetterInValue frame still carries the sum
    // of the clean texts.
    quint16 sum = checksum(kind, values);
    if (damage == FrameDamage::WrongChecksum)
        sum = static_cast<quint16>(sum + 1);
    // With three values the middle one (index 1) gets the letter; with a single value, index 0
    // gets it.
    if (damage == FrameDamage::LetterInValue && !sent.isEmpty())
        sent[sent.size() / 2] += 'x';

    QByteArray frame = "[";
    frame += kind;
    frame += sent.join(kTab);
    frame += kTab;
    frame += QByteArray::number(sum);
    frame += ']';
    // CutShort keeps the first half (rounded down) of the finished frame, so the closing "]" is
    // lost before the noise is appended.
    if (damage == FrameDamage::CutShort)
        frame = frame.left(frame.size() / 2) + "~#@!";
    return frame;
}

QList<QByteArray> allMeasuresValues(const RawSample& sample) {
    QList<QByteArray> values;
    for (int i = 0; i < kSlotCount; ++i)
        values << slotText(sample, static_cast<Slot>(i));
    return values;
}

QList<QByteArray> fastValues(const RawSample& sample) {
    QList<QByteArray> values{slotText(sample, Slot::Clock)};
    // This is the order the fast frame carries, with Strain4 ahead of Strain1, not the order of
    // the slots.
    for (Slot slot :
         {Slot::Noise, Slot::Strain4, Slot::Strain1, Slot::Strain2, Slot::Strain3, Slot::AccelX,
          Slot::AccelY, Slot::AccelZ, Slot::DroneVoltage, Slot::DroneCurrent, Slot::Status})
        values << slotText(sample, slot);
    return values;
}

QList<QByteArray> environmentValues(const RawSample& sample) {
    QList<QByteArray> values{slotText(sample, Slot::Clock)};
    for (Slot slot : {Slot::Humidity, Slot::AirTemperature, Slot::AirPressure, Slot::BenchVoltage,
                      Slot::BenchCurrent, Slot::Status})
        values << slotText(sample, slot);
    return values;
}

QByteArray memoryFrame(const HeadMemory& memory, const HeadIdentity& identity) {
    // hexWords leaves a blank after the last word, so "Seriale:" follows it directly.
    return "[L" + memory.hexWords(' ') + identitySection(identity, true) +
           "EQUIPMENT: " + identity.equipmentFlags() + ']';
}

QByteArray memoryEchoFrame(const HeadMemory& memory) {
    return "[l" + memory.hexWords(' ') + ']';
}

QByteArray identityFrame(const HeadIdentity& identity) {
    return "[V" + identitySection(identity, false) + ']';
}

QByteArray eventFrame(quint16 hundredths, const QByteArray& propeller, const QByteArray& speed) {
    return "[T" + QByteArray::number(hundredths) + kTab + propeller + kTab + speed + ']';
}

QByteArray messageFrame(const QByteArray& text) {
    QByteArray body = text;
    // Replacing brackets stops a text from closing the frame early: "a[b]" is sent as "[Ea(b)]".
    body.replace('[', '(').replace(']', ')');
    return "[E" + body + ']';
}

QByteArray levelZeroedFrame() {
    return "[OK]";
}

}  // namespace velmora::sim::frames
