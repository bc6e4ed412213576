#pragma once

#include <QStringList>
#include <QTextStream>
#include <optional>

namespace velmora::cli {

// `velmora-cli server login|send`: one request to the maker's server.
//   login --url URL --user U --password-file F
//       prints {"code": N, "connected": bool, "certificates": bool, "update": bool}
//   send --url URL --user U --password-file F --name SERVERNAME FILE
//       prints {"result": N}
// The password comes from a file or, with "-", from standard input; never
// from the command line. Exit 0 once the request ran, whatever the server
// said; 1 on bad arguments.
int runServerCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// The password of --password-file: the first line of the file (or of standard
// input for "-") without its line end; nothing, with the reason, when it
// cannot be read or is empty.
std::optional<QString> readPasswordFile(const QString& path, QString* problem);

}  // namespace velmora::cli
