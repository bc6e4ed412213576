// The printed report of a long test: 65,535 history rows (the 16-bit row
// counter), about 1,240 pages, laid out and painted into a PDF file page by
// page, with the memory it takes on top of the history.
#include <benchmark/benchmark.h>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "longhistory.h"

#include "core/fieldstore.h"
#include "core/offscreen.h"
#include "core/textgrid.h"
#include "measure/units.h"
#include "render/pdffile.h"
#include "render/reportjob.h"
#include "render/reportpainter.h"
#include "report/chartpage.h"
#include "report/reportdocument.h"
#include "report/resultcharts.h"

namespace {

using namespace velmora;

struct LongReport {
    LongReport() : units(fields) {
        bench::fillLongHistory(history);
        fields.setText(QStringLiteral("tdensita"), QStringLiteral("1.19"));
        fields.setText(QStringLiteral("tnomcliente"), QStringLiteral("Aerodyne Rossi"));
    }
    QTemporaryDir dir;
    core::FieldStore fields;
    core::TextGrid history{12, 1};
    measure::Units units;
};

LongReport& longReport() {
    static LongReport report;
    return report;
}

// The process' resident memory now and at its peak since the last reset, in MB.
double statusMb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toDouble() / 1024.0;
        }
    }
    return 0;
}
void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
    }
}

void BM_ReportDocument(benchmark::State& state) {
    LongReport& r = longReport();
    for (auto _ : state) {
        const report::ReportDocument d = report::ReportDocument::build(
            r.fields, r.history, r.units, 4960, render::reportMetrics());
        benchmark::DoNotOptimize(d.pageCount());
    }
}
BENCHMARK(BM_ReportDocument)->Unit(benchmark::kMillisecond);

void BM_LayOutEveryPage(benchmark::State& state) {
    LongReport& r = longReport();
    const report::ReportDocument d =
        report::ReportDocument::build(r.fields, r.history, r.units, 4960, render::reportMetrics());
    for (auto _ : state) {
        qsizetype operations = 0;
        for (int p = 0; p < d.pageCount(); ++p) {
            operations += d.page(p).size();
        }
        benchmark::DoNotOptimize(operations);
    }
    state.counters["pages"] = d.pageCount();
}
BENCHMARK(BM_LayOutEveryPage)->Unit(benchmark::kMillisecond);

// The whole report into a PDF file, as "Esporta PDF" paints it (one page per
// step here), and the memory it takes beyond the history already held.
void BM_LongReportPdf(benchmark::State& state) {
    LongReport& r = longReport();
    const QString path = r.dir.filePath(QStringLiteral("long.pdf"));
    double peak = 0;
    for (auto _ : state) {
        resetPeak();
        const double before = statusMb("VmRSS:");
        render::PdfFile file(path);
        file.open(QStringLiteral("t"), nullptr);
        render::ReportJob job(
            report::ReportDocument::build(r.fields, r.history, r.units, file.pageWidth(),
                                          render::reportMetrics()),
            file.writer());
        job.begin();
        while (!job.step(1)) {
        }
        job.end();
        file.commit(nullptr);
        peak = std::max(peak, statusMb("VmHWM:") - before);
    }
    state.counters["extra_peak_MB"] = peak;
    state.counters["file_MB"] = QFile(path).size() / 1e6;
}
BENCHMARK(BM_LongReportPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The result charts of the long history: the seven series and their PDF page.
void BM_LongResultCharts(benchmark::State& state) {
    LongReport& r = longReport();
    for (auto _ : state) {
        const report::ResultCharts charts = report::buildResultCharts(r.history, r.fields, r.units);
        benchmark::DoNotOptimize(report::chartPage(charts, 4960).size());
    }
}
BENCHMARK(BM_LongResultCharts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    core::drawWithoutScreen();
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
