#include "resultchartspage.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLineSeries>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtConcurrent/QtConcurrentRun>

#include "app/orchestrator.h"
#include "core/backgroundwork.h"
#include "render/picturefile.h"
#include "report/chartpage.h"

namespace velmora::ui {

namespace {

QColor fromBgr(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// A longer series is drawn from the extremes of this many stretches of time:
// about one stretch, its lowest and highest point, for each pixel of the
// plots on a full-HD screen (the lower charts' are about 900 pixels, the
// upper ones' 600), so no peak is lost and the charts have few points to lay
// out and paint.
constexpr int kDrawnColumns = 500;

void fit(QValueAxis* axis, double low, double high) {
    const report::AxisTicks ticks = report::axisTicks(low, high);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(ticks.first);
    axis->setTickInterval(ticks.step);
    axis->setRange(ticks.first, ticks.last);
}

}  // namespace

ResultChartsPage::ResultChartsPage(app::Orchestrator& app, QWidget* parent)
    : QWidget(parent), app_(app) {
    setObjectName(QStringLiteral("TabSheet7"));
    chartArea_ = new QWidget(this);
    auto* grid = new QGridLayout(chartArea_);
    grid->setContentsMargins(0, 0, 0, 0);
    // The seven series stay for the page's life; each reading replaces their points.
    const report::ResultCharts frame = report::resultChartFrame(measure::UnitChoice());
    for (int c = 0; c < report::ResultCharts::kChartCount; ++c) {
        auto* chart = new QChart();
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->legend()->hide();
        timeAxes_[c] = new QValueAxis(chart);
        valueAxes_[c] = new QValueAxis(chart);
        timeAxes_[c]->setLabelFormat(QStringLiteral("%g"));
        valueAxes_[c]->setLabelFormat(QStringLiteral("%g"));
        chart->addAxis(timeAxes_[c], Qt::AlignBottom);
        chart->addAxis(valueAxes_[c], Qt::AlignLeft);
        for (const report::ResultSeries& s : frame.charts[c].series) {
            auto* line = new QLineSeries(chart);
            line->setObjectName(s.name);
            line->setName(s.name);
            chart->addSeries(line);
            line->attachAxis(timeAxes_[c]);
            line->attachAxis(valueAxes_[c]);
            // After addSeries, which would otherwise apply the theme's colours.
            // One pixel wide: a wider line is drawn through the raster
            // engine's general stroker, several times slower.
            line->setPen(QPen(fromBgr(s.colour), 1.0));
            series_.append(line);
        }
        views_[c] = new QChartView(chart, chartArea_);
        views_[c]->setRenderHint(QPainter::Antialiasing);
        // Three charts on the first row, the thrust and index charts below.
        const bool top = c < 3;
        grid->addWidget(views_[c], top ? 0 : 1, top ? 2 * c : 3 * (c - 3), 1, top ? 2 : 3);
    }
    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("SalvaGrafici"));
    connect(save_, &QPushButton::clicked, this, &ResultChartsPage::savePngClick);
    saveAction_ = new QAction(this);
    connect(saveAction_, &QAction::triggered, this, &ResultChartsPage::savePngClick);
    chartArea_->setContextMenuPolicy(Qt::ActionsContextMenu);
    chartArea_->addAction(saveAction_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chartArea_, 1);
    layout->addWidget(save_, 0, Qt::AlignLeft);
    connect(&app_, &app::Orchestrator::testEnded, this, &ResultChartsPage::testEnded);
    retranslate();
}

QList<QLineSeries*> ResultChartsPage::allSeries() const {
    return series_;
}

void ResultChartsPage::ShowGraficiClick() {
    app_.AddLogbook(QStringLiteral("Visualizza certificato"));
    built_ = true;
    endedTestShown_ = true;
    // Read before the page shows, so it shows its charts emptied rather than
    // painting the last reading's five at once; the new ones follow a chart
    // per turn of the event loop.
    rebuild();
    emit showRequested();
}

void ResultChartsPage::testEnded() {
    endedTestShown_ = false;
    if (isVisible()) {
        showEndedTest();
    }
}

void ResultChartsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showEndedTest();
}

void ResultChartsPage::showEndedTest() {
    if (!endedTestShown_) {
        endedTestShown_ = true;
        built_ = true;
        rebuild();
    }
}

