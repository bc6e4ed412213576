// Eight long tests side by side: 8 certificates of 65,535 history rows each,
// read as "Leggi dati" reads them, analysed and binned into their four curves
// (the worker's whole share of the compare page), and the part the window's
// thread keeps: the result put into the charts and the table.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

#include "longhistory.h"

#include "compare/comparison.h"
#include "files/tablefile.h"

#ifdef VELMORA_BENCH_COMPARE_PAGE
#include "app/orchestrator.h"
#include "core/batchprompts.h"
#include "core/systemclock.h"
#include "ui/comparepage.h"
#endif

namespace {

using namespace velmora;
constexpr int kCertificates = compare::kMostCertificates;

struct EightLongCertificates {
    EightLongCertificates() {
        const core::GridCells cells = bench::longHistoryCells(core::GridCells(12, 1));
        for (int i = 0; i < kCertificates; ++i) {
            const QString base = dir.filePath(QStringLiteral("Long%1").arg(i));
            quint16 rows = bench::kLongHistoryRows;
            files::SalvaTabellaDati(cells, rows, base + QStringLiteral(".vmt"), nullptr);
            QFile summary(base + QStringLiteral(".vmr"));
            summary.open(QIODevice::WriteOnly);
            summary.write("[Measure]\nTolleranzaHovering=10\n[Certificate]\ndensita aria=1.19\n");
            paths.append(base + QStringLiteral(".vmr"));
        }
    }
    QTemporaryDir dir;
    QStringList paths;
};

EightLongCertificates& certificates() {
    static EightLongCertificates all;
    return all;
}

void BM_CompareEightLongCertificates(benchmark::State& state) {
    const QStringList& paths = certificates().paths;
    for (auto _ : state) {
        const compare::Comparison c = compare::compareCertificates(paths, {});
        if (c.readOnes().size() != kCertificates) {
            state.SkipWithError("a certificate was not read");
        }
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_CompareEightLongCertificates)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef VELMORA_BENCH_COMPARE_PAGE
// The page's own share: the comparison read on the worker, then shown.
void BM_ShowEightComparedCertificates(benchmark::State& state) {
    QTemporaryDir data;
    core::SystemClock clock;
    core::SilentBeeper beeper;
    core::BatchPrompts prompts;
    app::Orchestrator app(app::Services{clock, beeper, prompts, {}, {}, data.path(), {}, false});
    ui::ComparePage page(app);
    page.resize(1280, 700);
    page.show();
    for (auto _ : state) {
        state.PauseTiming();
        page.compare(certificates().paths);
        page.waitForReading();
        state.ResumeTiming();
        page.showRead();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ShowEightComparedCertificates)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#ifdef VELMORA_BENCH_COMPARE_PAGE
    QApplication application(argc, argv);
#else
    QCoreApplication application(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
