#pragma once

#include "measure/benchstate.h"

namespace velmora::measure {

// The sample filter of an all-measures frame: slots 0 to 20 move from MISURE1
// into MISURE by an exponential average of depth FILTER, except that a step
// larger than SOGLIANOFILTRO is taken at once; slots 21 and 22 are copied.
// While the filter is not seeded (filterSeeded false) the frame is taken as it
// is and seeds it.
void applySampleFilter(BenchState& b);

}  // namespace velmora::measure
