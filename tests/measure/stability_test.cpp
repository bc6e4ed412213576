/*
 * Feeds samples through a bench state into the stability statistics, then reads back from a field
 * store the five figures that each of the scale, power and index groups shows. Every sample writes
 * all four bench cells and then calls update() once. The reset clicks clear one group or all three
 * and uncheck their freeze boxes. Each group's full-scale field turns the gap into an error
 * percent, or into "---" with a single notice when the field is unusable.
 */
#include "measure/stability.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::measure {
namespace {

using Stats = StabilityStatistics;

// One sample of the bench: the scale reading (as F1, the other cells empty),
// the power, and the drone weight and vertical force of the index.
struct Sample {
    // Only scale lacks a default, so {1200} is a scale-only sample and {0, 150} is a power-only
    // one.
    double scale;
    double power = 0;
    double weight = 0;
    double force = 0;
};

class StabilityTest : public ::testing::Test {
  protected:
    StabilityTest() {
        // Only the titles are kept, because the tests count notices to check that a bad full scale
        // is reported once.
        stats.setNotice([this](const QString& title, const QString&) { notices.append(title); });
    }
    void feed(const std::vector<Sample>& samples) {
        for (const Sample& s : samples) {
            bench.F1 = s.scale;
            bench.POTENZA = s.power;
            bench.VPESO = s.weight;
            bench.VFORZA = s.force;
            stats.update();
        }
    }
    // Min, Max, Media, Max-Min, Errore % as shown.
    QStringList shown(Stats::Group g) const {
        QStringList out;
        for (const char* suffix : {"min", "max", "medio", "gap", "error"}) {
            out.append(fields.text(Stats::fieldName(g, suffix)));
        }
        return out;
    }

