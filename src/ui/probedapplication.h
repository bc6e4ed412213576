#pragma once

#include <QApplication>

#include "core/stallprobe.h"

namespace velmora::ui {

// The application that times every top-level event delivery with a stall
// probe once one is handed in; without one it delivers as QApplication does.
class ProbedApplication : public QApplication {
    Q_OBJECT
  public:
    ProbedApplication(int& argc, char** argv);

    // Starts timing (the probe outlives the event loop) and names each
    // delivery after the action, button or timer it runs.
    void watch(core::StallProbe& probe);
    // Writes the probe's last line and stops timing.
    void finishWatching();
    // Names the actions and buttons under a window, so a click on one is
    // logged under the control's name.
    void nameControls(QObject& window);

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    void rename(const QString& name);

    core::StallProbe* probe_ = nullptr;
};

}  // namespace velmora::ui
