#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QObject>
#include <QPointer>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QTabWidget;

namespace velmora::app {
class Orchestrator;
}
namespace velmora::core {
class FieldStore;
}

namespace velmora::ui {

class FieldBinder;

// The bench's load on its own, for the reduced layout where the head picture
// is hidden: the share of the capacity in use, and a red mark when the drone
// weighs more than the bench can carry.
class CompactLoadBar : public QFrame {
    Q_OBJECT
  public:
    CompactLoadBar(core::FieldStore& fields, QWidget* parent = nullptr);
    // The bench is loaded beyond its capacity.
    bool overloaded() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    core::FieldStore& fields_;
};

// The five colour codes of the scheme, on the settings tab.
class ColourCodesBox : public QGroupBox {
    Q_OBJECT
  public:
    ColourCodesBox(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();

  private:
    QList<QLabel*> labels_;
};

// The window's looks: the View menu's colour, hint, layout, example and
// flight-test items; the colour scheme painted onto every widget by its kind
// (read-only and editable fields, labels and captions, background, grids,
// chart titles); hints shown only while they are on; and the three layouts,
// which show or hide parts of the maximized window and share its space among
// the rest.
class ViewLooks : public QObject {
    Q_OBJECT
  public:
    ViewLooks(QMainWindow& window, app::Orchestrator& app, FieldBinder& binder);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenu(FieldBinder& binder);
    void retranslate();
    void paintScheme();
    void applyLayout();

    QMainWindow& window_;
    app::Orchestrator& app_;
    QList<QAction*> items_;
    CompactLoadBar* loadBar_ = nullptr;
    // In the measures-only layout: how to get the rest back.
    QLabel* measuresOnlyHint_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QPointer<QWidget> pageBeforeMeasures_;
};

}  // namespace velmora::ui
