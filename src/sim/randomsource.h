#pragma once

#include <QtGlobal>

namespace velmora::sim {

// Seeded pseudo-random numbers for the sensor noise. The same seed gives the
// same sequence on every platform (splitmix64 and a Box-Muller transform).
class RandomSource {
  public:
    explicit RandomSource(quint64 seed = 1) : state_(seed) {}

    // Uniform in [0, 1).
    double uniform();
    // Normal distribution with mean 0 and the given standard deviation.
    double gaussian(double sigma);

  private:
    quint64 next();

    quint64 state_;
    bool haveSpare_ = false;
    double spare_ = 0.0;
};

}  // namespace velmora::sim
