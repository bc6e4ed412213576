/*
 * Analyses a recorded test held in the history grid Gstorico and writes its peaks, means, energy
 * and hovering statistics into form fields, the bench state and the results grid gstorico1. The
 * work runs in three steps. begin resets the index fields, copies the environment fields,
 * snapshots the history cells and rejects a test with too few rows. sumUp reads only that
 * snapshot. finish writes every result. DataAnalysis runs all three at once, while Analisi1Click
 * runs sumUp as background work and finish in the Apply it returns. labelledHovering_ lets
 * retranslate rewrite the labels finish wrote.
 */
#include "analysis.h"

#include <algorithm>
#include <cmath>

#include "core/historyrows.h"
#include "core/numberformat.h"
#include "link/conversions.h"
#include "measure/computations.h"

namespace velmora::runs {

using core::fixed;
using measure::Quantity;

namespace {
// Shown in a result field when no value is computed for it.
const QString kDash = QStringLiteral("---");

// The highest value of a column so far and the history row it came from.
struct Peak {
    double value = 0;
    int row = 0;
    void offer(double v, int r) {
        if (v > value) {
            value = v;
            row = r;
        }
    }
};
}  // namespace

// The snapshot begin takes. It is copied into the background task, so sumUp never reads the live
// grid. Its data rows are 1 to rows - 1.
struct TestAnalysis::Start {
    core::GridCells history;
    int rows = 0;
    double tolerance = 0;
    double weight = 0;
    double ro = 0;
};

// hmin starts at 1000 and hmax at 0, so the first hovering index below 1000 or above 0 replaces
// them.
struct TestAnalysis::Sums {
    Peak maxV, maxI, maxP, maxF, maxFxy, maxVmi;
    int hovering = 0;
    double fho = 0, vho = 0, iho = 0, pho = 0, hvmi = 0;
    double hmax = 0, hmin = 1000;
    double energy = 0, powerSum = 0, voltageSum = 0;
};

TestAnalysis::TestAnalysis(measure::BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                           const measure::Units& units, std::function<void(const QString&)> message,
                           QObject* parent)
    : QObject(parent),
      b_(bench),
      fields_(fields),
      grids_(grids),
      units_(units),
      message_(std::move(message)) {}

// Rows 1 to 7 are the peaks and row 8 the hovering mean, whose label carries the hovering row
// count from the last finish.
void TestAnalysis::writeLabels() {
    core::TextGrid& results = grids_[QStringLiteral("gstorico1")];
    const QString rows[] = {QStringLiteral("V"),  QStringLiteral("I"),   tr("Pwr"),
                            QStringLiteral("f"),  QStringLiteral("fxy"), QStringLiteral("Ps"),
                            QStringLiteral("VMI")};
    for (int r = 1; r <= 7; ++r) {
        results.setCell(0, r, rows[r - 1]);
        results.setCell(1, r, QStringLiteral("max"));
    }
    results.setCell(0, 8, tr("Take-off"));
    results.setCell(1, 8, tr("mean [%1]").arg(labelledHovering_));
}

// Labels are written again only after a finish has set labelledHovering_ to a count that is not
// negative.
void TestAnalysis::retranslate() {
    if (labelledHovering_ >= 0) {
        writeLabels();
    }
}

// Returns the number of hovering rows, or 0 when the test has too few rows or no row hovers.
int TestAnalysis::DataAnalysis() {
    const std::optional<Start> start = begin();
    return start ? finish(*start, sumUp(*start)) : 0;
}

// begin runs here on the calling thread before the work starts, so the field resets and the
// density message come first. The task captures its own copy of the snapshot.
void TestAnalysis::Analisi1Click(core::BackgroundWork& work) {
    if (work.refuse()) {
        return;
    }
    const std::optional<Start> start = begin();
    if (!start) {
        return;
    }
    work.start(tr("Analysing the test"), [this, start = *start] {
        const Sums sums = sumUp(start);
        return core::BackgroundWork::Apply([this, start, sums] { finish(start, sums); });
    });
}

std::optional<TestAnalysis::Start> TestAnalysis::begin() {
    core::FieldStore& f = fields_;
    Start start;
    start.history = grids_[QStringLiteral("Gstorico")].cells();
    const core::GridCells& history = start.history;
    // Clears the index fields so that an analysis stopping early, with too few rows or no
    // hovering, leaves no earlier results on show.
    for (const char* name : {"Tivmsmin", "Tivmsmax", "tivms", "Errivms1"}) {
        f.setText(QLatin1String(name), kDash);
    }
    start.tolerance = link::TXTTOFLOAT(f.text(QStringLiteral("TollHovering"))).value;
    // The weight is the force column of the first data row.
    start.weight = link::TXTTOFLOAT(history.cell(2, 1)).value;
    f.setText(QStringLiteral("pdrone"), units_.show(Quantity::Weight, start.weight, 3));
    double ro = link::TXTTOFLOAT(f.text(QStringLiteral("tdensita"))).value;
    // Three decimals, or the unit's own where they are more (lb/in3).
    f.setText(QStringLiteral("tden"),
              units_.show(Quantity::Density, ro, std::max(3, units_.decimals(Quantity::Density))));
    f.setText(QStringLiteral("taria1"), f.text(QStringLiteral("taria")));
    f.setText(QStringLiteral("tpressione1"), f.text(QStringLiteral("tpressione")));
    f.setText(QStringLiteral("tumidita1"), f.text(QStringLiteral("tumidita")));
    start.rows = core::historyRowCount(history, b_.PUNTATORESTORICO, 65535);
    f.setText(QStringLiteral("ncamp"), QString::number(start.rows - 1));
    // The fallback comes after tden is written, so the field shows the recorded 0 while the sums
    // use 1.225.
    if (ro == 0) {
        ro = 1.225;
        if (message_) {
            message_(
                tr("Air density not recorded during the test! The standard density is "
                   "used"));
        }
    }
    start.ro = ro;
    // Fewer than two data rows stop the analysis, after the fields above are already updated.
    if (start.rows < 3) {
        return std::nullopt;
    }
    return start;
}

TestAnalysis::Sums TestAnalysis::sumUp(const Start& start) {
    const core::GridCells& history = start.history;
    auto cell = [&history](int column, int row) {
        return link::TXTTOFLOAT(history.cell(column, row)).value;
    };
    Sums s;
    double previousTime = 0;
    // Row 1 only sets the starting time; energy, powerSum and voltageSum begin adding from row 2.
    for (int i = 1; i <= start.rows - 1; ++i) {
        const double t = cell(0, i), force = cell(2, i), fx = cell(3, i), fy = cell(4, i);
        const double v = cell(5, i), current = cell(6, i), w = cell(7, i), vmi = cell(9, i);
        s.maxV.offer(v, i);
        s.maxI.offer(current, i);
        s.maxP.offer(w, i);
        // Force is negated, so the peak is the most negative reading.
        s.maxF.offer(-force, i);
        s.maxVmi.offer(vmi, i);
        s.maxFxy.offer(std::sqrt(fx * fx + fy * fy), i);
        if (i == 1) {
            s.energy = s.powerSum = s.voltageSum = 0;
        } else {
            // Each step adds its duration times this row's power. For times 0, 1 and 2 s at 100 W,
            // the energy is 200 W·s.
            s.energy += (t - previousTime) * w;
            s.powerSum += w;
            s.voltageSum += v;
        }
        previousTime = t;
        // A row hovers when the absolute force is under the tolerance: with a tolerance of 50, a
        // force of -30 counts and -80 does not.
        if (std::fabs(force) < start.tolerance) {
            ++s.hovering;
            s.fho += force;
            s.vho += v;
            s.iho += current;
            s.pho += w;
            s.hvmi += vmi;
            s.hmax = vmi > s.hmax ? vmi : s.hmax;
            s.hmin = vmi < s.hmin ? vmi : s.hmin;
        }
    }
    return s;
}

int TestAnalysis::finish(const Start& start, const Sums& sums) {
    core::FieldStore& f = fields_;
    const core::GridCells& history = start.history;
    const int rows = start.rows;
    const double ro = start.ro;
    const double weight = start.weight;
    const int hovering = sums.hovering;
    // begin ensures rows is at least 3, so the divisor is at least 2.
    const double meanPower = sums.powerSum / (rows - 1);
    const double meanVoltage = sums.voltageSum / (rows - 1);
    // Dividing by 3600 turns the seconds of the summed energy into hours.
    b_.ENERGIA = sums.energy / 3600;
    // The means and the capacity are written only for a positive mean voltage, which also keeps
    // the current and capacity from dividing by zero. For example, an energy of 10 and a mean
    // voltage of 20 give a capacity of 500.
    if (meanVoltage > 0) {
        b_.CAPACITA = b_.ENERGIA * 1000 / meanVoltage;
        f.setText(QStringLiteral("TEnergiaConsumata"), fixed(b_.ENERGIA, 0));
        f.setText(QStringLiteral("Tcapacita"), fixed(b_.CAPACITA, 0));
        f.setText(QStringLiteral("Ttensionemedia"), fixed(meanVoltage, 1));
        f.setText(QStringLiteral("Tcorrentemedia"), fixed(meanPower / meanVoltage, 1));
        f.setText(QStringLiteral("Tpotenzamedia"), fixed(meanPower, 0));
    } else {
        b_.CAPACITA = 0;
        for (const char* name : {"Tcorrentemedia", "Ttensionemedia", "TEnergiaConsumata",
                                 "Tcapacita", "Tpotenzamedia"}) {
            f.setText(QLatin1String(name), kDash);
        }
    }
    f.setText(QStringLiteral("TDurataProva"), history.cell(0, rows - 1));
    f.setText(QStringLiteral("ncamphov"), QString::number(hovering));
    // With no hovering row, the index fields keep the dashes set by begin and gstorico1 is left as
    // it was.
    if (hovering == 0) {
        return 0;
    }
    const double fho = sums.fho / hovering;
    const double vho = sums.vho / hovering;
    const double iho = sums.iho / hovering;
    const double pho = sums.pho / hovering;
    const double hvmi = sums.hvmi / hovering;
    const double hmin = sums.hmin, hmax = sums.hmax;
    // The index at standard air density 1.225 kg/m3.
    auto standard = [ro](double x) {
        return x * measure::kStandardDensityFactor / (ro * std::sqrt(ro));
    };
    f.setText(QStringLiteral("Tivmsmin"), units_.show(Quantity::Index, standard(hmin), 1));
    f.setText(QStringLiteral("Tivmsmax"), units_.show(Quantity::Index, standard(hmax), 1));
    f.setText(QStringLiteral("tivms"), units_.show(Quantity::Index, standard(hvmi), 1));
    // The spread between the highest and lowest hovering index, at standard density.
    f.setText(QStringLiteral("Errivms1"), fixed(standard(hmax - hmin), 1));

    core::TextGrid& results = grids_[QStringLiteral("gstorico1")];
    // The entries line up with rows 1 to 7 of writeLabels. The null entry for Ps, and any peak
    // left in row 0, leave that row's cells as they were; the others get columns 2 to 9 copied
    // from the history row of their peak.
    const Peak* peaks[] = {&sums.maxV,   &sums.maxI, &sums.maxP,  &sums.maxF,
                           &sums.maxFxy, nullptr,    &sums.maxVmi};
    for (int r = 1; r <= 7; ++r) {
        const Peak* peak = peaks[r - 1];
        if (peak != nullptr && peak->row > 0) {
            for (int c = 2; c <= 9; ++c) {
                results.setCell(c, r, history.cell(c, peak->row));
            }
        }
    }
    labelledHovering_ = hovering;
    writeLabels();
    results.setCell(2, 8, fixed(fho, 0));
    results.setCell(5, 8, fixed(vho, 2));
    results.setCell(6, 8, fixed(iho, 2));
    results.setCell(7, 8, fixed(pho, 0));
    results.setCell(9, 8, fixed(hvmi, 2));
    results.setCell(10, 8, fixed(standard(hvmi), 2));
    // Column 10 is computed from the text column 9 holds now, including rows this analysis did not
    // copy.
    for (int r = 1; r <= 7; ++r) {
        results.setCell(10, r, fixed(standard(link::TXTTOFLOAT(results.cell(9, r)).value), 2));
    }

    // The payload is the largest negated force. With a payload of 600 and a weight of 1200, spimax
    // is 1800 and PowerIndex is 1.50, and PowerIndex1 scales that by 1.225 / ro.
    const double payload = sums.maxF.value;
    f.setText(QStringLiteral("spimax"), QString::number(payload + weight, 'g', 15));
    f.setText(QStringLiteral("paymax"), QString::number(payload, 'g', 15));
    if (weight > 0) {
        f.setText(QStringLiteral("PowerIndex"), fixed((payload + weight) / weight, 2));
        f.setText(QStringLiteral("PowerIndex1"),
                  fixed((payload + weight) * 1.225 / (weight * ro), 2));
    } else if (message_) {
        message_(tr("Drone weight missing"));
    }
    return hovering;
}

}  // namespace velmora::runs
