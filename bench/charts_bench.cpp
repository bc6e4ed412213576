// The cost of one redraw of the Home tab's live charts with the longest sweep
// (seven series of 6000 samples): the series take the model's points and the
// five chart views are painted into images, on the offscreen platform.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <cmath>
#include <vector>

#include "core/offscreen.h"
#include "measure/oscilloscope.h"
#include "ui/livecharts.h"

namespace {

using velmora::measure::Oscilloscope;
using velmora::ui::LiveCharts;

constexpr int kChartsWidth = 1280;
constexpr int kChartsHeight = 560;

// Values like those of a run: noisy, on different scales per series.
const Oscilloscope::Sample& sampleAt(int i) {
    static const std::vector<Oscilloscope::Sample> sweep = [] {
        std::vector<Oscilloscope::Sample> samples;
        for (int n = 0; n < Oscilloscope::kMaxPeriod; ++n) {
            const double wave = std::sin(n * 0.05) + 0.2 * std::sin(n * 1.7);
            samples.push_back({16.0 + wave, 16.4 + wave, 20.0 + 8.0 * wave, 320.0 + 120.0 * wave,
                               1200.0 + 400.0 * wave, 6.0 + wave, 6.3 + wave});
        }
        return samples;
    }();
    return sweep[i % Oscilloscope::kMaxPeriod];
}

// Fills the model two samples short of the longest sweep's end; the sample
// added before each redraw makes 5999 points per series, the most a sweep
// holds before it restarts empty.
void fillLongestSweep(Oscilloscope& scope) {
    scope.setPeriod(Oscilloscope::kMaxPeriod);
    scope.append(sampleAt(0));  // completes the previous sweep: all empty
    for (int i = 0; i < Oscilloscope::kMaxPeriod - 2; ++i) {
        scope.append(sampleAt(i));
    }
}

class ChartsFixture {
  public:
    ChartsFixture() : charts_(scope_) {
        charts_.resize(kChartsWidth, kChartsHeight);
        charts_.show();
        QCoreApplication::processEvents();
        for (int c = 0; c < LiveCharts::kChartCount; ++c) {
            QChartView* view = charts_.chartView(LiveCharts::Chart(c));
            images_.emplace_back(view->size(), QImage::Format_ARGB32_Premultiplied);
        }
    }

    // The model changes by one sample, as it does between two timer ticks.
    void prepareChange() {
        if (scope_.PUNTA() == 0 || scope_.PUNTA() == Oscilloscope::kMaxPeriod - 1) {
            fillLongestSweep(scope_);
        }
    }
    void appendOne() { scope_.append(sampleAt(scope_.PUNTA())); }
    void replace() { charts_.redraw(); }
    void paint() {
        for (int c = 0; c < LiveCharts::kChartCount; ++c) {
            QChartView* view = charts_.chartView(LiveCharts::Chart(c));
            QPainter painter(&images_[c]);
            view->render(&painter, QRectF(), view->viewport()->rect());
        }
    }
    int pointsHeld() const {
        int total = 0;
        for (int s = 0; s < Oscilloscope::kSeriesCount; ++s) {
            total += int(scope_.points(Oscilloscope::Series(s)).size());
        }
        return total;
    }
    int pointsDrawn() const {
        int total = 0;
        for (int s = 0; s < Oscilloscope::kSeriesCount; ++s) {
            total += charts_.series(Oscilloscope::Series(s))->count();
        }
        return total;
    }

  private:
    Oscilloscope scope_;
    LiveCharts charts_;
    std::vector<QImage> images_;
};

ChartsFixture& fixture() {
    static ChartsFixture instance;
    return instance;
}

// What the redraw timer does when new samples have arrived, plus the painting
// that follows on screen.
void BM_FullRedraw(benchmark::State& state) {
    ChartsFixture& charts = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::processEvents();  // the window's own repaints, not timed
        charts.prepareChange();
        charts.appendOne();
        state.ResumeTiming();
        charts.replace();
        charts.paint();
    }
    state.counters["held"] = charts.pointsHeld();
    state.counters["drawn"] = charts.pointsDrawn();
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

// The two halves of the redraw on their own.
void BM_ReplaceOnly(benchmark::State& state) {
    ChartsFixture& charts = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::processEvents();
        charts.prepareChange();
        charts.appendOne();
        state.ResumeTiming();
        charts.replace();
    }
    state.counters["held"] = charts.pointsHeld();
    state.counters["drawn"] = charts.pointsDrawn();
}
BENCHMARK(BM_ReplaceOnly)->Unit(benchmark::kMillisecond);

void BM_PaintOnly(benchmark::State& state) {
    ChartsFixture& charts = fixture();
    charts.prepareChange();
    charts.appendOne();
    charts.replace();
    for (auto _ : state) {
        charts.paint();
    }
    state.counters["held"] = charts.pointsHeld();
    state.counters["drawn"] = charts.pointsDrawn();
}
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond);

// For comparison: what replacing a whole sweep point for point costs in Qt
// Charts, one chart of the same size holding the seven series.
void BM_ReplaceWholeSweepReference(benchmark::State& state) {
    QChartView view;
    view.resize(kChartsWidth / 3, kChartsHeight / 2);
    auto* chart = new QChart();
    chart->setAnimationOptions(QChart::NoAnimation);
    view.setChart(chart);
    std::vector<QLineSeries*> series;
    std::vector<QList<QPointF>> lists(Oscilloscope::kSeriesCount);
    for (int s = 0; s < Oscilloscope::kSeriesCount; ++s) {
        series.push_back(new QLineSeries(chart));
        chart->addSeries(series.back());
        for (int i = 0; i < Oscilloscope::kMaxPeriod - 1; ++i) {
            lists[s].append(QPointF(i, sampleAt(i)[s]));
        }
    }
    chart->createDefaultAxes();
    view.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        for (int s = 0; s < Oscilloscope::kSeriesCount; ++s) {
            lists[s].detach();  // as the model's lists do once they have grown
            series[s]->replace(lists[s]);
        }
    }
}
BENCHMARK(BM_ReplaceWholeSweepReference)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    velmora::core::drawWithoutScreen();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
