#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QTextStream>

#include "files/tablefile.h"
#include "runs/tableanalysis.h"

namespace velmora::cli {

// `velmora-cli analyse FILE.vmt [--density RO] [--tolerance G] [--language 0|1]`:
// reads a table file as the program does, runs the analysis and prints every
// figure of the analysis tab, the result grid, ENERGIA, CAPACITA, the result
// and the messages shown, as JSON.
int runAnalyseCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// The analysis as `analyse` prints it: every figure of the analysis tab, the
// result grid, ENERGIA, CAPACITA, the result (N) and the messages shown.
QJsonObject analysisJson(const runs::AnalysisFigures& analysis);

// Says on err why a table was not read, or what a table read in part lacks;
// whether it was read.
bool tableReadSaid(const files::TableRead& read, const QString& table, QTextStream& err);

// `velmora-cli csv FILE.vmt OUT.csv`: the CSV export of a table file.
int runCsvCommand(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace velmora::cli
