#include "livecharts.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "measure/columnextremes.h"

namespace velmora::ui {

using Scope = measure::Oscilloscope;

namespace {

const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);

// Vertical axes that fit the data start at 0 and end at a round number a
// little above the highest point, or at kEmptyTop while nothing is above 0.
constexpr double kEmptyTop = 1.0;
constexpr double kHeadroom = 1.05;

struct VerticalScale {
    double top;
    double step;
};

// The smallest 1, 2 or 5 times a power of ten that is not below value (> 0).
double roundStepAbove(double value) {
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * decade >= value) {
            return factor * decade;
        }
    }
    return 10.0 * decade;
}

// 0 up to a round top above peak, in four to six round steps.
VerticalScale scaleAbove(double peak) {
    const double wanted = peak > 0.0 ? peak * kHeadroom : kEmptyTop;
    const double step = roundStepAbove(wanted / 5.0);
    // The small tolerance keeps 1.0 / 0.2 from rounding up to six steps.
    const double steps = std::ceil(wanted / step - 1e-9);
    return {steps * step, step};
}

// Where the samples of a sweep land on the plot, in device pixels.
struct PixelColumns {
    double left = 0.0;       // the plot's left edge
    double perSample = 0.0;  // horizontal pixels from one sample to the next
    int count = 0;           // pixel columns across the plot
    bool operator==(const PixelColumns&) const = default;
};

// Before its first layout a chart has no width; until then it reduces to this
// many columns.
constexpr int kFewestColumns = 100;

// A long sweep has many samples to each pixel column of the plot, and Qt Charts
// spends about a microsecond per point of a replaced series (outlining the
// line for hit tests): such a series is drawn from the lowest and highest
// sample of each column.
QList<QPointF> columnExtremes(const QList<QPointF>& points, const PixelColumns& columns) {
    return measure::columnExtremes(points, columns.left, columns.perSample);
}

}  // namespace

// One live chart: a hidden horizontal axis spanning the sweep and a vertical
// axis from 0 that is either fixed or fitted to the data of the current sweep.
class SweepChart : public QChartView {
  public:
    SweepChart(const QString& name, QWidget* parent) : QChartView(parent) {
        setObjectName(name);
        setRenderHint(QPainter::Antialiasing, false);
        setMinimumSize(160, 110);
        auto* chart = new QChart();
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->legend()->hide();
        chart->setBackgroundRoundness(0);
        chart->setMargins(QMargins(2, 2, 2, 2));
        QFont titleFont = chart->titleFont();
        titleFont.setBold(true);
        chart->setTitleFont(titleFont);
        horizontal_ = new QValueAxis(chart);
        horizontal_->setVisible(false);
        vertical_ = new QValueAxis(chart);
        vertical_->setLabelFormat(QStringLiteral("%g"));
        vertical_->setTickType(QValueAxis::TicksDynamic);
        vertical_->setTickAnchor(0.0);
        chart->addAxis(horizontal_, Qt::AlignBottom);
        chart->addAxis(vertical_, Qt::AlignLeft);
        setChart(chart);
        setVerticalScale(scaleAbove(0.0));
    }

    QValueAxis* horizontal() const { return horizontal_; }
    QValueAxis* vertical() const { return vertical_; }

    QLineSeries* addSeries(Scope::Series which, const char* name, const QColor& colour) {
        auto* series = new QLineSeries(chart());
        series->setObjectName(QLatin1String(name));
        chart()->addSeries(series);
        series->attachAxis(horizontal_);
        series->attachAxis(vertical_);
        // After addSeries, which would otherwise apply the theme's colours.
        series->setPen(QPen(colour, 1));
        lines_.emplace_back(which, series);
        return series;
    }

    void setFixedVerticalScale(double top, double step) {
        fitsData_ = false;
        setVerticalScale({top, step});
    }

    void setSweepLength(int samples) { horizontal_->setRange(0, samples); }

    // The model changed since the last draw, or the plot moved or changed its
    // width while the series were reduced to its pixel columns.
    bool isStale(const Scope& scope) const {
        return drawnRevision_ != scope.revision() || (reducedOn_ && *reducedOn_ != pixelColumns());
    }

