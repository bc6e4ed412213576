#pragma once

#include <QGroupBox>
#include <QList>

class QLabel;
class QTimer;

namespace velmora::app {
class Orchestrator;
}

namespace velmora::ui {

// The steps of a test on Home while the job has no test yet: drone data,
// drone weight, power, Start, End, analysis, save, report. The first three
// say what is still missing; each step's link goes to where it is done.
// Controls are named by their captions as the window shows them, so the
// guide speaks the window's language and follows it.
class TestGuide : public QGroupBox {
    Q_OBJECT
  public:
    explicit TestGuide(app::Orchestrator& app, QWidget* parent = nullptr);
    // Rereads the job: hides the guide once a test has begun, or fills in
    // each step's state.
    void refresh();
    void retranslate();
    // Goes where the step of a link is done: a tab, a control, a menu item.
    void go(const QString& step);

  private:
    QString caption(const char* objectName) const;
    QString menuPath(const char* menu, const char* item) const;
    QStringList stepTexts() const;
    void showTexts();
    void focus(const char* objectName, const char* tab = nullptr);
    void openMenuAt(const char* menu, const char* item);

    app::Orchestrator& app_;
    QList<QLabel*> steps_;
    QTimer* poll_;
};

}  // namespace velmora::ui
