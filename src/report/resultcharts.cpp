/*
 * Builds the five result charts of a test from the history grid. resultChartFrame sets each
 * chart's control name, translated title, unit and empty coloured series, and fillResultCharts
 * then appends one point per series for every history row after the heading, converted to the
 * chosen units. The series order set in the frame is the order fillResultCharts indexes, so the
 * two must change together. buildResultCharts runs input capture, frame and fill in turn on one
 * thread, and reduceToColumns thins a long series for drawing.
 */
#include "resultcharts.h"

#include <QCoreApplication>
#include <cmath>

#include "core/numberformat.h"
#include "link/conversions.h"
#include "measure/columnextremes.h"

namespace velmora::report {

using measure::Quantity;

namespace {

// The translation context of the result charts.
struct ResultChartTexts {
    // Gives the charts' tr() the translation context ResultCharts, so their texts are looked up
    // under that name.
    Q_DECLARE_TR_FUNCTIONS(ResultCharts)
};

// The standard air density to the power 1.5.
constexpr double kStandardDensity15 = 1.355826546797;

// Only the value member of the parsed result is kept.
double number(const core::GridCells& grid, int column, int row) {
    return link::TXTTOFLOAT(grid.cell(column, row)).value;
}

}  // namespace

// With the frame as built, this is 1 + 1 + 1 + 2 + 2 = 7.
int ResultCharts::seriesCount() const {
    int n = 0;
    for (const ResultChart& c : charts) {
        n += int(c.series.size());
    }
    return n;
}

// Copies the density, the drone weight and a snapshot of the unit choice, so later fills don't
// read the form or the live units.
ResultChartInputs resultChartInputs(const core::FieldStore& fields, const measure::Units& units) {
    return {link::TXTTOFLOAT(fields.text(QStringLiteral("tdensita"))).value,
            link::TXTTOFLOAT(fields.text(QStringLiteral("tpesodrone1"))).value, units.choice()};
}

// Each symbol is read once and used in both the title and the value axis.
ResultCharts resultChartFrame(const measure::UnitChoice& units) {
    const QString volts = units.symbol(Quantity::Voltage);
    const QString amps = units.symbol(Quantity::Current);
    const QString watts = units.symbol(Quantity::Power);
    const QString force = units.symbol(Quantity::Force);
    const QString index = units.symbol(Quantity::Index);

    ResultCharts r;
    r.timeAxis = ResultChartTexts::tr("Time [s]");
    r.charts[ResultCharts::Voltage] = {QStringLiteral("ChartVoltage1"),
                                       ResultChartTexts::tr("Voltage ") + volts,
                                       volts,
                                       {{QStringLiteral("voltage"), kChartBlue, {}}}};
    r.charts[ResultCharts::Current] = {QStringLiteral("ChartCorrente1"),
                                       ResultChartTexts::tr("Current "),
                                       amps,
                                       {{QStringLiteral("current"), kChartBlue, {}}}};
    r.charts[ResultCharts::Power] = {QStringLiteral("ChartPotenza1"),
                                     ResultChartTexts::tr("Power "),
                                     watts,
                                     {{QStringLiteral("power"), kChartBlue, {}}}};
    // Series 0 is thrust (blue) and series 1 is load (red), the indexes fillResultCharts appends
    // to.
    r.charts[ResultCharts::Thrust] = {
        QStringLiteral("ChartSpinta1"),
        ResultChartTexts::tr("Blue -> Thrust ") + force + ResultChartTexts::tr("  / Red -> Load ") +
            force,
        force,
        {{QStringLiteral("thrust"), kChartBlue, {}}, {QStringLiteral("load"), kChartRed, {}}}};
    // The index in blue and its standard-density value in red, as the title
    // and the live charts have them.
    r.charts[ResultCharts::Index] = {
        QStringLiteral("ChartDBI1"),
        ResultChartTexts::tr("Blue -> VMI ") + index + ResultChartTexts::tr("  / Red -> VMIs ") +
            index,
        index,
        {{QStringLiteral("VMI"), kChartBlue, {}}, {QStringLiteral("VMIs"), kChartRed, {}}}};
    return r;
}

// Points from an earlier fill are cleared first, so filling the same frame twice does not pile up
// points.
void fillResultCharts(ResultCharts& r, const core::GridCells& history,
                      const ResultChartInputs& inputs) {
    const measure::UnitChoice& units = inputs.units;
    const double ro = inputs.density;
    // The heading row is not counted; a grid with only a heading or no rows gives 0 or less, the
    // loop never runs, and qMax keeps reserve from taking a negative count.
    const int rows = history.rows() - 1;
    for (ResultChart& chart : r.charts) {
        for (ResultSeries& s : chart.series) {
            s.points.clear();
            s.points.reserve(qMax(0, rows));
        }
    }
    r.invalidTime.clear();
    // The factor is the standard density to the power 1.5 over ro to the power 1.5, so at ro equal
    // to the standard density it is 1 and the red line lies on the blue one. A density of 0 or
    // less gives 0 rather than a division by zero.
    const double standard = ro > 0.0 ? kStandardDensity15 / (ro * std::sqrt(ro)) : 0.0;
    const QChar separator = core::decimalSeparator();
    for (int row = 1; row <= rows; ++row) {
        // Only the first unreadable time's message is kept; later ones leave invalidTime as it is.
        const double x = link::TXTTOINT(history.cell(0, row), separator, [&r](const QString& m) {
            if (r.invalidTime.isEmpty()) {
                r.invalidTime = m;
            }
        });
        // The force column is negated, so a reading of -300 gives a load of 300, and with a drone
        // weight of 1200 the thrust point is 1500 before unit conversion.
        const double load = -number(history, 2, row);
        const double vmi = number(history, 9, row);
        // Every point of this row shares the same time x.
        auto add = [&r, x](ResultCharts::Chart chart, int series, double y) {
            r.charts[chart].series[series].points.append(QPointF(x, y));
        };
        add(ResultCharts::Voltage, 0, units.convert(Quantity::Voltage, number(history, 5, row)));
        add(ResultCharts::Current, 0, units.convert(Quantity::Current, number(history, 6, row)));
        add(ResultCharts::Power, 0, units.convert(Quantity::Power, number(history, 7, row)));
        add(ResultCharts::Thrust, 0, units.convert(Quantity::Force, load + inputs.droneWeight));
        add(ResultCharts::Thrust, 1, units.convert(Quantity::Force, load));
        add(ResultCharts::Index, 0, units.convert(Quantity::Index, vmi));
        add(ResultCharts::Index, 1, units.convert(Quantity::Index, vmi * standard));
    }
}

// Everything runs on the calling thread; a caller that wants the fill on a worker thread calls the
// three steps itself.
ResultCharts buildResultCharts(const core::TextGrid& history, const core::FieldStore& fields,
                               const measure::Units& units) {
    const ResultChartInputs inputs = resultChartInputs(fields, units);
    ResultCharts r = resultChartFrame(inputs.units);
    fillResultCharts(r, history.cells(), inputs);
    return r;
}

// Series with no more than two points per column, or a non-positive column count, are returned as
// they are.
QList<QPointF> reduceToColumns(const QList<QPointF>& points, int columns) {
    if (columns <= 0 || points.size() <= 2 * qsizetype(columns)) {
        return points;
    }
    // The time range is searched over all points, not taken from the ends, so unsorted times still
    // give the true span.
    double first = points.first().x();
    double last = first;
    for (const QPointF& p : points) {
        first = std::min(first, p.x());
        last = std::max(last, p.x());
    }
    // perColumn maps time to columns: for a span of 0 to 100 s and 50 columns it is 0.5, so a
    // point at 40 s falls at 20. When all times are equal it is 0 rather than a division by zero.
    const double perColumn = last > first ? columns / (last - first) : 0.0;
    return measure::columnExtremes(points, -first * perColumn, perColumn);
}

}  // namespace velmora::report
