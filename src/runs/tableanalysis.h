#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "core/textgrid.h"

namespace velmora::runs {

// What the analysis of one history gives with the first unit of every kind
// (grams, kg/m3, mN/W): the analysis tab's figures by field name, the result
// grid with its heading row, ENERGIA (Wh) and CAPACITA (mAh), the number of
// hovering rows (0 when it stopped early) and the messages it showed.
struct AnalysisFigures {
    QList<std::pair<QString, QString>> fields;
    QList<QStringList> results;
    double energy = 0;
    double capacity = 0;
    int hovering = 0;
    QStringList messages;

    // A figure's text by its field name; empty when the analysis has none.
    QString field(const QString& name) const;
};

// The analysis tab's figures that an analysis writes, by field name.
QStringList analysisFieldNames();

// The analysis of a history on its own, run by the same steps as the
// analysis tab: rowCounter is the history's counter (PUNTATORESTORICO),
// density and tolerance the texts of the recorded air density (kg/m3) and of
// the hovering tolerance (g). Its texts are in the language installed now.
// It touches nothing shared, so it may run on any thread.
AnalysisFigures analyseHistory(const core::GridCells& history, int rowCounter,
                               const QString& density, const QString& tolerance);

// The heading row of the analysis result grid in the language installed now.
void applyResultHeadings(core::TextGrid& results);

}  // namespace velmora::runs
