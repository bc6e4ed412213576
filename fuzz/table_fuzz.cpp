// Fuzzes the table file: any file text is read as the program reads a test's
// table, and a table it takes is analysed as velmora-cli analyse does.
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
    QString message;
    if (files::LeggiTabella(path, app.grids()[QStringLiteral("Gstorico")],
                            app.bench().PUNTATORESTORICO, &message)) {
        app.fields().setText(QStringLiteral("tdensita"), QStringLiteral("1,2"));
        app.fields().setText(QStringLiteral("TollHovering"), QStringLiteral("10"));
        app.analysis().DataAnalysis();
    }
    return 0;
}
