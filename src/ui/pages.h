#pragma once

#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace velmora::app {
class Orchestrator;
}

namespace velmora::ui {

class FieldBinder;

// The measuring head: raw values, head events, parameter memory and identity.
class HeadPage : public QWidget {
    Q_OBJECT
  public:
    HeadPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();

  private:
    QWidget* buildIdentity(app::Orchestrator& app, FieldBinder& binder);
    QWidget* buildEquipment(FieldBinder& binder);

    QLabel* rawTitle_;
    QLabel* eventsTitle_;
    QLabel* paramsTitle_;
    QPushButton* firmware_;
    QPushButton* read_;
    QPushButton* write_;
    QGroupBox* identity_ = nullptr;
    QGroupBox* equipment_ = nullptr;
    QList<QLabel*> identityLabels_;
};

// Text: the trace of commands, special frames and receive errors.
class TextPage : public QWidget {
    Q_OBJECT
  public:
    TextPage(app::Orchestrator& app, QWidget* parent = nullptr);
    void retranslate();

  private:
    QPlainTextEdit* memo_;
    QPushButton* clear_;
};

// Measurement details: the load cells one by one and the force sums.
class AdcPage : public QWidget {
    Q_OBJECT
  public:
    AdcPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();

  private:
    QList<QLabel*> labels_;
};

// The measures table: the history of the test run and the test's conditions.
class HistoryPage : public QWidget {
    Q_OBJECT
  public:
    HistoryPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();

  signals:
    // "Grafici": the result charts of this history.
    void showCharts();

  private:
    FieldBinder& binder_;
    QList<QLabel*> labels_;
    QTableView* history_ = nullptr;
    QAction* deleteRow_ = nullptr;
    QPushButton* showCharts_ = nullptr;
    QPushButton* saveHistory_ = nullptr;
    QPushButton* saveEvents_ = nullptr;
};

// Analysis of a finished test: the figures, the hovering index and the
// result grid.
class AnalysisPage : public QWidget {
    Q_OBJECT
  public:
    AnalysisPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();

  private:
    QList<QLabel*> labels_;
    QPushButton* analyse_ = nullptr;
    QPushButton* save_ = nullptr;
};

}  // namespace velmora::ui
