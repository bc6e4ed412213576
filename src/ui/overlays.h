#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;

namespace velmora::app {
class WaitingPanel;
}

namespace velmora::ui {

// The waiting panel: a notice or a progress display over the window.
class WaitingPanelWidget : public QFrame {
    Q_OBJECT
  public:
    WaitingPanelWidget(app::WaitingPanel& panel, QWidget* parent);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void refresh();
    app::WaitingPanel& panel_;
    QLabel* title_;
    QLabel* detail_;
    QProgressBar* progress_;
};

// The about panel: the maker's contacts and the program's version; a click hides it.
class AboutPanel : public QFrame {
    Q_OBJECT
  public:
    explicit AboutPanel(QWidget* parent);
    void retranslate();

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QLabel* heading_;
    QLabel* contacts_;
};

}  // namespace velmora::ui
