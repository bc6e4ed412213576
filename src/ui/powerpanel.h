#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace velmora::app {
class Orchestrator;
}

namespace velmora::ui {

class FieldBinder;

// The drone's supply (ppower): its colour says on or off, and so does a word
// beside the "Power" button, for those who cannot tell the colours apart.
// The supply is on exactly while the panel wears the "on" colour.
class PowerPanel : public QFrame {
    Q_OBJECT
  public:
    PowerPanel(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();
    QString stateText() const;

  private:
    app::Orchestrator& app_;
    QPushButton* button_ = nullptr;
    QLabel* state_ = nullptr;
};

}  // namespace velmora::ui
