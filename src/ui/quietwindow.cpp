/*
 * Wires an orchestrator to a simulated head, an empty port list and the data folder, runs its
 * start-up and builds the main window over it. The destructor lets the window close, and
 * clearNotices clicks the waiting panel until it is idle and hidden.
 */
#include "quietwindow.h"

#include "app/ports.h"
#include "sim/simulatedhead.h"
#include "ui/overlays.h"

namespace velmora::ui {

QuietWindow::QuietWindow(const core::DataFolder& dataFolder)
    : head_(std::make_shared<sim::SimulatedHead>()),
      app_(app::Services{clock_, beeper_, prompts_, app::deviceFactory(head_),
                         [] { return QStringList(); }, dataFolder.path, QString(), false,
                         nullptr}) {
    app_.FormCreate();
    window_ = std::make_unique<MainWindow>(app_);
    if (auto* about = window_->findChild<AboutPanel*>()) {
        about->setDataFolder(dataFolder);
    }
    prompts_.setParent(window_.get());
}

QuietWindow::~QuietWindow() {
    window_->allowClose();
}

void QuietWindow::clearNotices() {
    while (!app_.waiting().idle() || app_.waiting().isVisible()) {
        app_.waiting().PannelloAttesaClick();
    }
}

}  // namespace velmora::ui
