// Fuzzes the frame interpreter: any bytes from the serial line, cut into
// frames as the receive loop cuts them, go through the whole per-sample path.
#include <cstdint>

#include "fuzzbench.h"
#include "link/frameparser.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApplication("frame_fuzz");
    fuzz::Program& program = fuzz::program();
    app::Orchestrator& app = program.app();
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    // Every "[" ... "]" candidate, as the receive loop hands them over.
    qsizetype start = -1;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '[') {
            start = i;
        } else if (bytes.at(i) == ']' && start >= 0) {
            app.Interpreta(bytes.mid(start, i - start + 1));
        }
    }
    // The parsers on the raw text too.
    const QString text = QString::fromLatin1(bytes);
    link::readAllMeasures(text);
    link::readMemory(text);
    link::readIdentity(text);
    link::readEvent(text);
    program.settle();
    return 0;
}
