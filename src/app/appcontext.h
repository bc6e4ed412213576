#pragma once

#include <QString>
#include <functional>

#include "app/waitingpanel.h"
#include "core/fieldstore.h"
#include "core/grids.h"
#include "core/interfaces.h"
#include "core/textgrid.h"
#include "core/textmemo.h"
#include "link/commandsender.h"
#include "link/linkstate.h"
#include "link/seriallink.h"
#include "measure/benchstate.h"

namespace velmora::app {

using core::Grids;

// What every group of handlers works on: the state, the controls, the link and
// the operator-facing services. Owned by the orchestrator.
struct AppContext {
    measure::BenchState& bench;
    link::LinkState& link;
    core::FieldStore& fields;
    Grids& grids;
    core::TextMemo& trace;
    core::Clock& clock;
    core::Beeper& beeper;
    core::Prompts& prompts;
    WaitingPanel& waiting;
    link::SerialLink& serial;
    link::CommandSender& sender;
    // Adds a row with this reason to the event history of a test run.
    std::function<void(const QString&)> AddStorico;
    // Whether the drone's supply may be switched on now (a cut-off that waits
    // for the operator says no, and why); none: always.
    std::function<bool()> relayMayGoOn = {};
    // Above 0 while a frame from the head is being handled.
    int handlingHeadFrame = 0;

    bool italian() const { return bench.TIPOLINGUA == 0; }
    // A text that is not a valid number: a box for the operator who typed it,
    // but only a trace line while a frame from the head is being handled, so
    // that nothing the head sends can stop the program.
    void invalidNumber(const QString& message) {
        if (handlingHeadFrame > 0) {
            trace.append(message);
        } else {
            prompts.message(message);
        }
    }
};

}  // namespace velmora::app
