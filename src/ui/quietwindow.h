#pragma once

#include <memory>

#include "app/audiobeeper.h"
#include "app/orchestrator.h"
#include "core/datafolder.h"
#include "core/systemclock.h"
#include "ui/mainwindow.h"
#include "ui/qtprompts.h"

namespace velmora::sim {
class SimulatedHead;
}

namespace velmora::ui {

// The window after the usual start-up, for looking at rather than working
// with: no port is listed, so none is searched or opened, no timer runs, and
// nothing is written unless the exit procedure is run (it never is here).
class QuietWindow {
  public:
    explicit QuietWindow(const core::DataFolder& dataFolder);
    ~QuietWindow();

    app::Orchestrator& app() { return app_; }
    MainWindow& window() { return *window_; }
    // Hides every notice on the waiting panel, as the operator's clicks would.
    void clearNotices();

  private:
    core::SystemClock clock_;
    app::AudioBeeper beeper_;
    QtPrompts prompts_;
    std::shared_ptr<sim::SimulatedHead> head_;
    app::Orchestrator app_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace velmora::ui
