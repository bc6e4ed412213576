#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace velmora::link {

// The state of the bench link, under the names the rest of the program uses.
struct LinkState {
    // A port is open and configured; the receive loop and the sender work only then.
    bool PORTREADY = false;
    // Link watchdog count: 5 after every read that brought data, counted down
    // by the watchdog; 0 means no head answers.
    quint16 COUNTER = 0;
    // Receive buffer; its size is the fill count PUNTARXBUF.
    QByteArray RXBUF;
    // Tick (ms) when the interpreter last began to handle a frame; -1 before any.
    qint64 TRXREADY = -1;
    // Good measurement frames in the current and in the last whole second.
    quint16 SPEED = 0;
    quint16 CSPEED = 0;
    // Seconds counted by the clock timer.
    quint32 TIMETEST = 0;
    // The head's identity or parameter memory has been received.
    bool TESTALETTA = false;
    // Identity and memory frames that held together: with the good
    // measurement frames, the frames that show a head is there.
    quint32 headFrames = 0;
    // The values on show are old: the head was lost, the port brings no valid
    // frames, or the port was closed. Cleared by the next good measurement frame.
    bool stale = false;
    // Tick (ms) of the last good measurement frame; before the first one, of
    // the start of the link.
    qint64 lastGoodFrameMs = 0;

    int PUNTARXBUF() const { return static_cast<int>(RXBUF.size()); }
};

}  // namespace velmora::link
