/*
 * Drives the analysis step over a history grid that the tests fill by hand, then reads back the
 * fields and the result grid it writes. Each test runs the fixture's start-up and picks language
 * 1. It then writes rows into the history grid, sets the stored row counter and calls
 * DataAnalysis, whose return value is the number of hovering rows. The cases cover energy and mean
 * figures, the sample count, the density shown per unit, hovering figures scaled by density,
 * result labels that follow a language switch, and a missing density that falls back with a
 * notice.
 */
#include "appfixture.h"

namespace velmora::app {
namespace {

class AnalysisTest : public AppFixture {
  protected:
    void SetUp() override {
        create();
        app.lingua(1);
    }
    // History rows: time, Forza Z, voltage, current, power, VMI.
    void history(const QList<std::array<const char*, 6>>& rows) {
        // Row 0 is left for the heading, so data goes in from row 1 and the grid gets one extra
        // row.
        core::TextGrid& grid = app.grids()[QStringLiteral("Gstorico")];
        grid.setRows(int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r) {
            const auto& row = rows.at(r);
            // Maps the six values of a row onto grid columns 0, 2, 5, 6, 7 and 9; the columns
            // between, column 1 among them, stay empty unless a test writes them.
            const int columns[6] = {0, 2, 5, 6, 7, 9};
            for (int k = 0; k < 6; ++k) {
                grid.setCell(columns[k], r + 1, QLatin1String(row[k]));
            }
        }
        // The counter equals the number of rows, which is also the last row's index, since data
        // starts at row 1.
        app.bench().PUNTATORESTORICO = quint16(rows.size());
    }
    QString field(const char* name) { return app.fields().text(QLatin1String(name)); }
};

TEST_F(AnalysisTest, EnergyMeansAndDurationFromTheHistory) {
    app.fields().setText(QStringLiteral("tdensita"), QStringLiteral("1.225"));
    history({{"0.00", "1000", "10", "10", "100", "0"},
             {"10.00", "500", "11", "18", "200", "0"},
             {"20.00", "0", "12", "25", "300", "0"}});
    EXPECT_EQ(app.analysis().DataAnalysis(), 0);  // no hovering row
    // 0.5555 is 2000 / 3600; the energy field below shows it rounded to a whole 1.
    EXPECT_NEAR(app.bench().ENERGIA, 0.5555, 1e-4);
    EXPECT_EQ(field("TEnergiaConsumata"), QStringLiteral("1"));
    EXPECT_EQ(field("Tpotenzamedia"), QStringLiteral("100"));
    EXPECT_EQ(field("Ttensionemedia"), QStringLiteral("5.5"));
    EXPECT_EQ(field("Tcorrentemedia"), QStringLiteral("18.2"));
    EXPECT_EQ(field("Tcapacita"), QStringLiteral("101"));
    EXPECT_EQ(field("TDurataProva"), QStringLiteral("10.00"));
    // Column 1 is empty here, so the last row is not taken as a sample: only two are counted, and
    // the duration stops at the second row's 10.00.
    EXPECT_EQ(field("ncamp"), QStringLiteral("2"));
    // No row lies inside the hovering band, so there is no VMI figure to show.
    EXPECT_EQ(field("tivms"), QStringLiteral("---"));
}

TEST_F(AnalysisTest, TheLastRowOfATestIsASample) {
    // As a test leaves it: the counter is the last row's index, every row filled.
    app.fields().setText(QStringLiteral("tdensita"), QStringLiteral("1.225"));
    history({{"0.00", "1000", "10", "10", "100", "0"},
             {"10.00", "500", "11", "18", "200", "0"},
             {"20.00", "0", "12", "25", "300", "0"}});
    core::TextGrid& grid = app.grids()[QStringLiteral("Gstorico")];
    // Filling column 1 of every row is what turns the last row into a sample, as the two checks
    // after the run show.
    for (int r = 1; r <= 3; ++r) {
        grid.setCell(1, r, QStringLiteral("55"));
    }
    app.analysis().DataAnalysis();
    EXPECT_EQ(field("ncamp"), QStringLiteral("3"));
    EXPECT_EQ(field("TDurataProva"), QStringLiteral("20.00"));
}

TEST_F(AnalysisTest, TheRecordedDensityIsReadableInEveryUnit) {
    app.fields().setText(QStringLiteral("tdensita"), QStringLiteral("1.225"));
    history({{"0.00", "1000", "10", "10", "100", "0"}, {"10.00", "500", "11", "18", "200", "0"}});
    // The same stored density of 1.225, shown for each index of the unit list scumd.
    for (const auto& [unit, shown] : {std::pair{0, "1.225"}, {1, "0.0000442"}, {2, "0.076"}}) {
        app.fields().setItemIndex(QStringLiteral("scumd"), unit);
        app.analysis().DataAnalysis();
        EXPECT_EQ(field("tden"), QLatin1String(shown)) << unit;
    }
}

TEST_F(AnalysisTest, HoveringIndexPayloadAndThrustToWeight) {
    // A hovering band of 10: a lift of -9.9 or 5 falls inside it, while -10 does not, so the edge
    // of the band is excluded.
    app.fields().setText(QStringLiteral("TollHovering"), QStringLiteral("10"));
    app.fields().setText(QStringLiteral("tdensita"), QStringLiteral("1.0"));
    history({{"0.00", "1000", "12", "1", "12", "0"},
             {"1.00", "-9.9", "12", "20", "240", "40"},
             {"2.00", "-10", "12", "20", "240", "90"},
             {"3.00", "-500", "11", "40", "440", "30"},
             {"4.00", "5", "11.5", "22", "250", "50"},
             {"5.00", "0", "12", "0", "0", "0"}});
    EXPECT_EQ(app.analysis().DataAnalysis(), 2);  // -9.9 and 5 hover; -10 does not
    EXPECT_EQ(field("ncamphov"), QStringLiteral("2"));
    EXPECT_EQ(field("paymax"), QStringLiteral("500"));
    EXPECT_EQ(field("spimax"), QStringLiteral("1500"));
    EXPECT_EQ(field("PowerIndex"), QStringLiteral("1.50"));
    EXPECT_EQ(field("PowerIndex1"), QStringLiteral("1.84"));  // x 1.225 at density 1.0
    EXPECT_EQ(field("tivms"), QStringLiteral("61.0"));        // 45 x 1.3558
    // 40 x 1.3558, the lower of the two hovering VMI values.
    EXPECT_EQ(field("Tivmsmin"), QStringLiteral("54.2"));
    // The spread of the two hovering VMI values, (50 - 40) x 1.3558 = 13.558, rounded to one
    // decimal.
    EXPECT_EQ(field("Errivms1"), QStringLiteral("13.6"));
    core::TextGrid& results = app.grids()[QStringLiteral("gstorico1")];
    EXPECT_EQ(results.cell(2, 4), QStringLiteral("-500"));  // the largest lift
    // The 90 comes from a row that does not hover, so this cell is taken over the whole history,
    // not only the hovering rows.
    EXPECT_EQ(results.cell(9, 7), QStringLiteral("90"));    // the highest VMI

    const QString before = field("Tcapacita");
    app.analysis().DataAnalysis();  // the same figures again
    // A second run gives the same capacity, so the analysis does not add onto what an earlier run
    // left.
    EXPECT_EQ(field("Tcapacita"), before);
}

// The labels the analysis writes into the result grid are in the language
// of the window, and follow a switch; the figures stay as they are.
TEST_F(AnalysisTest, TheResultLabelsFollowTheLanguage) {
    app.fields().setText(QStringLiteral("TollHovering"), QStringLiteral("10"));
    app.fields().setText(QStringLiteral("tdensita"), QStringLiteral("1.225"));
    history({{"0.00", "1000", "12", "1", "12", "0"},
             {"1.00", "-9.9", "12", "20", "240", "40"},
             {"2.00", "5", "11.5", "22", "250", "50"},
             {"3.00", "0", "12", "0", "0", "0"}});
    ASSERT_EQ(app.analysis().DataAnalysis(), 2);
    const core::TextGrid& results = app.grids()[QStringLiteral("gstorico1")];
    auto labels = [&results] {
        return QStringList{results.cell(0, 3), results.cell(0, 8), results.cell(1, 8)}
            .join(QLatin1Char('|'))
            .toStdString();
    };
    const QString mean = results.cell(2, 8);
    // The labels are read straight from the grid; switching the language rewrites them in place
    // without a new analysis.
    EXPECT_EQ(labels(), "Pwr|Take-off|mean [2]");
    app.lingua(0);
    EXPECT_EQ(labels(), "Pot|Decollo|media [2]");
    // Only the labels are rewritten; the figures keep their text.
    EXPECT_EQ(results.cell(2, 8), mean);
    app.analysis().DataAnalysis();
    // A run after the switch writes its labels in the language then selected.
    EXPECT_EQ(labels(), "Pot|Decollo|media [2]");
    app.lingua(1);
    EXPECT_EQ(labels(), "Pwr|Take-off|mean [2]");
}

TEST_F(AnalysisTest, MissingDensityFallsBackToStandardAndSaysSo) {
    history({{"0.00", "800", "12", "1", "12", "0"},
             {"1.00", "0", "12", "20", "240", "40"},
             {"2.00", "0", "12", "0", "0", "0"}});
    app.fields().setText(QStringLiteral("TollHovering"), QStringLiteral("10"));
    app.analysis().DataAnalysis();
    // The missing density is reported through the prompts, and the analysis still goes on.
    ASSERT_FALSE(prompts.messages.isEmpty());
    EXPECT_TRUE(prompts.messages.first().startsWith(QStringLiteral("Air density not recorded")))
        << prompts.messages.first().toStdString();
    // Only the row with lift 0 and VMI 40 hovers; the 1.3558 factor seen at density 1.0 is gone
    // here, so the 40 shows unscaled.
    EXPECT_EQ(field("tivms"), QStringLiteral("40.0"));
}

}  // namespace
}  // namespace velmora::app
