/*
 * Implements the test receiver. cutFrames splits a byte stream into bracketed frames, and
 * readNumber with checkedValues parses and checksums measurement frames. memoryWords and
 * sectionAfter read memory and identity frames. framesOver and framesOfKind collect and filter
 * what a SimulatedHead sends over a stretch of simulated time.
 */
#include "receiverside.h"

#include <cmath>

namespace velmora::sim::testing {

QList<QByteArray> cutFrames(const QByteArray& stream) {
    QList<QByteArray> frames;
    qsizetype start = -1;
    for (qsizetype i = 0; i < stream.size(); ++i) {
        // Each "[" restarts the frame, so "[RD[RA]" yields only "[RA]". A "]" with no open "[" is
        // ignored, and an unclosed tail is dropped.
        if (stream[i] == '[') {
            start = i;
        } else if (stream[i] == ']' && start >= 0) {
            frames << stream.mid(start, i - start + 1);
            start = -1;
        }
    }
    return frames;
}

std::optional<double> readNumber(const QByteArray& text) {
    QByteArray normal = text;
    normal.replace('.', ',');
    if (normal.isEmpty() || normal == "-" || normal.startsWith(',') || normal.endsWith(','))
        return std::nullopt;
    int marks = 0;
    for (qsizetype i = 0; i < normal.size(); ++i) {
        const char c = normal[i];
        if (c == ',')
            ++marks;
        else if (c == '-' && i != 0)
            return std::nullopt;
        else if (c != '-' && (c < '0' || c > '9'))
            return std::nullopt;
    }
    if (marks > 1)
        return std::nullopt;
    normal.replace(',', '.');
    return normal.toDouble();
}

std::optional<QList<double>> checkedValues(const QByteArray& frame) {
    if (frame.size() < 3 || !frame.startsWith('[') || !frame.endsWith(']'))
        return std::nullopt;
    const char kind = frame[1];
    // Each kind needs its own value count; any other kind letter fails.
    const int count = kind == 'A' ? 7 : kind == 'N' ? 12 : kind == 'M' ? 23 : -1;
    if (count < 0)
        return std::nullopt;
    const QList<QByteArray> fields = frame.mid(2, frame.size() - 3).split('\t');
    // After the values comes the checksum field; any fields beyond it are ignored.
    if (fields.size() < count + 1)
        return std::nullopt;

    QList<double> values;
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        const auto value = readNumber(fields[i]);
        if (!value)
            return std::nullopt;
        values << *value;
        sum += *value;
    }
    auto checksum = readNumber(fields[count]);
    if (!checksum)
        return std::nullopt;
    // A negative checksum is moved into the unsigned 16-bit range: -1 becomes 65535.
    if (*checksum < 0)
        *checksum += 65536;
    // Only A and N sums are shifted. An M sum of -1.5 truncates to -1, and its low 16 bits give
    // 65535.
    if (kind != 'M' && sum < 0)
        sum += 65536;
    // The sum is truncated toward zero before masking: 70000.7 gives 70000, then 4464.
    const auto expected = static_cast<qint64>(std::trunc(sum)) & 0xFFFF;
    if (*checksum != static_cast<double>(expected))
        return std::nullopt;
    return values;
}

QList<quint16> memoryWords(const QByteArray& frame) {
    // Counting from 1 on the frame without its "[", word k starts at 5k - 3.
    const QByteArray f = frame.mid(1);
    QList<quint16> words;
    for (int k = 1; k <= 25; ++k) {
        bool ok = false;
        // Word 1 starts right after the kind letter, and words are 5 apart (four digits and a
        // separator); any word that is not hex gives an empty list.
        words << static_cast<quint16>(f.mid(5 * k - 3 - 1, 4).toUInt(&ok, 16));
        if (!ok)
            return {};
    }
    return words;
}

QByteArray sectionAfter(const QByteArray& frame, const QByteArray& label) {
    const qsizetype at = frame.indexOf(label);
    if (at < 0)
        return {};
    const qsizetype from = at + label.size();
    // With no "#" after the label, the section runs to the frame's end, "]" included.
    const qsizetype end = frame.indexOf('#', from);
    return frame.mid(from, end < 0 ? -1 : end - from);
}

QList<QByteArray> framesOver(SimulatedHead& head, qint64 ms) {
    head.advance(ms);
    return cutFrames(head.takeOutput());
}

QList<QByteArray> framesOfKind(const QList<QByteArray>& frames, char kind) {
    QList<QByteArray> chosen;
    for (const QByteArray& frame : frames)
        if (frame.size() > 1 && frame[1] == kind)
            chosen << frame;
    return chosen;
}

}  // namespace velmora::sim::testing
