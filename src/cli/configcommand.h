#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QTextStream>

#include "app/orchestrator.h"

namespace velmora::cli {

// `velmora-cli config FILE [--write OUT]`: reads a configuration as the
// program does at start, prints the settings it applied as JSON, and with
// --write saves them back as the program does at exit.
int runConfigCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// The settings the program works with after a configuration was applied.
QJsonObject appliedSettings(app::Orchestrator& app);

}  // namespace velmora::cli
