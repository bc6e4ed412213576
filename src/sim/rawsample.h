#pragma once

#include <array>

namespace velmora::sim {

// What the head's converters read at one moment, one value per slot of the
// all-measures frame, in frame order.
enum class Slot : int {
    Humidity,  // %
    Noise,     // noise sensor counts
    Strain4,   // lower strain gauge counts
    Strain1,   // load cell counts
    Strain2,
    Strain3,
    AccelX,  // accelerometer units
    AccelY,
    AccelZ,
    CompassX,
    CompassY,
    CompassZ,
    GyroX,
    GyroY,
    GyroZ,
    AirTemperature,  // degrees C
    AirPressure,     // mbar
    BenchVoltage,    // mV, the head's own supply
    BenchCurrent,    // mA
    DroneVoltage,    // voltage converter counts
    DroneCurrent,    // current converter counts
    Status,          // bit 0 relay on, bit 1 accelerometer error, bit 3 load cell error
    Clock,           // the head's clock: hundredths of a second, 16 bits
};
inline constexpr int kSlotCount = 23;

// Status bits of the head.
inline constexpr int kStatusRelayOn = 0x01;
inline constexpr int kStatusAccelerometerError = 0x02;
inline constexpr int kStatusLoadCellError = 0x08;

struct RawSample {
    std::array<double, kSlotCount> values{};

    double& operator[](Slot slot) { return values[static_cast<int>(slot)]; }
    double operator[](Slot slot) const { return values[static_cast<int>(slot)]; }

    // Decimals the head sends for a slot: the climate readings carry one,
    // the converter counts none.
    static int decimals(Slot slot) {
        return slot == Slot::Humidity || slot == Slot::AirTemperature || slot == Slot::AirPressure
                   ? 1
                   : 0;
    }
};

}  // namespace velmora::sim
