/*
 * Builds an Orchestrator in a temporary folder with a fake serial device, one listed port,
 * scripted prompts and a recording beeper. It runs the start-up, clicks through every waiting
 * notice, then shows a MainWindow over it. dir, clock, beeper and prompts are declared before app,
 * which takes them.
 */
#pragma once

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "app/orchestrator.h"
#include "fakes.h"
#include "ui/mainwindow.h"

namespace velmora::ui::testing {

// The main window on a fake port, started and past its start-up notices.
class WindowFixture : public ::testing::Test {
  protected:
    WindowFixture()
        : app(app::Services{
              clock, beeper, prompts,
              [this](const QString&) { return std::make_unique<fakes::FakeSerialDevice>(clock); },
              [] { return QStringList{QStringLiteral("/dev/ttyUSB0")}; }, dir.path(),
              QStringLiteral("Simulated head"), false}) {
        app.FormCreate();
        // Start-up can queue several notices, so the loop clicks until none is left waiting.
        while (!app.waiting().idle()) {
            app.waiting().PannelloAttesaClick();
        }
        window = std::make_unique<MainWindow>(app);
        window->show();
    }

    QTemporaryDir dir;
    fakes::FakeClock clock;
    fakes::RecordingBeeper beeper;
    fakes::ScriptedPrompts prompts;
    app::Orchestrator app;
    std::unique_ptr<MainWindow> window;
};

}  // namespace velmora::ui::testing
