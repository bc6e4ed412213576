#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>

#include "core/fieldstore.h"
#include "core/textgrid.h"
#include "measure/units.h"

namespace velmora::report {

// One line of a result chart: its points (seconds, value in the selected unit)
// and colour (0x00BBGGRR).
struct ResultSeries {
    QString name;
    quint32 colour = 0;
    QList<QPointF> points;
};

// One chart: its title in the current language and the unit of its values.
struct ResultChart {
    QString name;       // the chart's control name
    QString title;      //
    QString valueAxis;  // the vertical axis' title, with its unit
    QList<ResultSeries> series;
};

// The five result charts of a test: voltage, current, power, thrust with
// load, and the index with its value at standard air density.
struct ResultCharts {
    enum Chart { Voltage, Current, Power, Thrust, Index, kChartCount };
    std::array<ResultChart, kChartCount> charts;
    QString timeAxis;  // the horizontal axis' title
    // The first history time that is not a number, as the integer parser
    // words it (empty when every time was read).
    QString invalidTime;

    int seriesCount() const;
};

inline constexpr quint32 kChartBlue = 0x00FF0000u;
inline constexpr quint32 kChartRed = 0x000000FFu;

// What the charts are drawn with besides the history, taken on the window's
// thread: the air density recorded at the start (tdensita), the drone's
// weight (tpesodrone1) and the units selected now.
struct ResultChartInputs {
    double density = 0.0;
    double droneWeight = 0.0;
    measure::UnitChoice units;
};
ResultChartInputs resultChartInputs(const core::FieldStore& fields, const measure::Units& units);

// The five charts with their titles in the current language and their units,
// and no points yet.
ResultCharts resultChartFrame(const measure::UnitChoice& units);
// The points of every history row after the heading, from the cells' texts,
// into the frame's series. Reads only what it is given, so it may run on a
// worker thread.
void fillResultCharts(ResultCharts& charts, const core::GridCells& history,
                      const ResultChartInputs& inputs);

// The charts of every history row after the heading, from the grid's texts,
// the fields and the units selected now.
ResultCharts buildResultCharts(const core::TextGrid& history, const core::FieldStore& fields,
                               const measure::Units& units);

// A long series for a plot `columns` pixels wide: the lowest and highest point
// of each column's stretch of time, in the order they were taken. Series with
// no more than two points per column come back whole.
QList<QPointF> reduceToColumns(const QList<QPointF>& points, int columns);

}  // namespace velmora::report
