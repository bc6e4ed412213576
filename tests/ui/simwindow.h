#pragma once

#include <QApplication>
#include <QPushButton>
#include <QString>
#include <memory>

#include "app/orchestrator.h"
#include "fakes.h"
#include "sim/simulatedheaddevice.h"
#include "simulatedtime.h"
#include "ui/mainwindow.h"
#include "ui/pagereveal.h"

namespace velmora::ui::testing {

// The program and its window on the simulated head, working in `dir`, started,
// past its start-up notices and its first activation, with time in the
// test's hands.
struct SimulatedWindow {
    SimulatedWindow(const QString& dir, fakes::FakeClock& clock, fakes::ScriptedPrompts& prompts)
        : clock(clock),
          head(std::make_shared<sim::SimulatedHead>()),
          app(app::Services{clock, beeper, prompts,
                            [this](const QString&) {
                                return std::make_unique<sim::SimulatedHeadDevice>(
                                    head, sim::SimulatedHeadDevice::Clocking::Manual);
                            },
                            [] { return QStringList(); }, dir, QStringLiteral("Simulated head"),
                            false}) {
        app.serial().setListedVirtualPort(QStringLiteral("Simulated head"));
        app.FormCreate();
        while (!app.waiting().idle()) {
            app.waiting().PannelloAttesaClick();
        }
        window = std::make_unique<MainWindow>(app);
        window->show();
        QApplication::processEvents();  // the first activation
        window->pageReveal().finish();  // the page on show painted whole
        app.background().finish();
    }
    // Lets `ms` pass for the head, the sender and the receive loop.
    void run(int ms) { fakes::letTimePass(app, clock, ms); }
    template <typename T>
    T* find(const QString& name) {
        return window->findChild<T*>(name);
    }
    void click(const char* button) {
        if (auto* b = find<QPushButton>(QLatin1String(button))) {
            b->click();
        }
    }
    // The head found, a drone of `grams` on it and its weight captured.
    void weighDrone(double grams) {
        app.Timer3Timer();
        run(1500);
        head->model().setDroneWeight(grams);
        run(3000);
        app.linkState().COUNTER = 5;
        app.zeroing().BcatturapesoClick();
    }
    // A test of `seconds` from the window's Start and End buttons.
    void shortTest(int seconds) {
        click("start");
        for (int s = 0; s < seconds; ++s) {
            run(1000);
            app.testRun().Timer1Timer();
        }
        click("endtest");
    }

    fakes::FakeClock& clock;
    fakes::RecordingBeeper beeper;
    std::shared_ptr<sim::SimulatedHead> head;
    app::Orchestrator app;
    std::unique_ptr<MainWindow> window;
};

}  // namespace velmora::ui::testing
