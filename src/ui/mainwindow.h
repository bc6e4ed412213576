#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;

namespace velmora::app {
class Orchestrator;
}
namespace velmora::sim {
class SimulatedHead;
}

namespace velmora::ui {

class AboutPanel;
class FieldBinder;
class AdcPage;
class AnalysisPage;
class CalibrationPage;
class ComparePage;
class DataInputPage;
class DetailPage;
class PhotoPage;
class PageReveal;
class PowerPanel;
class HeadPage;
class HistoryPage;
class ReportPrinting;
class ResultChartsPage;
class SettingsPage;
class SafetyLook;
class StaleLook;
class HomePage;
class TextPage;
class WaitingPanelWidget;

// The main window: top bar with the port selector, link and power panels; the
// main tab control; the bottom bar; the status bar with its three panels; the
// waiting and about panels over everything. It shows the orchestrator's state
// and forwards the operator's actions to its handlers.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(app::Orchestrator& app, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    ComparePage* comparePage() const { return compare_; }
    // Paints a page coming on show one group at a time.
    PageReveal& pageReveal() const { return *pageReveal_; }
    QAction* action(const QString& name) const { return actions_.value(name); }
    // The simulated head behind the "Simulated head" port, for its console.
    void setSimulatedHead(sim::SimulatedHead* head);
    // Lets the window close without running the exit procedure again.
    void allowClose() { closing_ = true; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction* addItem(QMenu* menu, const QString& name, std::function<void()> handler,
                     const QList<QKeySequence>& keys = {}, bool checkable = false);
    void buildMenus();
    QWidget* buildTopBar();
    QWidget* buildBottomBar();
    void buildTabs();
    void buildStatusBar();
    void retranslate();
    void placeOverlays();

    app::Orchestrator& app_;
    FieldBinder* binder_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QTabWidget* tabs_ = nullptr;
    QComboBox* portSelector_ = nullptr;
    QPushButton* linkPanel_ = nullptr;
    PowerPanel* power_ = nullptr;
    QCheckBox* link1_ = nullptr;
    QLabel* llink_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* end_ = nullptr;
    QPushButton* zero_ = nullptr;
    QPushButton* connex1_ = nullptr;
    QPushButton* sendData_ = nullptr;
    HomePage* home_ = nullptr;
    HeadPage* head_ = nullptr;
    SettingsPage* settings_ = nullptr;
    AdcPage* adc_ = nullptr;
    CalibrationPage* calibration_ = nullptr;
    HistoryPage* history_ = nullptr;
    AnalysisPage* analysis_ = nullptr;
    ResultChartsPage* charts_ = nullptr;
    ComparePage* compare_ = nullptr;
    PageReveal* pageReveal_ = nullptr;
    ReportPrinting* printing_ = nullptr;
    DataInputPage* dataInput_ = nullptr;
    DetailPage* detail_ = nullptr;
    PhotoPage* photos_ = nullptr;
    QLabel* testRun_ = nullptr;
    TextPage* text_ = nullptr;
    WaitingPanelWidget* waiting_ = nullptr;
    StaleLook* staleLook_ = nullptr;
    SafetyLook* safetyLook_ = nullptr;
    AboutPanel* about_ = nullptr;
    sim::SimulatedHead* simulatedHead_ = nullptr;
    bool closing_ = false;
    bool activated_ = false;
};

}  // namespace velmora::ui
