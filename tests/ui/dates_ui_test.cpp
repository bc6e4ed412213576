// Dates in the window follow the program's language, not the system's locale.
#include <gtest/gtest.h>
#include <QAction>
#include <QLineEdit>

#include "windowfixture.h"

namespace velmora::ui {
namespace {

using DatesWindowTest = testing::WindowFixture;

TEST_F(DatesWindowTest, TheClockAndTheTestsDateShowInTheProgramsLanguage) {
    // A new job keeps today's date and time language-free (the fake clock's
    // 13 December 2026, 9:31).
    app.MenuNewWorkClick();
    EXPECT_EQ(app.fields().text(QStringLiteral("tmisdata")), QStringLiteral("2026-12-13"));
    EXPECT_EQ(app.fields().text(QStringLiteral("tmisora")), QStringLiteral("09:31"));
    app.Timer4Timer();
    auto shown = [this](const char* name) {
        return window->findChild<QLineEdit*>(QLatin1String(name))->text();
    };
    const struct {
        const char* item;
        const char* date;
        const char* time;
    } cases[] = {{"MenuItem4", "12/13/2026", "9:31 AM"}, {"MenuItem3", "13/12/2026", "09:31"}};
    for (const auto& c : cases) {
        // At once on the switch, without waiting for the clock's next tick.
        window->action(QLatin1String(c.item))->trigger();
        EXPECT_EQ(shown("Tmisdata1"), QLatin1String(c.date)) << c.item;
        EXPECT_EQ(shown("tmisora1"), QLatin1String(c.time)) << c.item;
        EXPECT_EQ(shown("tmisdata"), QLatin1String(c.date)) << c.item;
        EXPECT_EQ(shown("tmisora"), QLatin1String(c.time)) << c.item;
    }
    // The field keeps its form whatever the window shows.
    EXPECT_EQ(app.fields().text(QStringLiteral("tmisdata")), QStringLiteral("2026-12-13"));
}

}  // namespace
}  // namespace velmora::ui
