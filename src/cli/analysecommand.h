#pragma once

#include <QStringList>
#include <QTextStream>

namespace velmora::cli {

// `velmora-cli analyse FILE.vmt [--density RO] [--tolerance G] [--language 0|1]`:
// reads a table file as the program does, runs the analysis and prints every
// figure of the analysis tab, the result grid, ENERGIA, CAPACITA, the result
// and the messages shown, as JSON.
int runAnalyseCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// `velmora-cli csv FILE.vmt OUT.csv`: the CSV export of a table file.
int runCsvCommand(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace velmora::cli
