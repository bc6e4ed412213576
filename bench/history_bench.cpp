// A long test: the history table at its largest (65,535 rows, the 16-bit
// row counter) through the analysis, the table file written and read, and
// the CSV export.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include "app/orchestrator.h"
#include "core/batchprompts.h"
#include "core/systemclock.h"
#include "files/tablefile.h"

namespace {

using namespace velmora;
constexpr int kRows = 65535;

struct LongTest {
    LongTest() : app(app::Services{clock, beeper, prompts, {}, {}, dir.path(), {}, false}) {
        core::TextGrid& history = app.grids()[QStringLiteral("Gstorico")];
        history.setRows(kRows);
        for (int r = 1; r < kRows; ++r) {
            const QString values[12] = {QString::number(r * 0.2, 'f', 2),
                                        QStringLiteral("55"),
                                        QString::number(-(r % 40)),
                                        QStringLiteral("3"),
                                        QStringLiteral("-2"),
                                        QString::number(12.0 - r * 0.00005, 'f', 1),
                                        QStringLiteral("18.5"),
                                        QStringLiteral("222.0"),
                                        QStringLiteral("186"),
                                        QString::number(40 + r % 7, 'f', 2),
                                        QStringLiteral("0"),
                                        QStringLiteral("DTempo")};
            for (int c = 0; c < 12; ++c) {
                history.setCell(c, r, values[c]);
            }
        }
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
