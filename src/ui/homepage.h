#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace velmora::app {
class Orchestrator;
}

namespace velmora::ui {

class FieldBinder;
class LiveCharts;
class TestGuide;

// Home: the big read-outs, the live measures grid with its snapshot buttons,
// the head status and environment grids, the head picture and the live charts.
class HomePage : public QWidget {
    Q_OBJECT
  public:
    HomePage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();
    LiveCharts* charts() const { return charts_; }

  private:
    QWidget* buildReadOuts(FieldBinder& binder);
    QWidget* buildMeasures(app::Orchestrator& app);
    QWidget* buildWeights(app::Orchestrator& app, FieldBinder& binder);

    LiveCharts* charts_;
    TestGuide* guide_ = nullptr;
    QPushButton* freeze1_;
    QPushButton* freeze2_;
    QPushButton* clean_;
    QGroupBox* weights_ = nullptr;
    QLabel* droneWeightLabel_ = nullptr;
    QLabel* payloadLabel_ = nullptr;
    QPushButton* capture_ = nullptr;
    QPushButton* clearWeight_ = nullptr;
    QPushButton* clearPayload_ = nullptr;
};

}  // namespace velmora::ui