void ResultChartsPage::rebuild() {
    const report::ResultChartInputs inputs =
        report::resultChartInputs(app_.fields(), app_.engine().units());
    report::ResultCharts frame = report::resultChartFrame(inputs.units);
    showTitles(frame);
    if (building_ != nullptr) {
        // A newer history, language or unit replaces the one being read.
        building_->disconnect(this);
        building_->deleteLater();
        building_ = nullptr;
    }
    shown_.reset();
    // Until "Grafici" is first pressed the charts stand empty, with their titles.
    const core::GridCells history =
        built_ ? app_.grids()[QStringLiteral("Gstorico")].cells() : core::GridCells();
    if (history.rows() <= 1) {
        showAll(frame);
        return;
    }
    // A history of many rows takes a tenth of a second to read: the cells as
    // they stand now are read on a worker thread, and the series are put in
    // place when it is done, a chart at a time. Until then the charts stand
    // empty, and cost little to paint.
    for (QLineSeries* line : series_) {
        line->clear();
    }
    building_ = new QFutureWatcher<report::ResultCharts>(this);
    connect(building_, &QFutureWatcherBase::finished, this, &ResultChartsPage::showBuilt);
    building_->setFuture(QtConcurrent::run(
        &core::workerPool(), [frame = std::move(frame), history, inputs]() mutable {
            report::fillResultCharts(frame, history, inputs);
            for (report::ResultChart& chart : frame.charts) {
                for (report::ResultSeries& s : chart.series) {
                    s.points = report::reduceToColumns(s.points, kDrawnColumns);
                }
            }
            return frame;
        }));
}

void ResultChartsPage::finishBuilding() {
    if (building_ != nullptr) {
        building_->waitForFinished();
        showBuilt();
    }
    if (shown_) {
        showAll(*std::exchange(shown_, std::nullopt));
    }
}

void ResultChartsPage::showBuilt() {
    if (building_ == nullptr) {
        return;  // already taken by finishBuilding()
    }
    QFutureWatcher<report::ResultCharts>* done = std::exchange(building_, nullptr);
    done->disconnect(this);
    done->deleteLater();
    shown_ = done->result();
    nextChart_ = 0;
    showNextChart();
}

void ResultChartsPage::showNextChart() {
    if (!shown_) {
        return;  // replaced by a newer reading, or shown whole
    }
    showChart(nextChart_, shown_->charts[nextChart_]);
    if (++nextChart_ < report::ResultCharts::kChartCount) {
        // Each chart lays out its thousands of points in a few milliseconds:
        // one per turn of the event loop keeps the window answering.
        QTimer::singleShot(0, this, &ResultChartsPage::showNextChart);
        return;
    }
    showInvalidTime(*std::exchange(shown_, std::nullopt));
}

void ResultChartsPage::showTitles(const report::ResultCharts& data) {
    for (int c = 0; c < report::ResultCharts::kChartCount; ++c) {
        views_[c]->chart()->setTitle(data.charts[c].title);
        timeAxes_[c]->setTitleText(data.timeAxis);
        valueAxes_[c]->setTitleText(data.charts[c].valueAxis);
    }
}

void ResultChartsPage::showAll(const report::ResultCharts& data) {
    for (int c = 0; c < report::ResultCharts::kChartCount; ++c) {
        showChart(c, data.charts[c]);
    }
    showInvalidTime(data);
}

void ResultChartsPage::showChart(int c, const report::ResultChart& source) {
    double lowX = 0.0, highX = 0.0, lowY = 0.0, highY = 0.0;
    for (const report::ResultSeries& s : source.series) {
        for (const QPointF& p : s.points) {
            lowX = std::min(lowX, p.x());
            highX = std::max(highX, p.x());
            lowY = std::min(lowY, p.y());
            highY = std::max(highY, p.y());
        }
    }
    // The axes first, so each series is laid out once, on its final scale.
    fit(timeAxes_[c], lowX, highX);
    fit(valueAxes_[c], lowY, highY);
    const QList<QAbstractSeries*> lines = views_[c]->chart()->series();
    for (qsizetype i = 0; i < lines.size() && i < source.series.size(); ++i) {
        static_cast<QLineSeries*>(lines[i])->replace(source.series[i].points);
    }
}

void ResultChartsPage::showInvalidTime(const report::ResultCharts& data) {
    if (!data.invalidTime.isEmpty()) {
        app_.ShowProgress(100, data.invalidTime, QString(), 2);
    }
}

void ResultChartsPage::retranslate() {
    save_->setText(tr("Save PNG"));
    saveAction_->setText(tr("Save the charts as PNG..."));
    rebuild();
}

bool ResultChartsPage::saveImage(const QString& path, QString* error) const {
    return render::writePng(chartArea_->grab().toImage(), path, error);
}

void ResultChartsPage::savePngClick() {
    auto chosen =
        app_.context().prompts.saveFileName(tr("Save the charts"), tr("PNG picture (*.png)"));
    if (!chosen) {
        return;
    }
    QString error;
    if (!saveImage(*chosen, &error)) {
        app_.context().prompts.message(error);
    }
}

}  // namespace velmora::ui
