// The history's files written from the window: the grid saves, the CSV
// export and the table file, each on the worker from a copy of the cells.
#include <QDir>

#include "app/orchestrator.h"
#include "files/tablefile.h"

namespace velmora::app {

// Shows a progress notice, then runs write on the background worker. write only sees what the
// caller captured. The closure handed to Apply always runs then first, and it shows the error text
// only if write returned false.
void Orchestrator::writeInBackground(const QString& name, const QString& path,
                                     std::function<bool(QString* error)> write,
                                     std::function<void()> then) {
    waiting_.ShowProgress(50, name, QDir::toNativeSeparators(path), 1);
    background_.start(name, [this, write, then] {
        QString error;
        const bool written = write(&error);
        return core::BackgroundWork::Apply([this, written, error, then] {
            if (then) {
                then();
            }
            if (!written) {
                services_.prompts.message(error);
            }
        });
    });
}

void Orchestrator::saveGrid(const QString& grid, QChar separator) {
    // Nothing happens while the worker refuses new work, or when the save dialog is cancelled.
    if (background_.refuse()) {
        return;
    }
    const auto chosen = services_.prompts.saveFileName(tr("Save"), QString());
    if (!chosen) {
        return;
    }
    // The cells are copied before the worker starts, so grid edits made after the click do not
    // reach the file.
    const core::GridCells cells = grids_[grid].cells();
    writeInBackground(tr("Saving the table"), *chosen,
                      [cells, path = *chosen, separator](QString* error) {
                          return files::SalvaGrid(cells, path, separator, error);
                      });
}

void Orchestrator::SavetabClick() {
    // Gstorico is saved with commas and GStorico2 with semicolons.
    saveGrid(QStringLiteral("Gstorico"), QLatin1Char(','));
}

void Orchestrator::Button6Click() {
    saveGrid(QStringLiteral("GStorico2"), QLatin1Char(';'));
}

void Orchestrator::ExportCSVClick() {
    if (background_.refuse()) {
        return;
    }
    const auto chosen = services_.prompts.saveFileName(tr("Export CSV data"), QString());
    if (!chosen) {
        return;
    }
    const core::GridCells cells = grids_[QStringLiteral("Gstorico")].cells();
    writeInBackground(
        tr("Exporting the CSV data"), *chosen,
        [cells, path = *chosen](QString* error) { return files::exportCsv(cells, path, error); });
}

void Orchestrator::SaveTableClick() {
    if (background_.refuse()) {
        return;
    }
    const auto chosen =
        services_.prompts.saveFileName(tr("Save data table"), tr("Velmora table (*.vmt)"));
    if (!chosen) {
        return;
    }
    const core::GridCells cells = grids_[QStringLiteral("Gstorico")].cells();
    // The writer recounts the rows; the count comes back with the result.
    auto count = std::make_shared<quint16>(bench_.PUNTATORESTORICO);
    writeInBackground(
        tr("Saving the data table"), *chosen,
        [cells, count, path = *chosen](QString* error) {
            return files::SalvaTabellaDati(cells, *count, path, error);
        },
        [this, count] { bench_.PUNTATORESTORICO = *count; });
}

}  // namespace velmora::app
