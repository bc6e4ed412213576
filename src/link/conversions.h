#pragma once

#include <QString>
#include <QStringView>
#include <functional>

namespace velmora::link {

// Text-to-number routines used by the frame interpreter and the input fields.

// Result of TXTTOFLOAT: the value and whether the text was not a number
// (FLOATERROR). Accepts "." or "," as the decimal mark, a leading minus, and
// nothing else: no blanks, no exponent, no plus sign, no mark at either end.
struct FloatResult {
    double value = 0.0;
    bool error = false;
};
FloatResult TXTTOFLOAT(QStringView text);

// TXTTOINT: reads the text as a real number with the system's decimal
// separator and truncates toward zero. An empty text gives 0; a text that is
// not a number calls onInvalid with the message to show and gives 0.
qint32 TXTTOINT(const QString& text, QChar decimalSeparator,
                const std::function<void(const QString&)>& onInvalid = {});
// The message TXTTOINT shows for a text that is not a number.
QString invalidNumberMessage(const QString& text);

// Low 16 bits of the truncated number as exactly four upper-case hex digits.
QString txttohex(const QString& text);
// A 16-bit word as four upper-case hex digits ("00CD").
QString hexWord(quint16 word);

// Reads hex digits from the last character; any other character counts 0 but
// keeps its place.
qint32 HEXTODEC(const QString& text);

// The size of a file in kilobytes of 1000 bytes, counted in whole 128-byte
// blocks and rounded down; 0 when the file does not exist, -1 when it exists
// but cannot be read.
qint32 ReadFileSize(const QString& fileName);

}  // namespace velmora::link
