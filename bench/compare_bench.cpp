// Eight long tests side by side: 8 certificates of 65,535 history rows each,
// read as "Leggi dati" reads them, analysed and binned into their four curves
// (the worker's whole share of the compare page), and the part the window's
// thread keeps: the result put into the charts and the table.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "longhistory.h"

#include "compare/comparison.h"
#include "files/tablefile.h"

#ifdef VELMORA_BENCH_COMPARE_PAGE
#include "app/orchestrator.h"
#include "core/batchprompts.h"
#include "core/offscreen.h"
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
// The window's thread timed delivery by delivery, as the stall probe does.
class TimedApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_++ > 0) {
            const bool done = QApplication::notify(receiver, event);
            --depth_;
            return done;
        }
        QElapsedTimer timer;
        timer.start();
        const bool done = QApplication::notify(receiver, event);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (ms > longestMs) {
            longestMs = ms;
            longest = QStringLiteral("%1 %2")
                          .arg(QString::fromLatin1(receiver->metaObject()->className()))
                          .arg(int(event->type()));
        }
        --depth_;
        return done;
    }
    double longestMs = 0;
    QString longest;

  private:
    int depth_ = 0;
};

// The page's own share: the comparison read on the worker, then shown from
// the event loop (the list and the table, then one chart an event); the time
// is the longest single delivery meanwhile, painting included: what the
// window's thread stalls for.
void BM_ShowEightComparedCertificates(benchmark::State& state) {
    auto* application = static_cast<TimedApplication*>(QCoreApplication::instance());
    QTemporaryDir data;
    core::SystemClock clock;
    core::SilentBeeper beeper;
    core::BatchPrompts prompts;
    app::Orchestrator app(app::Services{clock, beeper, prompts, {}, {}, data.path(), {}, false});
    ui::ComparePage page(app);
    page.resize(1280, 700);
    page.show();
    QApplication::processEvents();
    for (auto _ : state) {
        page.compare(certificates().paths);
        page.waitForReading();
        application->longestMs = 0;
        QMetaObject::invokeMethod(
            &page, [&page] { page.showRead(); }, Qt::QueuedConnection);
        do {
            QApplication::processEvents();
        } while (page.reading() || page.showingCharts());
        QApplication::processEvents();
        state.SetIterationTime(application->longestMs / 1000);
        if (qEnvironmentVariableIsSet("COMPARE_STEPS")) {
            std::fprintf(stderr, "%.1f ms %s\n", application->longestMs,
                         qPrintable(application->longest));
        }
    }
}
BENCHMARK(BM_ShowEightComparedCertificates)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
#endif

}  // namespace

int main(int argc, char** argv) {
    core::drawWithoutScreen();
#ifdef VELMORA_BENCH_COMPARE_PAGE
    TimedApplication application(argc, argv);
#else
    QCoreApplication application(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
