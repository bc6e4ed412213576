#pragma once

#include "app/orchestrator.h"
#include "fakes.h"
#include "sim/simulatedheaddevice.h"

namespace velmora::fakes {

// Lets `ms` pass, in steps of 50 ms, for a program on the simulated head: the
// clock, the command sender, the waiting panel, the port's device (while one
// is open: a closed port's is gone) and the receive loop.
inline void letTimePass(app::Orchestrator& app, FakeClock& clock, int ms) {
    for (int t = 0; t < ms; t += 50) {
        clock.advance(50);
        app.sender().poll();
        app.waiting().poll();
        if (auto* open = static_cast<sim::SimulatedHeadDevice*>(app.serial().HCOM())) {
            open->advance(50);
        }
        app.Timer2Timer();
    }
}

}  // namespace velmora::fakes
