// Fuzzes the receiving half of the link: any bytes from the serial line,
// offered in pieces of a size the input chooses, drained by the program's own
// receive loop, which cuts the frames and hands them to the interpreter.
#include <cstdint>

#include "fuzzbench.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    fuzz::ensureApplication("receive_fuzz");
    fuzz::Program& program = fuzz::program();
    // The first byte sets the piece: from single bytes to more than the
    // loop's budget, which it must take as an overrun.
    fuzz::feed().piece = 1 + qsizetype(data[0]) * 20;
    fuzz::feed().bytes = QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    app::Orchestrator& app = program.app();
    app.serial().OpenPort(QStringLiteral("memory"));
    const qsizetype ticks = fuzz::feed().bytes.size() / fuzz::feed().piece + 3;
    for (qsizetype tick = 0; tick < ticks && app.serial().HCOM() != nullptr; ++tick) {
        app.receiveLoop().Timer2Timer();
    }
    app.serial().OpenPort(QStringLiteral("COM0"));
    program.settle();
    return 0;
}
