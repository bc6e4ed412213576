#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <array>
#include <optional>

#include "core/textgrid.h"
#include "report/resultcharts.h"

class QAction;
class QChartView;
class QLineSeries;
class QPushButton;
class QValueAxis;

namespace velmora::app {
class Orchestrator;
}

namespace velmora::ui {

// The "Grafici" tab: the five result charts of the test in the history table,
// in the selected units. They are rebuilt from the table's texts on every
// press of "Grafici", and when the tab is shown after a test ended (at once
// when it is on show then), into the same seven series each time: the titles at
// once, the series when a worker thread has read the history. The charts can
// be saved as a PNG picture (button or context menu).
class ResultChartsPage : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kSeriesCount = 7;

    explicit ResultChartsPage(app::Orchestrator& app, QWidget* parent = nullptr);

    // The "Grafici" button of the measures table: logs, rebuilds the charts
    // and asks to be shown.
    void ShowGraficiClick();
    // Redraws the charts from the history as it stands (titles in the
    // current language, values in the current units); also on a change of
    // language. The series of a long history follow when they are read.
    void rebuild();
    // Waits for the series being read and shows them whole now.
    void finishBuilding();
    void retranslate();
    // "Save PNG": the charts as a picture, written whole or not at all.
    bool saveImage(const QString& path, QString* error) const;

    QChartView* chartView(int chart) const { return views_.at(chart); }
    QList<QLineSeries*> allSeries() const;

  signals:
    // The page wants to be the tab on show.
    void showRequested();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The history of a test that ended since the charts were last built.
    void testEnded();
    void showEndedTest();
    void savePngClick();
    void showBuilt();
    void showNextChart();
    void showTitles(const report::ResultCharts& data);
    void showAll(const report::ResultCharts& data);
    void showChart(int chart, const report::ResultChart& source);
    void showInvalidTime(const report::ResultCharts& data);

    app::Orchestrator& app_;
    std::array<QChartView*, report::ResultCharts::kChartCount> views_{};
    std::array<QValueAxis*, report::ResultCharts::kChartCount> timeAxes_{};
    std::array<QValueAxis*, report::ResultCharts::kChartCount> valueAxes_{};
    QList<QLineSeries*> series_;
    QWidget* chartArea_ = nullptr;
    QPushButton* save_ = nullptr;
    QAction* saveAction_ = nullptr;
    bool built_ = false;
    bool endedTestShown_ = true;
    // The series being read on a worker thread (null when none is).
    QFutureWatcher<report::ResultCharts>* building_ = nullptr;
    // A reading being put in place a chart at a time, from nextChart_ on.
    std::optional<report::ResultCharts> shown_;
    int nextChart_ = 0;
};

}  // namespace velmora::ui
