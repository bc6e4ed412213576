#pragma once

#include <QByteArray>
#include <array>
#include <optional>

namespace velmora::sim {

// Word numbers (1 to 25) of the head's parameter memory.
enum class MemoryWord : int {
    Offset1 = 1,       // zero count of load cell 1
    Offset2,           // zero count of load cell 2
    Offset3,           // zero count of load cell 3
    Slope1,            // load cell 1 gain, g per count x 1000
    Slope2,            // load cell 2 gain
    Slope3,            // load cell 3 gain
    HeadDiameter,      // mm
    HeadWeight,        // g
    MaxCellForce,      // kg per cell
    MaxDroneWeight,    // g
    HeadResistance,    // mOhm x 100
    CurrentZero,       // counts
    CurrentSlope,      // mA per count x 100
    VoltageSlope,      // mV per count x 1000
    ArmWeight,         // g
    ArmLength,         // mm
    Slope4,            // lower strain gauge gain, g per count x 1000
    Offset4,           // lower strain gauge zero count
    Compensation,      // measure compensation x 1000
    ResistanceBefore,  // wiring battery to head, mOhm x 100
    ResistanceAfter,   // wiring head to drone, mOhm x 100
    Aux1,
    Aux2,
    Aux3,
    Checksum,  // 16-bit sum of words 1 to 24
};

// The head's non-volatile parameter memory: 24 data words and their 16-bit
// sum in word 25, which is kept current on every change.
class HeadMemory {
  public:
    static constexpr int kDataWords = 24;
    static constexpr int kWords = 25;
    // Length of a write command body: "s", 24 words and the checksum, 4 hex digits each.
    static constexpr int kWriteBodyLength = 1 + 4 * kWords;

    // The values a head of type "Ostrel 4K" leaves the factory with.
    static HeadMemory factoryDefaults();

    quint16 word(MemoryWord which) const { return words_[index(which)]; }
    qint16 signedWord(MemoryWord which) const { return static_cast<qint16>(word(which)); }
    // Word number 1 to 25.
    quint16 word(int number) const { return words_.at(number - 1); }
    void setWord(MemoryWord which, quint16 value);

    const std::array<quint16, kWords>& words() const { return words_; }
    static quint16 sumOfDataWords(const std::array<quint16, kWords>& words);

    // Reads the body of a write command ("s" + 25 groups of 4 hex digits) into
    // the data words and their checksum. Nothing when the text is malformed.
    static std::optional<std::array<quint16, kWords>> parseWriteBody(const QByteArray& body);
    // Stores the words of a write command body when it is well formed and its
    // checksum matches; returns whether it was stored.
    bool storeWriteBody(const QByteArray& body);

    // The words as 4 upper-case hex digits each, every word followed by the separator.
    QByteArray hexWords(char separator) const;

  private:
    static int index(MemoryWord which) { return static_cast<int>(which) - 1; }
    void updateChecksum();

    std::array<quint16, kWords> words_{};
};

}  // namespace velmora::sim
