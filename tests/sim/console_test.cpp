/*
 * Drives the operator console that edits a simulated head. Each line must answer ok or a text
 * starting with error:, and a refused line must leave the head unchanged. The checks read the
 * head's model and settings back, or take its output, to see each command's effect. The status and
 * sent commands report values, while quit only sets a flag.
 */
#include <gtest/gtest.h>

#include <functional>

#include "receiverside.h"
#include "sim/operatorconsole.h"
#include "sim/simulatedhead.h"

namespace velmora::sim {
namespace {

TEST(OperatorConsole, LinesChangeTheHead) {
    struct Case {
        const char* line;
        std::function<bool(SimulatedHead&)> holds;
    };
    // A throttle out of range is clamped rather than refused, so 7 gives 1.0. Leading and trailing
    // blanks are ignored.
    const Case cases[] = {
        {"weight 1250", [](SimulatedHead& h) { return h.model().droneWeight() == 1250; }},
        {"load 500", [](SimulatedHead& h) { return h.model().placedLoad() == 500; }},
        {"  throttle 0.6 ", [](SimulatedHead& h) { return h.model().throttle() == 0.6; }},
        {"throttle 7", [](SimulatedHead& h) { return h.model().throttle() == 1.0; }},
        {"relay on", [](SimulatedHead& h) { return h.model().relayOn(); }},
        {"silent on", [](SimulatedHead& h) { return h.silent(); }},
        {"damage 3", [](SimulatedHead& h) { return h.framesStillToDamage() == 3; }},
        {"rate 12.5", [](SimulatedHead& h) { return h.frameRate() == 12.5; }},
        {"rate line", [](SimulatedHead& h) { return h.lineLimitBaud() == 115200; }},
        {"supply 4800", [](SimulatedHead& h) { return h.model().benchSupplyMillivolts() == 4800; }},
        {"profile 0:0,10:0.8 20:0.8",
         [](SimulatedHead& h) {
             // Profile points are time:throttle pairs separated by commas or spaces. At 5 s,
             // halfway between 0 and 10 s, the throttle is halfway from 0 to 0.8, which is 0.4.
             h.advance(5000);
             return std::abs(h.model().throttle() - 0.4) < 1e-9;
         }},
        {"profile 0:0,2:1 repeat",
         [](SimulatedHead& h) {
             // With repeat the two-second profile restarts, so 3 s lands 1 s into the second
             // cycle, halfway from 0 to 1.
             h.advance(3000);
             return std::abs(h.model().throttle() - 0.5) < 1e-9;
         }},
        {"event 3", [](SimulatedHead& h) { return h.takeOutput() == "[T0\t3\t0]\r\n"; }},
        {"message Hello world",
         [](SimulatedHead& h) { return h.takeOutput() == "[EHello world]\r\n"; }},
        {"identity", [](SimulatedHead& h) { return h.takeOutput().startsWith("[VSeriale: "); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh head per case keeps one command's effect from leaking into the next.
        HeadSettings settings;
        settings.framesPerSecond = 1;
        SimulatedHead head(settings);
        head.receive("[I4]");
        OperatorConsole console(head);
        EXPECT_EQ(console.execute(QString::fromLatin1(c.line)), QStringLiteral("ok"));
        EXPECT_TRUE(c.holds(head));
        EXPECT_FALSE(console.quitRequested());
    }
}

TEST(OperatorConsole, BadLinesAreRefusedAndChangeNothing) {
    SimulatedHead head;
    OperatorConsole console(head);
    for (const char* line :
         {"weight heavy", "relay maybe", "tilt 3", "fly", "profile 3-0.5", "rate 0", "silent"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(
            console.execute(QString::fromLatin1(line)).startsWith(QStringLiteral("error:")));
    }
    // After all the refusals the head still shows its defaults: no weight, relay off, not silent
    // and five frames per second.
    EXPECT_EQ(head.model().droneWeight(), 0.0);
    EXPECT_FALSE(head.model().relayOn());
    EXPECT_FALSE(head.silent());
    EXPECT_EQ(head.frameRate(), 5.0);
}

TEST(OperatorConsole, StatusShowsTheTrueValuesAndQuitIsNoted) {
    SimulatedHead head;
    OperatorConsole console(head);
    console.execute(QStringLiteral("weight 1000"));
    console.execute(QStringLiteral("relay on"));
    console.execute(QStringLiteral("throttle 0.5"));
    const QString status = console.execute(QStringLiteral("status"));
    EXPECT_TRUE(status.contains(QStringLiteral("relay=1"))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("thrust=800 g"))) << status.toStdString();
    head.advance(1000);
    // One second at the default five frames per second sends five M frames.
    EXPECT_EQ(console.execute(QStringLiteral("sent")), QStringLiteral("sent M=5 N=0 A=1"));
    EXPECT_EQ(console.execute(QStringLiteral("quit")), QStringLiteral("ok"));
    EXPECT_TRUE(console.quitRequested());
}

}  // namespace
}  // namespace velmora::sim
