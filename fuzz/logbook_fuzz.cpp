// Fuzzes the logbook loader: any file text is loaded into the logbook memo,
// a line is added and the logbook saved back.
#include <cstdint>

#include "core/systemclock.h"
#include "core/textmemo.h"
#include "fuzzbench.h"
#include "runs/logbook.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApplication("logbook_fuzz");
    fuzz::Program& program = fuzz::program();
    const QString path = program.put(QStringLiteral("Velmora.log"), data, size);
    if (path.isEmpty()) {
        return 0;
    }
    core::TextMemo memo;
    core::SystemClock clock;
    runs::Logbook logbook(memo, clock);
    if (logbook.load(path)) {
        logbook.AddLogbook(QStringLiteral("Avvio programma"));
        logbook.save(path);
    }
    program.settle();
    return 0;
}
