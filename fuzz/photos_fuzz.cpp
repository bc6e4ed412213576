// Fuzzes the photo list's file names: any text, one name a line as a summary
// lists them, goes into the list; each name is turned into its file in the
// certificates folder (or refused), checked as an upload checks it, and the
// first one shown as start-up shows it.
#include <cstdint>

#include "cert/certnames.h"
#include "fuzzbench.h"
#include "server/serverprotocol.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApplication("photos_fuzz");
    fuzz::Program& program = fuzz::program();
    cert::PhotoList& photos = program.app().certificates().photos();
    core::TextGrid& list = program.app().grids()[QStringLiteral("ListaFoto")];
    const QStringList names =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size))
            .split(QLatin1Char('\n'));
    for (int row = 0; row < cert::PhotoList::kRows; ++row) {
        const QString name = names.value(row);
        list.setCell(0, row, name);
        cert::plainNameProblem(name);
        const QString path = photos.pathOf(name);
        if (!path.isEmpty()) {
            server::uploadProblem(QStringLiteral("CAeroLab12345678"), path);
        }
    }
    photos.showFirst();
    photos.followList();
    list.clearCells(0, list.columns() - 1, 0, list.rows() - 1);
    photos.clearPreview();
    program.settle();
    return 0;
}
