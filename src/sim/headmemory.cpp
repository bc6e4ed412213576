/*
 * Holds the head's 25 parameter words: the factory set, single-word writes that recompute the
 * checksum in word 25, and a whole-memory write from a command body, accepted only when its own
 * checksum matches. After setWord or a successful storeWriteBody, word 25 equals the 16-bit sum of
 * words 1 to 24. hexWords renders the words for the memory frames.
 */
#include "sim/headmemory.h"

namespace velmora::sim {

namespace {

// Returns -1 for anything but a hex digit, so one bad character rejects the whole body.
int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}  // namespace

HeadMemory HeadMemory::factoryDefaults() {
    struct Entry {
        MemoryWord word;
        // Values are signed so negative offsets can be listed. The cast in the loop keeps their
        // two's-complement bits, so -862 is stored as 64674.
        qint16 value;
    };
    // Load cells and gauge: 24-bit converters scaled to about 0.2 g per count
    // (0.5 g for the lower gauge). Current: 12-bit converter centred on 2048,
    // 24.41 mA per count (+-50 A). Voltage: 12-bit converter behind a divider,
    // 7.324 mV per count (30 V full scale).
    static constexpr Entry kFactory[] = {
        {MemoryWord::Offset1, 1204},        {MemoryWord::Offset2, -862},
        {MemoryWord::Offset3, 517},         {MemoryWord::Slope1, 212},
        {MemoryWord::Slope2, 205},          {MemoryWord::Slope3, 219},
        {MemoryWord::HeadDiameter, 110},    {MemoryWord::HeadWeight, 780},
        {MemoryWord::MaxCellForce, 5},      {MemoryWord::MaxDroneWeight, 4000},
        {MemoryWord::HeadResistance, 250},  {MemoryWord::CurrentZero, 2048},
        {MemoryWord::CurrentSlope, 2441},   {MemoryWord::VoltageSlope, 7324},
        {MemoryWord::ArmWeight, 42},        {MemoryWord::ArmLength, 160},
        {MemoryWord::Slope4, 498},          {MemoryWord::Offset4, -311},
        {MemoryWord::Compensation, 1021},   {MemoryWord::ResistanceBefore, 450},
        {MemoryWord::ResistanceAfter, 380},
    };
    HeadMemory memory;
    // Each setWord recomputes the checksum, so the table order does not matter. Words absent from
    // the table, Aux1 to Aux3, stay 0.
    for (const Entry& entry : kFactory)
        memory.setWord(entry.word, static_cast<quint16>(entry.value));
    return memory;
}

void HeadMemory::setWord(MemoryWord which, quint16 value) {
    // Writes to the checksum word are ignored, because setWord derives it from the data words.
    if (which == MemoryWord::Checksum)
        return;
    words_[index(which)] = value;
    updateChecksum();
}

quint16 HeadMemory::sumOfDataWords(const std::array<quint16, kWords>& words) {
    // The sum is taken in 32 bits and only the low 16 bits are kept: 40000 + 30000 = 70000 gives
    // 4464.
    quint32 sum = 0;
    for (int i = 0; i < kDataWords; ++i)
        sum += words[i];
    return static_cast<quint16>(sum & 0xFFFF);
}

void HeadMemory::updateChecksum() {
    words_[kWords - 1] = sumOfDataWords(words_);
}

std::optional<std::array<quint16, HeadMemory::kWords>> HeadMemory::parseWriteBody(
    const QByteArray& body) {
    // The body must be exactly 101 characters: "s" plus 25 × 4 hex digits, with no separators
    // allowed.
    if (body.size() != kWriteBodyLength || body.at(0) != 's')
        return std::nullopt;
    std::array<quint16, kWords> words{};
    for (int w = 0; w < kWords; ++w) {
        int value = 0;
        for (int d = 0; d < 4; ++d) {
            // Word w reads characters 1+4w to 4+4w, most significant digit first, so "04B4" gives
            // 1204.
            const int digit = hexDigitValue(body.at(1 + 4 * w + d));
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
        }
        words[w] = static_cast<quint16>(value);
    }
    return words;
}

bool HeadMemory::storeWriteBody(const QByteArray& body) {
    const auto words = parseWriteBody(body);
    // A body whose checksum does not match leaves the stored words untouched.
    if (!words || sumOfDataWords(*words) != (*words)[kWords - 1])
        return false;
    words_ = *words;
    return true;
}

QByteArray HeadMemory::hexWords(char separator) const {
    QByteArray text;
    text.reserve(5 * kWords);
    for (quint16 w : words_) {
        // Each word is padded to four digits: 212 gives "D4" and then "00D4", and 64674 gives
        // "FCA2".
        text += QByteArray::number(w, 16).toUpper().rightJustified(4, '0');
        text += separator;
    }
    return text;
}

}  // namespace velmora::sim
