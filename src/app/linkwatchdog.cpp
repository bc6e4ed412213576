/*
 * Runs the link from two timers. Timer3Timer counts the link state's COUNTER down, one step per
 * tick at a 2 s interval, and calls lost() when it reaches zero; with COUNTER already at zero it
 * searches for ports every 8 s. Timer4Timer, every second, refreshes the clock fields, turns SPEED
 * into CSPEED and lets LinkFreshness count the seconds without data.
 */
#include "linkwatchdog.h"

#include "core/datetext.h"
#include "link/fieldnames.h"

namespace velmora::app {

namespace names = link::names;

LinkWatchdog::LinkWatchdog(AppContext& ctx, LinkControls& controls, LinkFreshness& freshness,
                           QTimer& timer3, QObject* parent)
    : QObject(parent), ctx_(ctx), controls_(controls), freshness_(freshness), timer3_(timer3) {}

void LinkWatchdog::Timer3Timer() {
    link::LinkState& s = ctx_.link;
    // With the link box cleared there is no counting and no searching; each tick only shows the
    // link as broken.
    if (!ctx_.fields.checked(names::kLinkCheck)) {
        ctx_.fields.setVisible(names::kHeadGroup, false);
        ctx_.fields.setText(names::kStatusLink, tr("LINK BREAKED"));
        return;
    }
    if (s.COUNTER > 0) {
        // The identity request goes out at the tick where COUNTER is 5, before it drops to 4, and
        // only while TESTALETTA is still false.
        if (s.COUNTER == 5 && !s.TESTALETTA) {
            controls_.FirmwareClick();
        }
        timer3_.setInterval(2000);
        --s.COUNTER;
        if (s.COUNTER == 0) {
            lost();
        }
        return;
    }
    timer3_.setInterval(8000);
    ctx_.serial.cercaporta();
}

void LinkWatchdog::lost() {
    link::LinkState& s = ctx_.link;
    ctx_.beeper.beep(300, 600);
    freshness_.headGone();
    emit headLost();
    const QString ports = ctx_.serial.GetSerialPortNames();
    if (ports.isEmpty()) {  // the adapter is gone
        ctx_.serial.releasePort();
        ctx_.fields.setText(names::kStatusInfo, tr("Closing the serial port!"));
        ctx_.fields.setText(names::kStatusLink, tr("Interface disconnected"));
        return;
    }
    // Ports exist and this one is still open, so the head stopped answering on it: the port is
    // released, and the reset below is skipped.
    if (s.PORTREADY) {
        ctx_.serial.releasePort();
        ctx_.fields.setText(names::kStatusInfo, tr("Closing the serial port!"));
        ctx_.fields.setText(names::kStatusLink, tr("Measure head cable disconnected"));
        return;
    }
    // Reached only with the port already closed. Clearing TESTALETTA means a head that answers
    // later is asked its identity again, and rows 1 to 13 of DBMEASURES are blanked.
    s.TESTALETTA = false;
    ctx_.fields.setVisible(names::kHeadGroup, false);
    ctx_.grids[QStringLiteral("DBMEASURES")].clearCells(1, 3, 1, 13);
    ctx_.fields.setText(names::kStatusLink, tr("Velmora not found!"));
    ctx_.fields.setText(names::kLinkPanel, tr("CONNECT"));
}

void LinkWatchdog::noValidFrames() {
    const QString title = tr("The port brings data but no valid frames");
    const QString detail = tr("Wrong device or wrong speed?");
    ctx_.trace.append(title);
    freshness_.headGone();
    ctx_.fields.setText(names::kStatusLink, title);
    ctx_.waiting.ShowProgress(100, title, detail, 3);
}

void LinkWatchdog::showClock() {
    const QDateTime now = ctx_.clock.now();
    const int language = ctx_.bench.TIPOLINGUA;
    ctx_.fields.setText(QStringLiteral("Tmisdata1"), core::dateText(now.date(), language));
    ctx_.fields.setText(QStringLiteral("tmisora1"), core::timeText(now.time(), language));
}

void LinkWatchdog::Timer4Timer() {
    showClock();
    link::LinkState& s = ctx_.link;
    ++s.TIMETEST;
    ctx_.fields.setText(QStringLiteral("edit1"), QString::number(s.TIMETEST));
    ctx_.fields.setText(QStringLiteral("edit2"), QString::number(ctx_.bench.SCORE));
    // What SPEED gathered since the previous tick becomes CSPEED, and SPEED restarts from 0. With
    // the 1 s interval, CSPEED is therefore a count per second.
    s.CSPEED = s.SPEED;
    s.SPEED = 0;
    freshness_.tick();
}

}  // namespace velmora::app
