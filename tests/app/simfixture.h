/*
 * Builds an Orchestrator whose device factory hands out a manually clocked SimulatedHeadDevice on
 * one shared SimulatedHead, with no system ports listed. The constructor lists the simulated head,
 * runs FormCreate, clicks away its notices, then runs FormActivate. run() advances the head, the
 * sender and the receive loop together on the fake clock.
 */
#pragma once

// The program on the simulated head, with time in the test's hands.
#include "appfixture.h"
#include "sim/simulatedheaddevice.h"
#include "simulatedtime.h"

namespace velmora::app {

class SimulatedBench : public ::testing::Test {
  protected:
    SimulatedBench()
        : head(std::make_shared<sim::SimulatedHead>()),
          app(Services{clock, beeper, prompts,
                       [this](const QString&) {
                           auto d = std::make_unique<sim::SimulatedHeadDevice>(
                               head, sim::SimulatedHeadDevice::Clocking::Manual);
                           // Keeps a pointer to the device for tests, while ownership passes to
                           // the caller.
                           device = d.get();
                           return d;
                       },
                       [] { return QStringList(); }, dir.path(), QStringLiteral("Simulated head"),
                       false}) {
        app.serial().setListedVirtualPort(QStringLiteral("Simulated head"));
        app.FormCreate();
        while (!app.waiting().idle()) {
            app.waiting().PannelloAttesaClick();
        }
        app.FormActivate();
        // Every notice the waiting panel shows, in order.
        QObject::connect(&app.waiting(), &WaitingPanel::changed, [this] {
            // Only a visible notice whose title differs from the last one is appended, so repeated
            // changed signals for one notice count once.
            if (app.waiting().isVisible() &&
                (notices.isEmpty() || notices.last() != app.waiting().title())) {
                notices.append(app.waiting().title());
            }
        });
    }
    // Lets `ms` pass for the head, the sender and the receive loop.
    void run(int ms) { fakes::letTimePass(app, clock, ms); }
    measure::BenchState& b() { return app.bench(); }
    QString live(int row) { return app.grids()[QStringLiteral("DBMEASURES")].cell(1, row); }

    QTemporaryDir dir;
    fakes::FakeClock clock;
    fakes::RecordingBeeper beeper;
    fakes::ScriptedPrompts prompts;
    std::shared_ptr<sim::SimulatedHead> head;
    sim::SimulatedHeadDevice* device = nullptr;
    QStringList notices;
    // Declared last, so every service and the head passed to its constructor already exist when it
    // is built and outlive it.
    Orchestrator app;
};

}  // namespace velmora::app
