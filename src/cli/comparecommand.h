#pragma once

#include <QJsonObject>

#include "compare/comparison.h"

namespace velmora::cli {

// `velmora-cli compare A.vmr B.vmr ... [--bins N] [--language 0|1]
// [--csv OUT.csv] [--pdf OUT.pdf]`: reads 1 to 8 certificates as "Leggi dati"
// does and prints one JSON object with each one's analysis (as `analyse`
// prints it, with the density and tolerance its summary recorded), its curves
// and the rows they left out, and the units (the first unit of every kind).
// A certificate that cannot be read is named on stderr with the reason and
// nothing is written (exit 1); bad arguments exit 2. Runs its own windowless
// GUI application (the PDF needs fonts), so it is called before any other
// application object exists.
int runCompareCommand(int argc, char* argv[]);

// The comparison as the command prints it.
QJsonObject comparisonJson(const compare::Comparison& comparison);

}  // namespace velmora::cli
