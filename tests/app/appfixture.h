#pragma once

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "app/orchestrator.h"
#include "fakes.h"
#include "link/fieldnames.h"

namespace velmora::app {

// The program without its window, on fake ports, in a temporary folder, with
// the timers left to the test.
class AppFixture : public ::testing::Test {
  protected:
    AppFixture()
        : app(Services{clock, beeper, prompts,
                       [this](const QString&) {
                           auto d = std::make_unique<fakes::FakeSerialDevice>(clock);
                           d->refuseRts = true;
                           return d;
                       },
                       [this] { return ports; }, dir.path(), QString(), false}) {}

    // Start-up, with its notices (a first start has no configuration) dismissed.
    void create() {
        app.FormCreate();
        while (!app.waiting().idle()) {
            app.waiting().PannelloAttesaClick();
        }
    }

    fakes::FakeSerialDevice* port() {
        return static_cast<fakes::FakeSerialDevice*>(app.serial().HCOM());
    }
    // Lets the waiting panel and the sender run as if `ms` had passed.
    void pass(qint64 ms) {
        for (qint64 step = 0; step < ms; step += 10) {
            clock.advance(10);
            app.sender().poll();
            app.waiting().poll();
        }
    }
    QStringList written() {
        QStringList out;
        if (port()) {
            for (const auto& e : port()->events) {
                if (!e.what.startsWith(QStringLiteral("RTS"))) {
                    out.append(e.what);
                }
            }
        }
        return out;
    }

    QTemporaryDir dir;
    fakes::FakeClock clock;
    fakes::RecordingBeeper beeper;
    fakes::ScriptedPrompts prompts;
    QStringList ports{QStringLiteral("/dev/ttyUSB0")};
    Orchestrator app;
};

}  // namespace velmora::app
