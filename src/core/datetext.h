#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace velmora::core {

// Dates and times of a job are kept, and written into its files, in one form
// for every language (ISO 8601: "2026-12-13", "09:30"); the window and the
// report show them in the program's language.
QString storedDate(const QDate& date);
QString storedTime(const QTime& time);

// The conventions a language's dates and times follow: those of its own
// locale (English: "12/13/2026", "9:30 AM"; Italian: "13/12/2026", "09:30"),
// with the year always in four digits.
QLocale languageLocale(int language);
QString dateText(const QDate& date, int language);
QString timeText(const QTime& time, int language);

// A kept date or time as the language shows it; any other text (a file from
// before dates were kept this way) as it stands.
QString shownDate(const QString& stored, int language);
QString shownTime(const QString& stored, int language);

}  // namespace velmora::core
