/*
 * Generates the sensor noise from one 64-bit state. next() steps and mixes the state; uniform()
 * turns its top 53 bits into a double in [0, 1); gaussian() makes two normal values from each pair
 * of uniforms and keeps the second for the next call.
 */
#include "sim/randomsource.h"

#include <cmath>
#include <numbers>

namespace velmora::sim {

quint64 RandomSource::next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    quint64 z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double RandomSource::uniform() {
    // Shifting by 11 leaves 53 bits, and dividing by 2 to the 53rd keeps the result below 1.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double RandomSource::gaussian(double sigma) {
    if (haveSpare_) {
        haveSpare_ = false;
        return spare_ * sigma;
    }
    const double u1 = 1.0 - uniform();  // (0, 1]: the logarithm stays finite
    const double u2 = uniform();
    const double radius = std::sqrt(-2.0 * std::log(u1));
    const double angle = 2.0 * std::numbers::pi * u2;
    spare_ = radius * std::sin(angle);
    haveSpare_ = true;
    return radius * std::cos(angle) * sigma;
}

}  // namespace velmora::sim
