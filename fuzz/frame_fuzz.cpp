// Fuzzes the frame interpreter: any bytes from the serial line, cut into
// frames as the receive loop cuts them, go through the whole per-sample path.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdint>

#include "app/orchestrator.h"
#include "core/batchprompts.h"
#include "core/systemclock.h"
#include "link/frameparser.h"

namespace {

using namespace velmora;

struct Bench {
    Bench() : app(app::Services{clock, beeper, prompts, {}, {}, dir.path(), {}, false}) {
        app.FormCreate();
    }
    QTemporaryDir dir;
    core::SystemClock clock;
    core::SilentBeeper beeper;
    core::BatchPrompts prompts;
    app::Orchestrator app;
};

Bench& bench() {
    static int argc = 1;
    static char name[] = "frame_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static Bench instance;
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bench& b = bench();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Every "[" ... "]" candidate, as the receive loop hands them over.
    qsizetype start = -1;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '[') {
            start = i;
        } else if (bytes.at(i) == ']' && start >= 0) {
            b.app.Interpreta(bytes.mid(start, i - start + 1));
        }
    }
    // The parsers on the raw text too.
    const QString text = QString::fromLatin1(bytes);
    link::readAllMeasures(text);
    link::readMemory(text);
    link::readIdentity(text);
    link::readEvent(text);
    return 0;
}
