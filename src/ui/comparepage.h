#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <array>
#include <functional>

#include "compare/comparison.h"

class QChartView;
class QLineSeries;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QValueAxis;

namespace velmora::app {
class Orchestrator;
}

namespace velmora::ui {

// The "Confronto" tab: 1 to 8 certificates side by side. Each is read as
// "Leggi dati" reads it, without touching the job in the window, on a worker
// thread; then its four performance curves join the charts in its own colour
// (the first certificate is the reference), a check box hides it, and the
// analysis figures stand in a table with each one's difference to the
// reference in %. Everything is in the units selected now. The figures go to
// CSV, the page to PDF (the report's painter) and to PNG.
class ComparePage : public QWidget {
    Q_OBJECT
  public:
    // Asks for the certificates to compare, starting in a folder.
    using Chooser = std::function<QStringList(const QString& folder)>;

    explicit ComparePage(app::Orchestrator& app, QWidget* parent = nullptr);
    ~ComparePage() override;

    void setChooser(Chooser chooser) { chooser_ = std::move(chooser); }
    // "Confronta certificati...": the file dialog, then the reading.
    void chooseClick();
    // Reads the certificates on a worker thread and shows them once read.
    void compare(const QStringList& paths);
    // Waits for the reading in progress and shows it now.
    void finishReading();
    // Waits for the reading in progress, and shows what was read (what the
    // window's thread does once the worker is done).
    void waitForReading() const;
    void showRead();
    // The charts follow the list and the table one an event.
    bool showingCharts() const { return nextChart_ < compare::kCurveCount; }
    void showNextChart();
    bool reading() const;
    void retranslate();

    bool exportCsv(const QString& path, QString* error) const;
    bool exportPdf(const QString& path, QString* error) const;
    bool saveImage(const QString& path, QString* error) const;

    const compare::Comparison& comparison() const { return shown_; }
    QChartView* chartView(int curve) const { return views_.at(curve); }
    QTableWidget* figuresTable() const { return table_; }
    QListWidget* certificateList() const { return list_; }

  signals:
    // The page wants to be the tab on show.
    void showRequested();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void read();
    void showChart(int curve);
    bool shownInList(int place) const;
    void setShown(int place, int curve, bool shown);
    void showTable();
    void showList();
    void fitAxes(int curve);
    void visibilityChanged(QListWidgetItem* item);
    void exportClick(bool pdf);
    void pngClick();

    app::Orchestrator& app_;
    Chooser chooser_;
    QStringList paths_;
    compare::Comparison shown_;
    QFutureWatcher<compare::Comparison>* reading_ = nullptr;
    bool readAgain_ = false;
    QPushButton* choose_ = nullptr;
    QPushButton* csv_ = nullptr;
    QPushButton* pdf_ = nullptr;
    QPushButton* png_ = nullptr;
    QWidget* content_ = nullptr;
    std::array<QChartView*, compare::kCurveCount> views_{};
    std::array<QValueAxis*, compare::kCurveCount> horizontal_{};
    std::array<QValueAxis*, compare::kCurveCount> vertical_{};
    // The series of each place in the comparison, by curve; a place without
    // a certificate read is hidden.
    std::array<std::array<QLineSeries*, compare::kCurveCount>, compare::kMostCertificates>
        series_{};
    int nextChart_ = compare::kCurveCount;
    QListWidget* list_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QTableWidget* table_ = nullptr;
};

}  // namespace velmora::ui
