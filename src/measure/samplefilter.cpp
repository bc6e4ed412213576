/*
 * Smooths each frame of readings from MISURE1 into MISURE, taking large steps at once.
 */
#include "samplefilter.h"

#include <cmath>

namespace velmora::measure {

void applySampleFilter(BenchState& b) {
    const double depth = b.FILTER == 0 || !b.filterSeeded ? 1.0 : double(b.FILTER);
    for (int i = 0; i <= 20; ++i) {
        const double step = std::fabs(b.MISURE[i] - b.MISURE1[i]);
        // Depth 4, old 10, new 14 inside the threshold: (3·10 + 14)/4 = 11.
        b.MISURE[i] = step <= b.SOGLIANOFILTRO ? ((depth - 1) * b.MISURE[i] + b.MISURE1[i]) / depth
                                               : b.MISURE1[i];
    }
    b.MISURE[21] = b.MISURE1[21];
    b.MISURE[22] = b.MISURE1[22];
    b.filterSeeded = true;
}

}  // namespace velmora::measure
