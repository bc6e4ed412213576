#pragma once

#include <QStringList>
#include <QTextStream>

#include "labserver/accounts.h"

namespace velmora::labserver {

// "velmora-server user add NAME --code N [--version V]", "user passwd NAME",
// "user remove NAME", "user list": the password, where one is needed, is
// the first line of `input` (standard input), never an argument. Returns the
// exit code; messages go to err.
int runUserCommand(Accounts& accounts, const QStringList& args, QTextStream& input,
                   QTextStream& out, QTextStream& err);

}  // namespace velmora::labserver
