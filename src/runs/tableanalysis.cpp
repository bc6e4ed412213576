/*
 * Runs TestAnalysis on a private copy of a history, with nothing shared. analyseHistory builds its
 * own BenchState, FieldStore and Grids, loads the cells into a "Gstorico" grid, and prepares the
 * 11-column result grid "gstorico1" with its headings. It also fills in the density and tolerance
 * texts before DataAnalysis runs. Afterwards it reads back the fields listed in kFieldNames, every
 * result cell row by row, and ENERGIA and CAPACITA into AnalysisFigures. Messages are collected
 * through the callback rather than shown.
 */
#include "tableanalysis.h"

#include <QCoreApplication>

#include "core/fieldstore.h"
#include "core/grids.h"
#include "measure/benchstate.h"
#include "measure/units.h"
#include "runs/analysis.h"

namespace velmora::runs {

namespace {

// The translation context of the grid headings.
struct Headings {
    // Gives Headings a tr() whose texts are looked up under the context "Headings".
    Q_DECLARE_TR_FUNCTIONS(Headings)
};

// The order here is the order of AnalysisFigures::fields.
const char* const kFieldNames[] = {
    "pdrone",         "tden",           "ncamp",         "TEnergiaConsumata", "Tcapacita",
    "Ttensionemedia", "Tcorrentemedia", "Tpotenzamedia", "TDurataProva",      "ncamphov",
    "Tivmsmin",       "Tivmsmax",       "tivms",         "Errivms1",          "spimax",
    "paymax",         "PowerIndex",     "PowerIndex1"};

}  // namespace

QString AnalysisFigures::field(const QString& name) const {
    // Linear search where the first match wins; an unknown name gives an empty string.
    for (const auto& [key, text] : fields) {
        if (key == name) {
            return text;
        }
    }
    return {};
}

QStringList analysisFieldNames() {
    QStringList names;
    for (const char* name : kFieldNames) {
        names.append(QLatin1String(name));
    }
    return names;
}

void applyResultHeadings(core::TextGrid& results) {
    // "Cond.", "VMI" and "VMIs " are not translated; the 11 headings fill row 0 of the 11 columns
    // analyseHistory creates.
    const QStringList headings{Headings::tr("Measure", "analysis results"),
                               QStringLiteral("Cond."),
                               Headings::tr("Load Z"),
                               Headings::tr("Load X"),
                               Headings::tr("Load Y"),
                               Headings::tr("Voltage"),
                               Headings::tr("Current"),
                               Headings::tr("Power"),
                               Headings::tr("Spec.power"),
                               QStringLiteral("VMI"),
                               QStringLiteral("VMIs ")};
    for (int column = 0; column < headings.size(); ++column) {
        results.setCell(column, 0, headings.at(column));
    }
}

AnalysisFigures analyseHistory(const core::GridCells& history, int rowCounter,
                               const QString& density, const QString& tolerance) {
    measure::BenchState bench;
    // The counter is clamped before the cast: -3 becomes 0 and 70000 becomes 65535.
    bench.PUNTATORESTORICO = quint16(qBound(0, rowCounter, 65535));
    core::FieldStore fields;
    core::Grids grids;
    // The name matches the history grid used by TestRun and the checklist, so the analysis finds
    // the copied cells where it finds the live ones.
    core::TextGrid& table = grids.add(QStringLiteral("Gstorico"), history.columns(), 1);
    table.replaceCells(history);
    core::TextGrid& results = grids.add(QStringLiteral("gstorico1"), 11, 9);
    applyResultHeadings(results);
    fields.setText(QStringLiteral("tdensita"), density);
    fields.setText(QStringLiteral("TollHovering"), tolerance);
    // Built after the density and tolerance texts are set, from this private FieldStore.
    const measure::Units units(fields);

    AnalysisFigures figures;
    TestAnalysis analysis(bench, fields, grids, units,
                          [&figures](const QString& text) { figures.messages.append(text); });
    figures.hovering = analysis.DataAnalysis();
    for (const QString& name : analysisFieldNames()) {
        figures.fields.append({name, fields.text(name)});
    }
    // Copies row-major, including the heading row 0.
    for (int r = 0; r < results.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < results.columns(); ++c) {
            row.append(results.cell(c, r));
        }
        figures.results.append(row);
    }
    figures.energy = bench.ENERGIA;
    figures.capacity = bench.CAPACITA;
    return figures;
}

}  // namespace velmora::runs
