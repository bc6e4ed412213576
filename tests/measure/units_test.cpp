/*
 * Checks that Units converts an internal value into the unit chosen by item index in its
 * quantity's choice group and prints it with that unit's decimals. It also checks that
 * Oscilloscope closes a sweep when it is full, restarts on the next sample after a new length is
 * set, and holds still while frozen.
 */
#include "measure/units.h"

#include <gtest/gtest.h>

#include "measure/oscilloscope.h"

namespace velmora::measure {
namespace {

TEST(Units, ConvertAndWriteWithTheUnitsDecimals) {
    core::FieldStore fields;
    Units units(fields);
    struct Case {
        Quantity q;
        int item;
        double internal;
        const char* shown;
    };
    const Case cases[] = {
        {Quantity::Temperature, 1, 20, "68"},
        {Quantity::Temperature, 2, 20, "293"},
        {Quantity::Pressure, 1, 1013, "15"},
        {Quantity::Pressure, 2, 1013, "101"},
        {Quantity::Force, 1, 1500, "1.500"},
        {Quantity::Force, 2, 1500, "14.7"},
        {Quantity::Force, 3, 1500, "3.3"},
        {Quantity::Force, 4, 1500, "53"},
        {Quantity::Density, 0, 1.198, "1.198"},
        {Quantity::Density, 1, 1.198, "0.0000432"},  // three significant digits
        {Quantity::Density, 2, 1.198, "0.075"},
        {Quantity::Index, 0, 49, "49"},
        {Quantity::Index, 1, 49, "5.0"},
        {Quantity::Index, 2, 49, "0.176"},
        {Quantity::Voltage, 0, 14.6, "14.6"},
        {Quantity::Voltage, 1, 14.6, "14600"},
        {Quantity::Weight, 1, 1234, "1.23"},
        {Quantity::Force, 0, 123456789, "123456789"},
    };
    for (const Case& c : cases) {
        // Units reads the item index from this same field store, so setting the index here selects
        // the unit.
        fields.setItemIndex(unitTable(c.q).group, c.item);
        EXPECT_EQ(units.show(c.q, c.internal), QString::fromLatin1(c.shown))
            << unitTable(c.q).group.toStdString() << " " << c.item;
    }
    // scumf is the force group, so item 2 is the unit that printed 14.7. Temperature's group still
    // holds item 2 from the loop, hence K.
    fields.setItemIndex(QStringLiteral("scumf"), 2);
    EXPECT_EQ(units.symbol(Quantity::Force), QStringLiteral("[N]"));
    EXPECT_EQ(units.symbol(Quantity::Temperature), QStringLiteral("K"));
    // Force's first unit prints whole numbers, as the 123456789 case shows.
    fields.setItemIndex(QStringLiteral("scumf"), 9);  // out of range: first unit
    EXPECT_EQ(units.show(Quantity::Force, 1500), QStringLiteral("1500"));
}

TEST(Oscilloscope, SweepsWrapsAndRestartsOnANewLength) {
    Oscilloscope scope;
    int restarts = 0;
    QObject::connect(&scope, &Oscilloscope::restarted, [&restarts](int) { ++restarts; });
    Oscilloscope::Sample sample{};
    for (int i = 0; i < 59; ++i) {
        scope.append(sample);
    }
    EXPECT_EQ(scope.points(Oscilloscope::LSPINTA).size(), 59);
    scope.append(sample);  // the 60th sample completes the sweep
    // Closing the sweep clears the points and emits restarted once.
    EXPECT_EQ(scope.points(Oscilloscope::LSPINTA).size(), 0);
    EXPECT_EQ(restarts, 1);
    scope.append(sample);
    // The new length waits: only the next append restarts the sweep, which resets PUNTA to 0.
    scope.setPeriod(200);
    scope.append(sample);  // the next sample restarts with the new length
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(scope.PERIODOOSCILLOSCOPIO(), 200);
    EXPECT_EQ(scope.PUNTA(), 0);
    scope.setFrozen(true);
    scope.append(sample);
    EXPECT_EQ(scope.PUNTA(), 0);

    // The labels fit period / 5 with the fraction dropped: 61 / 5 = 12.2 gives "12 sec".
    EXPECT_EQ(Oscilloscope::periodLabel(60), QStringLiteral("12 sec"));
    EXPECT_EQ(Oscilloscope::periodLabel(61), QStringLiteral("12 sec"));
    EXPECT_EQ(Oscilloscope::periodLabel(6000), QStringLiteral("1200 sec"));
}

}  // namespace
}  // namespace velmora::measure
