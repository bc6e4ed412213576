// The settings step on values no setting can have.
#include "appfixture.h"

namespace velmora::app {
namespace {

// One row of the table: the instance name, the field to type into, the text typed, how to read the
// resulting setting from the bench, and the value expected.
struct SettingCase {
    const char* name;
    const char* field;
    const char* text;
    std::function<int(const measure::BenchState&)> read;
    int expected;
};

class SettingsRangeTest : public AppFixture, public ::testing::WithParamInterface<SettingCase> {};

// Each case types one text, applies the settings with SetConfig, and reads back one bench value.
TEST_P(SettingsRangeTest, TakesTheDefaultForANumberTheSettingCannotHold) {
    const SettingCase& t = GetParam();
    create();
    app.fields().setText(QLatin1String(t.field), QLatin1String(t.text));
    app.settings().SetConfig();
    EXPECT_EQ(t.read(app.bench()), t.expected);
}

// The band takes 10 for anything outside 0..65535 and keeps 65535; the threshold takes 1000 above
// 65535 or below 0 and raises 20 to 100; the filter takes 1 for zero or less and keeps 6. Each
// instance is named after its name field.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsRangeTest,
    ::testing::Values(
        SettingCase{"BandAbove16Bits", "hovRange", "70000",
                    [](const measure::BenchState& b) { return int(b.HRANGE); }, 10},
        SettingCase{"NegativeBand", "hovRange", "-1",
                    [](const measure::BenchState& b) { return int(b.HRANGE); }, 10},
        SettingCase{"Band", "hovRange", "65535",
                    [](const measure::BenchState& b) { return int(b.HRANGE); }, 65535},
        SettingCase{"ThresholdAbove16Bits", "sfilter1", "65536",
                    [](const measure::BenchState& b) { return int(b.SOGLIANOFILTRO); }, 1000},
        SettingCase{"NegativeThreshold", "sfilter1", "-3",
                    [](const measure::BenchState& b) { return int(b.SOGLIANOFILTRO); }, 1000},
        SettingCase{"LowThresholdRaised", "sfilter1", "20",
                    [](const measure::BenchState& b) { return int(b.SOGLIANOFILTRO); }, 100},
        SettingCase{"NegativeFilter", "sfilter", "-5",
                    [](const measure::BenchState& b) { return int(b.FILTER); }, 1},
        SettingCase{"ZeroFilter", "sfilter", "0",
                    [](const measure::BenchState& b) { return int(b.FILTER); }, 1},
        SettingCase{"Filter", "sfilter", "6",
                    [](const measure::BenchState& b) { return int(b.FILTER); }, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the fixture directly, with no SetUp, so start-up is called by hand.
TEST_F(AppFixture, TheLoadBarStopsAtTheEndsOfItsRange) {
    create();
    // Offsets and a head reading far beyond any load (a damaged setting, a
    // wild frame): the bar's ends stop at the largest whole numbers.
    app.bench().OFFSETF1 = 1e300;
    app.settings().SetConfig();
    // An offset of 1e300 ends the bar at 2147483647, the largest int.
    EXPECT_EQ(app.fields().text(QStringLiteral("pcaricoMax")), QStringLiteral("2147483647"));
    app.bench().OFFSETF1 = std::numeric_limits<double>::quiet_NaN();
    app.settings().SetConfig();
    // A NaN offset gives 0, not an end of the range.
    EXPECT_EQ(app.fields().text(QStringLiteral("pcaricoMax")), QStringLiteral("0"));
}

}  // namespace
}  // namespace velmora::app
