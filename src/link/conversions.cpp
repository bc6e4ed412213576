#include "conversions.h"

#include <QFileInfo>
#include <QVarLengthArray>
#include <charconv>
#include <cmath>

namespace velmora::link {

FloatResult TXTTOFLOAT(QStringView text) {
    const FloatResult invalid{0.0, true};
    if (text.isEmpty() || text == QLatin1String("-")) {
        return invalid;
    }
    const qsizetype last = text.size() - 1;
    int marks = 0;
    // Numbers are short: scan into a small buffer, a heap one only for long texts.
    QVarLengthArray<char, 64> scanned;
    for (qsizetype i = 0; i <= last; ++i) {
        QChar c = text.at(i);
        if (c == QLatin1Char('.')) {
            c = QLatin1Char(',');
        }
        if (c == QLatin1Char('-')) {
            if (i != 0) {
                return invalid;
            }
        } else if (c == QLatin1Char(',')) {
            if (i == 0 || i == last) {
                return invalid;
            }
            ++marks;
            c = QLatin1Char('.');
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return invalid;
        }
        scanned.append(char(c.unicode()));
    }
    if (marks > 1) {
        return invalid;
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(scanned.constData(), scanned.constData() + scanned.size(), value);
    // A text that passed the scan but still does not convert gives 0 without
    // marking an error.
    const bool converted = error == std::errc() && end == scanned.constData() + scanned.size();
    return {converted ? value : 0.0, false};
}

QString invalidNumberMessage(const QString& text) {
    return QStringLiteral("Il numero ") + text + QStringLiteral(" non è un numero valido");
}

qint32 TXTTOINT(const QString& text, QChar decimalSeparator,
                const std::function<void(const QString&)>& onInvalid) {
    if (text.isEmpty()) {
        return 0;
    }
    // Only the system's separator is a decimal mark; the other one is not a
    // number character at all.
    QString normalised = text;
    if (decimalSeparator != QLatin1Char('.')) {
        if (normalised.contains(QLatin1Char('.'))) {
            normalised = QStringLiteral("x");
        } else {
            normalised.replace(decimalSeparator, QLatin1Char('.'));
        }
    }
    bool ok = false;
    const double value = normalised.trimmed() == normalised ? normalised.toDouble(&ok) : 0.0;
    if (!ok || !std::isfinite(value) || std::fabs(value) >= 2147483648.0) {
        if (onInvalid) {
            onInvalid(invalidNumberMessage(text));
        }
        return 0;
    }
    return static_cast<qint32>(std::trunc(value));
}

QString txttohex(const QString& text) {
    const double value = std::trunc(TXTTOFLOAT(text).value);
    // Keep the low 16 bits of the whole number, two's complement for negatives.
    const double wrapped = std::fmod(value, 65536.0);
    const auto word = static_cast<quint16>(static_cast<qint64>(wrapped) & 0xFFFF);
    return hexWord(word);
}

QString hexWord(quint16 word) {
    // Written straight into the string: the head's memory shows 24 of them
    // at every read.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const char text[4] = {kDigits[(word >> 12) & 0xF], kDigits[(word >> 8) & 0xF],
                          kDigits[(word >> 4) & 0xF], kDigits[word & 0xF]};
    return QString::fromLatin1(text, 4);
}

qint32 HEXTODEC(const QString& text) {
    const QString upper = text.toUpper();
    quint32 result = 0;
    quint32 place = 1;
    for (qsizetype i = upper.size() - 1; i >= 0; --i) {
        const QChar c = upper.at(i);
        quint32 digit = 0;
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) {
            digit = c.unicode() - '0';
        } else if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) {
            digit = c.unicode() - 'A' + 10;
        }
        result += digit * place;
        place *= 16;
    }
    return static_cast<qint32>(result);
}

qint32 ReadFileSize(const QString& fileName) {
    QFileInfo info(fileName);
    if (!info.exists()) {
        return 0;
    }
    if (!info.isReadable()) {
        return -1;
    }
    const qint64 blocks = info.size() / 128;
    return static_cast<qint32>(blocks * 128 / 1000);
}

}  // namespace velmora::link
