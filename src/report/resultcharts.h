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

// The charts of every history row after the heading, from the grid's texts:
// the air density recorded at the start (tdensita) and the drone's weight
// (tpesodrone1) from the fields, values in the units selected now.
ResultCharts buildResultCharts(const core::TextGrid& history, const core::FieldStore& fields,
                               const measure::Units& units);

// A long series for a plot `columns` pixels wide: the lowest and highest point
// of each column's stretch of time, in the order they were taken. Series with
// no more than two points per column come back whole.
QList<QPointF> reduceToColumns(const QList<QPointF>& points, int columns);

}  // namespace velmora::report
