#pragma once

#include <QString>

namespace velmora::app {
class Orchestrator;
}

namespace velmora::cli {

// `velmora-cli report FILE.vmr OUT.pdf [--language 0|1] [--charts]`: loads a
// certificate, analyses its history, writes the printed report as a PDF and
// prints {"pages": N}. The certifier and, without --language, the language
// come from the Velmora.ini of the data folder (--data-dir, anywhere among
// the arguments). Runs its own (windowless) GUI application, so it is called
// before any other application object exists.
int runReportCommand(int argc, char* argv[]);

// Loads the job of a certificate for the report as "Leggi dati" does (the
// summary, the table of the same base name, the drone's derived values).
// False with the reason when the summary or the table could not be read.
bool loadReportJob(app::Orchestrator& app, const QString& certificate, QString* error);

}  // namespace velmora::cli
