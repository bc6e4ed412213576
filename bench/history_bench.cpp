// A long test: the history table at its largest (65,535 rows, the 16-bit
// row counter) through the analysis, the table file written and read, and
// the CSV export.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include "longhistory.h"

#include "app/orchestrator.h"
#include "core/batchprompts.h"
#include "core/systemclock.h"
#include "files/tablefile.h"

namespace {

using namespace velmora;
constexpr int kRows = bench::kLongHistoryRows;

struct LongTest {
    LongTest() : app(app::Services{clock, beeper, prompts, {}, {}, dir.path(), {}, false}) {
        bench::fillLongHistory(app.grids()[QStringLiteral("Gstorico")]);
        app.bench().PUNTATORESTORICO = kRows;
        app.fields().setText(QStringLiteral("tdensita"), QStringLiteral("1.19"));
        app.fields().setText(QStringLiteral("TollHovering"), QStringLiteral("10"));
    }
    QTemporaryDir dir;
    core::SystemClock clock;
    core::SilentBeeper beeper;
    core::BatchPrompts prompts;
    app::Orchestrator app;
};

LongTest& longTest() {
    static LongTest test;
    return test;
}

void BM_AnalyseLongTest(benchmark::State& state) {
    LongTest& t = longTest();
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.app.analysis().DataAnalysis());
    }
}
BENCHMARK(BM_AnalyseLongTest)->Unit(benchmark::kMillisecond);

void BM_SaveTableFile(benchmark::State& state) {
    LongTest& t = longTest();
    const QString path = t.dir.filePath(QStringLiteral("long.vmt"));
    for (auto _ : state) {
        quint16 rows = kRows;
        benchmark::DoNotOptimize(files::SalvaTabellaDati(t.app.grids()[QStringLiteral("Gstorico")],
                                                         rows, path, nullptr));
    }
}
BENCHMARK(BM_SaveTableFile)->Unit(benchmark::kMillisecond);

void BM_LoadTableFile(benchmark::State& state) {
    LongTest& t = longTest();
    const QString path = t.dir.filePath(QStringLiteral("long.vmt"));
    quint16 rows = kRows;
    files::SalvaTabellaDati(t.app.grids()[QStringLiteral("Gstorico")], rows, path, nullptr);
    core::TextGrid loaded(12, 1);
    for (auto _ : state) {
        quint16 count = 0;
        benchmark::DoNotOptimize(files::LeggiTabella(path, loaded, count));
    }
}
BENCHMARK(BM_LoadTableFile)->Unit(benchmark::kMillisecond);

void BM_ExportCsv(benchmark::State& state) {
    LongTest& t = longTest();
    const QString path = t.dir.filePath(QStringLiteral("long.csv"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            files::exportCsv(t.app.grids()[QStringLiteral("Gstorico")], path, nullptr));
    }
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
