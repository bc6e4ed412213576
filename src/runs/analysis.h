#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "core/backgroundwork.h"
#include "core/fieldstore.h"
#include "core/grids.h"
#include "measure/benchstate.h"
#include "measure/units.h"

namespace velmora::runs {

// The analysis of a finished test (DataAnalysis): from the texts of the
// history table alone, so a history read from a file gives the same figures,
// it derives energy, means, duration, the hovering statistics with the index
// at standard air density, the maxima and payload, and thrust-to-weight.
class TestAnalysis : public QObject {
    Q_OBJECT
  public:
    TestAnalysis(measure::BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                 const measure::Units& units, std::function<void(const QString&)> message,
                 QObject* parent = nullptr);

    // The number of hovering rows, or 0 when the analysis stopped early.
    int DataAnalysis();
    // The "Analisi" button: the same, with the pass over the history's rows
    // on the worker; the figures appear once it is done.
    void Analisi1Click(core::BackgroundWork& work);
    // "Salva" of the analysis tab: a marker line in the text memo.
    static QString saveMarker() { return QStringLiteral("Velmora: salvataggio analisi dati "); }
    // The row labels of the result grid in the language now installed, once
    // an analysis has written them.
    void retranslate();

  private:
    // What the pass over the rows needs, taken from the fields and grid.
    struct Start;
    // What the pass over the rows found.
    struct Sums;
    std::optional<Start> begin();
    static Sums sumUp(const Start& start);
    int finish(const Start& start, const Sums& sums);
    void writeLabels();

    measure::BenchState& b_;
    core::FieldStore& fields_;
    core::Grids& grids_;
    const measure::Units& units_;
    std::function<void(const QString&)> message_;
    int labelledHovering_ = -1;  // the count the "mean" label shows; -1 before any
};

}  // namespace velmora::runs
