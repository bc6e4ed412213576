// Fuzzes the table file: any file text is read as the program reads a test's
// table, into the history (the analysis of what it takes is left to the
// tests: it would cost more than the reading).
#include <cstdint>

#include "files/tablefile.h"
#include "fuzzbench.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApplication("table_fuzz");
    fuzz::Program& program = fuzz::program();
    const QString path = program.put(QStringLiteral("table.vmt"), data, size);
    if (path.isEmpty()) {
        return 0;
    }
    app::Orchestrator& app = program.app();
    core::TextGrid& history = app.grids()[QStringLiteral("Gstorico")];
    QString message;
    files::LeggiTabella(path, history, app.bench().PUNTATORESTORICO, &message);
    history.setRows(1);
    program.settle();
    return 0;
}
