/*
 * Converts dates and times between their stored fixed forms and texts in a language's short locale
 * format. shownDate and shownTime parse the stored text and return it unchanged when it does not
 * parse, so no value is lost for display.
 */
#include "datetext.h"

#include "core/language.h"

namespace velmora::core {

namespace {
// The stored forms do not depend on the locale, so a file reads back the same in any language.
const QString kStoredDate = QStringLiteral("yyyy-MM-dd");
const QString kStoredTime = QStringLiteral("HH:mm");

// Narrow and no-break spaces of some locales ("9:30 AM") become plain ones,
// which every font and a PDF's text both hold.
QString plainSpaces(QString text) {
    text.replace(QChar(0x202F), QLatin1Char(' '));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text;
}
}  // namespace

QString storedDate(const QDate& date) {
    return date.toString(kStoredDate);
}

QString storedTime(const QTime& time) {
    return time.toString(kStoredTime);
}

QLocale languageLocale(int language) {
    const QString code = Language::code(language);
    // A language without a code falls back to the English locale.
    return code.isEmpty() ? QLocale(QLocale::English) : QLocale(code);
}

QString dateText(const QDate& date, int language) {
    const QLocale locale = languageLocale(language);
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year is widened, for example "dd/MM/yy" becomes "dd/MM/yyyy"; a format that
    // already has "yyyy" is left alone.
    if (!format.contains(QLatin1String("yyyy"))) {
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    return plainSpaces(locale.toString(date, format));
}

QString timeText(const QTime& time, int language) {
    const QLocale locale = languageLocale(language);
    return plainSpaces(locale.toString(time, locale.timeFormat(QLocale::ShortFormat)));
}

QString shownDate(const QString& stored, int language) {
    const QDate date = QDate::fromString(stored, kStoredDate);
    // Text that does not parse in the stored form is shown exactly as stored.
    return date.isValid() ? dateText(date, language) : stored;
}

QString shownTime(const QString& stored, int language) {
    const QTime time = QTime::fromString(stored, kStoredTime);
    return time.isValid() ? timeText(time, language) : stored;
}

}  // namespace velmora::core
