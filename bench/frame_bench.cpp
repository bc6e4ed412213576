// One all-measures frame from raw text to updated grids and checks, without
// widgets: the path every sample of the head takes.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include "app/orchestrator.h"
#include "core/batchprompts.h"
#include "core/systemclock.h"

namespace {

using namespace velmora;

// A plausible all-measures frame with its checksum.
QByteArray allMeasuresFrame(int variant) {
    QStringList values{"48.0",   "580",   "0",   QString::number(2430 + variant % 7),
                       "405",    "1705",  "1",   "-2",
                       "111",    "0",     "0",   "0",
                       "0",      "1",     "-1",  "21.5",
                       "1008.3", "12003", "161", "1640",
                       "2300",   "1",     "3"};
    double sum = 0;
    for (const QString& v : values) {
        sum += v.toDouble();
    }
    values.append(QString::number(qint64(sum) & 0xFFFF));
    return "[M" + values.join('\t').toLatin1() + "]";
}

void BM_AllMeasuresFrame(benchmark::State& state) {
    QTemporaryDir dir;
    core::SystemClock clock;
    core::SilentBeeper beeper;
    core::BatchPrompts prompts;
    app::Orchestrator app(app::Services{clock, beeper, prompts, {}, {}, dir.path(), {}, false});
    app.FormCreate();
    core::TextGrid& params = app.grids()[QStringLiteral("ParamTesta")];
    for (int row : {4, 5, 6}) {
        params.setCell(2, row, QStringLiteral("200"));
    }
    params.setCell(2, 14, QStringLiteral("7324"));
    params.setCell(2, 13, QStringLiteral("2441"));
    params.setCell(2, 19, QStringLiteral("1021"));
    app.settings().SetConfig();
    QList<QByteArray> frames;
    for (int i = 0; i < 16; ++i) {
        frames.append(allMeasuresFrame(i));
    }
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(app.Interpreta(frames.at(i++ & 15)));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AllMeasuresFrame);
BENCHMARK(BM_AllMeasuresFrame)->Name("BM_AllMeasuresFrame/fixed")->Iterations(5000);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