    // Copies the model's points into this chart's series and fits the axis.
    void draw(const Scope& scope) {
        drawnRevision_ = scope.revision();
        if (fitsData_) {
            setVerticalScale(scaleAbove(peakOf(scope)));
        }
        const PixelColumns columns = pixelColumns();
        reducedOn_.reset();
        for (const auto& [which, series] : lines_) {
            const QList<QPointF>& points = scope.points(which);
            if (points.size() > 2 * columns.count) {
                reducedOn_ = columns;
                series->replace(columnExtremes(points, columns));
            } else {
                series->replace(points);
            }
        }
    }

  private:
    PixelColumns pixelColumns() const {
        const QRectF plot = chart()->plotArea();
        const double ratio = devicePixelRatioF();
        const double span = horizontal_->max();
        if (plot.width() * ratio < kFewestColumns) {
            return {0.0, kFewestColumns / span, kFewestColumns};
        }
        return {plot.left() * ratio, plot.width() * ratio / span,
                int(std::ceil(plot.width() * ratio))};
    }

    // Within a sweep the lists only grow, so the peak (and the axis) never
    // drops until the sweep restarts empty.
    double peakOf(const Scope& scope) const {
        double peak = 0.0;
        for (const auto& entry : lines_) {
            for (const QPointF& point : scope.points(entry.first)) {
                peak = std::max(peak, point.y());
            }
        }
        return peak;
    }

    void setVerticalScale(VerticalScale scale) {
        vertical_->setTickInterval(scale.step);
        vertical_->setRange(0.0, scale.top);
    }

    QValueAxis* horizontal_;
    QValueAxis* vertical_;
    std::vector<std::pair<Scope::Series, QLineSeries*>> lines_;
    bool fitsData_ = true;
    std::optional<quint64> drawnRevision_;
    std::optional<PixelColumns> reducedOn_;
};

