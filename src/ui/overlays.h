#pragma once

#include <QFrame>

#include "core/datafolder.h"

class QLabel;

namespace velmora::app {
class WaitingPanel;
}

namespace velmora::ui {

// The waiting panel's progress: a plain bar with the percentage on it, drawn
// with a few fills (the style's bar, its lines and gradients handed to the
// raster engine's threads, held the window with every page of a report).
class ProgressStrip : public QWidget {
    Q_OBJECT
  public:
    explicit ProgressStrip(QWidget* parent = nullptr);
    int value() const { return value_; }
    // A percentage, 0 to 100.
    void setValue(int percent);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int value_ = 0;
};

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
    ProgressStrip* progress_;
};

// The about panel: the maker's contacts, the program's version and the folder
// it keeps its files in; a click hides it.
class AboutPanel : public QFrame {
    Q_OBJECT
  public:
    explicit AboutPanel(QWidget* parent);
    void retranslate();
    void setDataFolder(const core::DataFolder& folder);
    // "Data folder: PATH (why)" in the current language.
    static QString dataFolderText(const core::DataFolder& folder);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QLabel* heading_;
    QLabel* contacts_;
    QLabel* dataFolderLabel_;
    core::DataFolder dataFolder_;
};

}  // namespace velmora::ui
