#pragma once

#include <QLocale>
#include <QString>

namespace velmora::core {

// A number in fixed notation with the given decimals and the system's decimal
// separator, without group separators: how every value is shown on screen.
inline QString fixed(double value, int decimals) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

// The system's decimal separator.
inline QChar decimalSeparator() {
    return QLocale::system().decimalPoint().at(0);
}

}  // namespace velmora::core
