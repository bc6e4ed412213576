// Dates and times kept in one form and shown in the program's language.
#include "core/datetext.h"

#include <gtest/gtest.h>

namespace velmora::core {
namespace {

TEST(DateTextTest, AKeptDateAndTimeShowInEachLanguage) {
    const QDate date(2026, 3, 4);
    const QTime time(21, 7, 45);
    // Stored forms are year-month-day and 24-hour hours:minutes, so the 45 seconds are dropped.
    EXPECT_EQ(storedDate(date), QStringLiteral("2026-03-04"));
    EXPECT_EQ(storedTime(time), QStringLiteral("21:07"));
    // Language 0 shows day/month/year and a 24-hour clock; language 1 shows month/day/year and a
    // 12-hour clock.
    const struct {
        int language;
        const char* date;
        const char* time;
    } cases[] = {
        {0, "04/03/2026", "21:07"},
        {1, "3/4/2026", "9:07 PM"},
        {-1, "3/4/2026", "9:07 PM"},  // no such language: the English sources stand
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dateText(date, c.language), QLatin1String(c.date)) << c.language;
        EXPECT_EQ(timeText(time, c.language), QLatin1String(c.time)) << c.language;
        // A stored text shows the same as the date it was made from.
        EXPECT_EQ(shownDate(storedDate(date), c.language), QLatin1String(c.date)) << c.language;
        EXPECT_EQ(shownTime(storedTime(time), c.language), QLatin1String(c.time)) << c.language;
    }
}

TEST(DateTextTest, ATextNotInTheKeptFormShowsAsItStands) {
    // Texts not in the stored form, the empty one included, come back unchanged in either
    // language.
    for (const char* old : {"13/12/18", "12/13/2018", "", "domani"}) {
        EXPECT_EQ(shownDate(QLatin1String(old), 1), QLatin1String(old));
        EXPECT_EQ(shownTime(QLatin1String(old), 0), QLatin1String(old));
    }
    // A time with a dot separator is not in the stored form either.
    EXPECT_EQ(shownTime(QStringLiteral("9.30"), 0), QStringLiteral("9.30"));
}

}  // namespace
}  // namespace velmora::core
