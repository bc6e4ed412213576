#pragma once

#include <QStringList>
#include <QTextStream>

namespace velmora::cli {

// `velmora-cli certificate show FILE.vmr`: loads a certificate as "Leggi dati"
// does and prints its controls, grids, history row count and notices as JSON.
// `velmora-cli certificate save --from FILE.vmr --dir DIR --name NAME [--yes]
// [--language 0|1] [--url URL --user U --password-file F]`: loads FILE, then
// saves it into DIR under NAME, printing each notice of the save as a JSON
// line. With --url it first logs in to that server (the password from the file
// F, or standard input with "-") and, when connected, ends after the server
// has answered the save's uploads; without it the save stays offline.
int runCertificateCommand(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace velmora::cli
