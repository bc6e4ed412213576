#pragma once

#include <QStringList>
#include <QTextStream>

namespace velmora::cli {

// `velmora-cli certificate show FILE.vmr`: loads a certificate as "Leggi dati"
// does and prints its controls, grids, history row count and notices as JSON.
// `velmora-cli certificate save --from FILE.vmr --dir DIR --name NAME [--yes]
// [--language 0|1]`: loads FILE, then saves it offline into DIR under NAME,
// printing each notice of the save as a JSON line.
int runCertificateCommand(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace velmora::cli