    // bench and fields must stay declared above stats. Members are built in declaration order, and
    // stats is initialised from both of them.
    BenchState bench;
    core::FieldStore fields;
    Stats stats{bench, fields};
    QStringList notices;
};

TEST_F(StabilityTest, SampleSequencesOfEachGroup) {
    struct Case {
        const char* what;
        Stats::Group group;
        const char* fullScale;
        std::vector<Sample> samples;
        QStringList expected;  // min, max, mean, gap, error
    };
    // In the expected data the error is the gap over the full scale times 100, with 1 kg as 1000
    // g: 10 / 5000 × 100 = 0.200. The mean is (min + max) / 2, so 1200, 1210 and 0 give 605, not
    // their average. The index figures fit (weight − force) / power: (1160 + 100) / 100 = 12.60,
    // and / 200 = 6.30.
    const Case cases[] = {
        {"one scale sample", Stats::Scale, "5", {{1200}}, {"1200", "1200", "1200", "0", "0.000"}},
        {"two scale samples on 5 kg",
         Stats::Scale,
         "5",
         {{1200}, {1210}},
         {"1200", "1210", "1205", "10", "0.200"}},
        {"a scale of 0 g keeps the last error",
         Stats::Scale,
         "5",
         {{1200}, {1210}, {0}},
         {"0", "1210", "605", "1210", "0.200"}},
        // Starts from its reset values: the first minimum is the first sample, not 0.
        {"power from the start",
         Stats::Power,
         "3000",
         {{0, 150}, {0, 180}},
         {"150", "180", "165", "30", "1.000"}},
        {"index in g per W",
         Stats::Index,
         "100",
         {{0, 100, 1160, -100}, {0, 200, 1160, -100}},
         {"6.30", "12.60", "9.45", "6.30", "6.300"}},
        {"a power of exactly 1 W is not an index sample",
         Stats::Index,
         "100",
         {{0, 100, 1160, -100}, {0, 1, 1160, -100}},
         {"12.60", "12.60", "12.60", "0.00", "0.000"}},
        {"an empty full scale",
         Stats::Power,
         "",
         {{0, 150}, {0, 180}},
         {"150", "180", "165", "30", "---"}},
        {"a full scale of 0", Stats::Power, "0", {{0, 150}}, {"150", "150", "150", "0", "---"}},
        {"a full scale that is no number",
         Stats::Scale,
         "abc",
         {{1200}},
         {"1200", "1200", "1200", "0", "---"}},
    };
    for (const Case& c : cases) {
        // sdzeroClick resets all three groups, so no extreme carries over from the previous case.
        // The full scale is then set before the first update uses it.
        stats.sdzeroClick();
        notices.clear();
        fields.setText(Stats::fieldName(c.group, "fs"), QLatin1String(c.fullScale));
        feed(c.samples);
        EXPECT_EQ(shown(c.group), c.expected) << c.what;
        const bool bad = c.expected.last() == QLatin1String("---");
        EXPECT_EQ(notices.size(), bad ? 1 : 0) << c.what;  // said once, not per sample
    }
}

TEST_F(StabilityTest, StartsWithTheDefaultFullScales) {
    EXPECT_EQ(fields.text(QStringLiteral("tsffs")), QStringLiteral("5"));
    EXPECT_EQ(fields.text(QStringLiteral("tspfs")), QStringLiteral("3000"));
    EXPECT_EQ(fields.text(QStringLiteral("tsdfs")), QStringLiteral("100"));
}

TEST_F(StabilityTest, AFrozenGroupIgnoresSamplesUntilItsReset) {
    feed({{1200, 150}});
    fields.setChecked(QStringLiteral("FreezeF"), true);
    feed({{1300, 170}});
    EXPECT_EQ(shown(Stats::Scale), (QStringList{"1200", "1200", "1200", "0", "0.000"}));
    EXPECT_EQ(fields.text(QStringLiteral("tspmax")), QStringLiteral("170"));  // not frozen

    // sfzeroClick resets only the scale group and unchecks its box. The group's extremes are back
    // at their reset values at once.
    stats.sfzeroClick();
    EXPECT_FALSE(fields.checked(QStringLiteral("FreezeF")));
    // The fields keep their text until the next sample.
    EXPECT_EQ(fields.text(QStringLiteral("tsfmax")), QStringLiteral("1200"));
    EXPECT_EQ(stats.group(Stats::Scale).maximum, FlickerGroup::kResetMaximum);
    feed({{1300}});
    EXPECT_EQ(shown(Stats::Scale), (QStringList{"1300", "1300", "1300", "0", "0.000"}));
}

TEST_F(StabilityTest, TheResetsOfEachGroup) {
    feed({{1200, 150, 1160, -100}, {1210, 180, 1160, -100}});
    fields.setChecked(QStringLiteral("FreezeP"), true);
    fields.setChecked(QStringLiteral("FreezeD"), true);

    stats.sfzero1Click();  // power only
    EXPECT_FALSE(fields.checked(QStringLiteral("FreezeP")));
    EXPECT_TRUE(fields.checked(QStringLiteral("FreezeD")));
    // Power is reset while scale keeps its 1210 maximum, so this click reaches one group only.
    EXPECT_EQ(stats.group(Stats::Power).minimum, FlickerGroup::kResetMinimum);
    EXPECT_EQ(stats.group(Stats::Scale).maximum, 1210);

    stats.sdzeroClick();  // all three, and the index fields empty at once
    EXPECT_FALSE(fields.checked(QStringLiteral("FreezeD")));
    for (Stats::Group g : {Stats::Scale, Stats::Power, Stats::Index}) {
        EXPECT_EQ(stats.group(g).minimum, FlickerGroup::kResetMinimum);
        EXPECT_EQ(stats.group(g).maximum, FlickerGroup::kResetMaximum);
        EXPECT_EQ(stats.group(g).mean, 0);
        EXPECT_EQ(stats.group(g).errorPercent, 0);
    }
    // The click itself empties the index fields, while the scale field still shows 1210 until its
    // next sample.
    EXPECT_EQ(shown(Stats::Index), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(fields.text(QStringLiteral("tsfmax")), QStringLiteral("1210"));
}

TEST_F(StabilityTest, ABadFullScaleIsSaidAgainOnlyAfterItWasMended) {
    // The empty full scale gives one notice across three samples. Setting 5 mends it: the extremes
    // kept through the bad stretch give a gap of 30, and 30 / 5000 × 100 = 0.600. A full scale of
    // 0 then gives the second notice, once for two samples.
    fields.setText(QStringLiteral("tsffs"), QString());
    feed({{1200}, {1210}, {1220}});
    fields.setText(QStringLiteral("tsffs"), QStringLiteral("5"));
    feed({{1230}});
    EXPECT_EQ(fields.text(QStringLiteral("tsferror")), QStringLiteral("0.600"));
    fields.setText(QStringLiteral("tsffs"), QStringLiteral("0"));
    feed({{1240}, {1250}});
    EXPECT_EQ(notices.size(), 2);
}

}  // namespace
}  // namespace velmora::measure
