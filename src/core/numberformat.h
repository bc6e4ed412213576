#pragma once

#include <QLocale>
#include <QString>
#include <charconv>
#include <cmath>

namespace velmora::core {

// The system's number format without group separators, as every value is
// shown on screen. Built once: values are written many times per sample.
inline const QLocale& displayLocale() {
    static const QLocale locale = [] {
        QLocale l = QLocale::system();
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

// A number in fixed notation with the given decimals and the system's decimal
// separator, never in exponent form.
// The system's decimal separator.
inline QChar decimalSeparator() {
    static const QChar separator = displayLocale().decimalPoint().at(0);
    return separator;
}

inline QString fixed(double value, int decimals) {
    static constexpr double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double scaled = decimals >= 0 && decimals <= 8 ? value * kPowers[decimals] : 0;
    if (decimals < 0 || decimals > 8 || !std::isfinite(value) || std::fabs(scaled) >= 1e15) {
        return displayLocale().toString(value, 'f', qMax(0, decimals));
    }
    // Whole units of the last decimal, rounded to the nearest, written with the
    // decimal separator in its place.
    const long long units = std::llround(scaled);
    char digits[32];
    const int count =
        int(std::to_chars(digits, digits + sizeof digits, units < 0 ? -units : units).ptr - digits);
    QString text;
    text.reserve(count + decimals + 3);
    if (units < 0) {
        text += QLatin1Char('-');
    }
    if (count <= decimals) {  // pad "5" to "0.05" for two decimals
        text += QLatin1Char('0');
        if (decimals > 0) {
            text += decimalSeparator();
        }
        text += QString(decimals - count, QLatin1Char('0'));
        text += QLatin1String(digits, count);
        return text;
    }
    text += QLatin1String(digits, count - decimals);
    if (decimals > 0) {
        text += decimalSeparator();
        text += QLatin1String(digits + count - decimals, decimals);
    }
    return text;
}

}  // namespace velmora::core
