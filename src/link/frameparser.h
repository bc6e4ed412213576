#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace velmora::link {

// Reading the frames of the head. A frame is "[" + kind letter + body + "]";
// these functions take the frame text after its "." marks have become ","
// (numbers may come with either mark) and never fail: what they cannot read
// they report.

// The value list of an environment (A, 7 values), fast-measure (N, 12) or
// all-measures (M, 23) frame: tab-separated values, then the checksum, the
// 16-bit sum of the values' integer part.
struct ValueList {
    enum class Outcome {
        Good,
        BadCheck,   // a value was not a number, or the sum does not match
        Truncated,  // the frame ended before all values: dropped silently
    };
    Outcome outcome = Outcome::Truncated;
    QStringList texts;     // the fields read, as received
    QList<double> values;  // their values (0 where not a number)
    double CHECK = 0;      // the sum of the values
    double CHECKSUM = 0;   // the received checksum
    bool FLOATERROR = false;
};

// count: values in the frame; guarded: how many of them may be missing
// (the frame is then dropped); later values and the checksum are read even
// from an empty field, which makes the frame fail its check.
ValueList readValueList(const QString& frame, int count, int guarded, bool liftNegativeSum);

ValueList readEnvironment(const QString& frame);   // A
ValueList readFastMeasures(const QString& frame);  // N
ValueList readAllMeasures(const QString& frame);   // M

// The three fields of a head-event frame T (time in hundredths of a second,
// propeller, speed); nothing when the body is empty.
std::optional<std::array<QString, 3>> readEvent(const QString& frame);

// Identity and equipment of a memory (L) or identity (V) frame.
struct HeadIdentityText {
    QString serial;
    QString version;
    QString date;
    QChar typeLetter;  // L frames only
};

// The 25 words of a memory frame (L) or of its echo after a write (l), with
// the identity and equipment sections when present.
struct MemoryFrame {
    std::array<quint16, 25> words{};
    quint16 sum = 0;  // 16-bit sum of all 25 words
    // The frame is long enough to hold all 25 words; the words it lacks read as 0.
    bool complete = false;
    // Word 25 is the 16-bit sum of words 1 to 24.
    bool checksumGood() const { return quint16(2 * words[24]) == sum; }
    std::optional<HeadIdentityText> identity;
    std::optional<std::array<bool, 12>> equipment;
};

MemoryFrame readMemory(const QString& frame);
std::optional<HeadIdentityText> readIdentity(const QString& frame);

// The shortest general form of a number, as the trace shows it.
QString generalNumber(double value);

}  // namespace velmora::link
