#pragma once

#include "measure/benchstate.h"

namespace velmora::measure {

// The computing steps that turn raw samples into the bench state. They work
// on numbers only; showing the results is the display pass's job.

// Pi as the bench's angle conversions take it.
inline constexpr double kPi = 3.14;
// 1.225^1.5: the index at standard air density 1.225 kg/m3.
inline constexpr double kStandardDensityFactor = 1.355826546797;

// Environment: head supply, pressure, temperature, humidity and air density.
void computeEnvironment(BenchState& b);

// Which sensors the head carries, as its equipment boxes say.
struct Fitted {
    bool accelerometer = false;  // GY801 or GY521
    bool lowerGauge = false;     // the lower strain gauge (F4en)
};

// Measurement step up to the index: noise, the electrical chain, status,
// inclination, calibrated forces, the force geometry and the index.
// recovery is the error-recovery factor (field tRecupero).
void computeMeasures(BenchState& b, const Fitted& fitted, double recovery);

// Force geometry of the three upper cells 120 degrees apart and the lower gauge.
void CalcolaFxyz(BenchState& b, double recovery);

// The weight on the head before the recovery factor, in grams: the forces of
// the upper cells less the lower gauge's, less the same sum at the zero
// ("Peso sulla testa"). The head's own weight drops out.
double rawHeadWeight(const BenchState& b);

// Where the two level indicators stand over the head picture, in pixels.
struct LevelPositions {
    int bollaLeft, bollaTop;    // inclination
    int bolla2Left, bolla2Top;  // horizontal force
};
LevelPositions levelPositions(const BenchState& b);

// The share of a propeller disc (radius r2, centre at distance d) not covered
// by the head disc (radius r1); negative results are error codes.
long double AttenuazioneTesta(long double r1, long double r2, long double d, qint32 n);

// One second of a running test: energy and charge.
void oneSecondStep(BenchState& b);

}  // namespace velmora::measure