LiveCharts::LiveCharts(measure::Oscilloscope& scope, QWidget* parent)
    : QWidget(parent), scope_(scope) {
    setObjectName(QStringLiteral("oscilloscope"));
    const std::array<const char*, kChartCount> names = {"ChartVoltage", "ChartCorrente",
                                                        "ChartPotenza", "ChartSpinta", "ChartVMI"};
    auto* grid = new QGridLayout();
    grid->setSpacing(4);
    for (int c = 0; c < kChartCount; ++c) {
        charts_[c] = new SweepChart(QLatin1String(names[c]), this);
        // Three charts on the first row, two wider ones on the second.
        const int row = c < 3 ? 0 : 1;
        const int span = c < 3 ? 2 : 3;
        const int column = c < 3 ? 2 * c : 3 * (c - 3);
        grid->addWidget(charts_[c], row, column, 1, span);
    }
    for (int column = 0; column < 6; ++column) {
        grid->setColumnStretch(column, 1);
    }
    charts_[Voltage]->setFixedVerticalScale(40.0, 10.0);

    const struct {
        Chart chart;
        Scope::Series series;
        const char* name;
        QColor colour;
    } layout[] = {
        {Voltage, Scope::LTENSIONE, "LTENSIONE", kBlue},
        {Voltage, Scope::LTENSIONEBATT, "LTENSIONEBATT", kRed},
        {Current, Scope::LCORRENTE, "LCORRENTE", kBlue},
        {Power, Scope::LPOTENZA, "LPOTENZA", kBlue},
        {Thrust, Scope::LSPINTA, "LSPINTA", kBlue},
        {Index, Scope::LVMI, "LVMI", kBlue},
        {Index, Scope::LVMIS, "LVMIS", kRed},
    };
    for (const auto& entry : layout) {
        series_[entry.series] =
            charts_[entry.chart]->addSeries(entry.series, entry.name, entry.colour);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(grid, 1);
    column->addWidget(buildControls());

    restartSweep(scope_.PERIODOOSCILLOSCOPIO());
    connect(&scope_, &measure::Oscilloscope::restarted, this, &LiveCharts::restartSweep);

    redrawTimer_ = new QTimer(this);
    redrawTimer_->setInterval(kRedrawIntervalMs);
    connect(redrawTimer_, &QTimer::timeout, this, &LiveCharts::redraw);
    redrawTimer_->start();
    retranslate();
    drawStale();
}

LiveCharts::~LiveCharts() = default;

QWidget* LiveCharts::buildControls() {
    auto* controls = new QWidget(this);
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(4, 0, 4, 0);
    periodSlider_ = new QSlider(Qt::Horizontal, controls);
    periodSlider_->setObjectName(QStringLiteral("TrackBar1"));
    periodSlider_->setRange(Scope::kMinPeriod, Scope::kMaxPeriod);
    periodSlider_->setTickInterval(200);
    periodSlider_->setTickPosition(QSlider::TicksBelow);
    periodSlider_->setValue(Scope::kMinPeriod);
    periodLabel_ = new QLabel(Scope::periodLabel(Scope::kMinPeriod), controls);
    periodLabel_->setObjectName(QStringLiteral("Label1"));
    periodLabel_->setMinimumWidth(periodLabel_->fontMetrics().horizontalAdvance(
        Scope::periodLabel(Scope::kMaxPeriod) + QLatin1Char(' ')));
    freezeBox_ = new QCheckBox(controls);
    freezeBox_->setObjectName(QStringLiteral("FreezeOscilloscope"));
    row->addWidget(periodSlider_, 1);
    row->addWidget(periodLabel_);
    row->addWidget(freezeBox_);
    connect(periodSlider_, &QSlider::valueChanged, this, &LiveCharts::changePeriod);
    connect(freezeBox_, &QCheckBox::toggled, this, [this](bool frozen) {
        scope_.setFrozen(frozen);
        emit frozenChanged(frozen);
    });
    return controls;
}

void LiveCharts::retranslate() {
    setTitles({tr("Voltage"), tr("Current"), tr("Power"), tr("Thrust"), tr("VMI")});
    freezeBox_->setText(tr("Freeze"));
}

void LiveCharts::setTitles(const QStringList& titles) {
    for (int c = 0; c < kChartCount && c < titles.size(); ++c) {
        charts_[c]->chart()->setTitle(titles[c]);
    }
}

QChartView* LiveCharts::chartView(Chart chart) const {
    return charts_[chart];
}

QLineSeries* LiveCharts::series(measure::Oscilloscope::Series series) const {
    return series_[series];
}

QValueAxis* LiveCharts::horizontalAxis(Chart chart) const {
    return charts_[chart]->horizontal();
}

QValueAxis* LiveCharts::verticalAxis(Chart chart) const {
    return charts_[chart]->vertical();
}

void LiveCharts::redraw() {
    // Charts out of sight (another tab shown) wait: handing Qt Charts a long
    // sweep costs the window's thread several milliseconds a redraw, and the
    // first tick after they show again draws what they missed.
    if (isVisible() && !drawing_) {
        drawFrom(0);
    }
}

void LiveCharts::drawFrom(int first) {
    drawing_ = false;
    for (int c = first; c < kChartCount; ++c) {
        if (!charts_[c]->isStale(scope_)) {
            continue;
        }
        charts_[c]->draw(scope_);
        if (c + 1 < kChartCount) {
            drawing_ = true;
            QTimer::singleShot(0, this, [this, c] {
                drawing_ = false;
                if (isVisible()) {
                    drawFrom(c + 1);
                }
            });
        }
        return;
    }
}

void LiveCharts::drawStale() {
    for (SweepChart* chart : charts_) {
        if (chart->isStale(scope_)) {
            chart->draw(scope_);
        }
    }
}

void LiveCharts::setFrozen(bool frozen) {
    freezeBox_->setChecked(frozen);
}

void LiveCharts::restartSweep(int period) {
    for (SweepChart* chart : charts_) {
        chart->setSweepLength(period);
    }
}

void LiveCharts::changePeriod(int samples) {
    scope_.setPeriod(samples);
    periodLabel_->setText(Scope::periodLabel(scope_.PERIODOOSCILLOSCOPIO()));
}

}  // namespace velmora::ui
