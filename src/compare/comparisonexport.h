#pragma once

#include <QList>
#include <QString>

#include "compare/comparison.h"
#include "report/reportdocument.h"
#include "report/resultcharts.h"

namespace velmora::compare {

// The colour of the certificate at a place in the comparison (0x00BBGGRR);
// eight colours told apart on screen and on paper.
quint32 certificateColour(int index);

// A curve's chart: its title, its axes' titles with their units, in the
// language installed now.
struct CurveAxes {
    QString title;
    QString horizontal;
    QString vertical;
};
CurveAxes curveAxes(CurveKind kind, const UnitNames& units);

// A curve of every certificate read as one chart, each certificate in its
// colour (the points are the bins' means).
report::ResultChart curveChart(const Comparison& comparison, CurveKind kind);

// The figures table as CSV: one line per figure with its unit, then for each
// certificate read its value and, after the reference, its difference to the
// reference in %; fields joined by ";".
QString figuresCsv(const Comparison& comparison);
// Written whole or not at all; false with the reason.
bool writeFiguresCsv(const Comparison& comparison, const QString& path, QString* error);

// The comparison as printed pages (1/600 inch, the report's fonts): the four
// charts with a legend, then the figures table.
QList<report::Page> comparisonPages(const Comparison& comparison, int pageWidth,
                                    const report::TextMetrics& metrics);
// The pages as an A4 PDF through the report's painter, written whole or not
// at all. Needs a QGuiApplication (fonts), no screen.
bool writeComparisonPdf(const Comparison& comparison, const QString& path, QString* error);

}  // namespace velmora::compare
