#pragma once

#include <QWidget>
#include <array>

#include "measure/oscilloscope.h"

class QChartView;
class QCheckBox;
class QLabel;
class QLineSeries;
class QSlider;
class QTimer;
class QValueAxis;

namespace velmora::ui {

class SweepChart;

// The live charts of the Home tab: five charts drawing the oscilloscope's seven
// series, the sweep-length slider and the freeze box. Samples reach the model at
// the frame rate; the charts are redrawn from the model's lists by a timer at
// about 15 Hz, one replace() per series, and only when the model has changed.
// A series with more samples than its plot has pixel columns is drawn from the
// lowest and highest sample of each column (docs/performance.md).
class LiveCharts : public QWidget {
    Q_OBJECT
  public:
    enum Chart { Voltage, Current, Power, Thrust, Index, kChartCount };
    static constexpr int kRedrawIntervalMs = 66;

    explicit LiveCharts(measure::Oscilloscope& scope, QWidget* parent = nullptr);
    ~LiveCharts() override;

    // Default captions in the current language: chart titles and the freeze box.
    void retranslate();
    // Chart titles in the order of Chart (for titles with unit symbols); a later
    // retranslate() puts the default titles back, so call this after it.
    void setTitles(const QStringList& titles);

    QChartView* chartView(Chart chart) const;
    QLineSeries* series(measure::Oscilloscope::Series series) const;
    QValueAxis* horizontalAxis(Chart chart) const;
    QValueAxis* verticalAxis(Chart chart) const;
    // The sweep-length slider (TrackBar1), for binding to its field.
    QSlider* periodSlider() const { return periodSlider_; }

  public slots:
    // The redraw timer's handler: copies the model's points into the series and
    // fits the vertical axes; does nothing when neither the model nor the pixel
    // columns a long sweep was reduced to have changed, or while the charts are
    // out of sight. One chart is drawn at once; the next one that changed is
    // drawn at the next turn of the event loop (Qt Charts lays a replaced series
    // out at about a microsecond a point: five charts of a long sweep together
    // held the window 10 to 25 ms).
    void redraw();
    // Whether charts still wait for their turn in a redraw.
    bool drawing() const { return drawing_; }
    // The Freeze menu item: ticks or clears the box, which freezes the model.
    void setFrozen(bool frozen);

  signals:
    // The freeze box changed, by the operator or through setFrozen().
    void frozenChanged(bool frozen);

  private:
    // Draws every chart whose series or columns have changed.
    void drawStale();
    // Draws the first changed chart from `first` on, and lets the next turn
    // of the event loop go on after it.
    void drawFrom(int first);

    QWidget* buildControls();
    void restartSweep(int period);
    void changePeriod(int samples);

    measure::Oscilloscope& scope_;
    std::array<SweepChart*, kChartCount> charts_{};
    std::array<QLineSeries*, measure::Oscilloscope::kSeriesCount> series_{};
    QSlider* periodSlider_ = nullptr;
    QLabel* periodLabel_ = nullptr;
    QCheckBox* freezeBox_ = nullptr;
    QTimer* redrawTimer_ = nullptr;
    bool drawing_ = false;
};

}  // namespace velmora::ui
