#pragma once

#include <QByteArray>
#include <array>

namespace velmora::sim {

// The optional parts a head can carry, in the order of the flag characters of
// its memory frame.
enum class Equipment : int {
    Quorvix,
    AdcHx711,
    Bmp280,
    Gy801,
    Gy521,
    Dht22,
    Bme280,
    Bluetooth,
    FourthHx711,  // the lower strain gauge
    Librant,
    NewRelay,
    NoiseSensor,
};
inline constexpr int kEquipmentCount = 12;

// Who the head is: serial number, firmware, type letter (L 1K, S 4K, B 15K,
// R Librant) and what is fitted.
struct HeadIdentity {
    QByteArray serial = "VM4K-2417";
    char typeLetter = 'S';
    QByteArray firmwareVersion = "5.21";
    QByteArray firmwareDate = "2026-03-12";
    // Quorvix board, HX711 converter, GY521 accelerometer, BME280 climate
    // sensor, new relay and noise sensor; no lower strain gauge.
    std::array<bool, kEquipmentCount> fitted = {true, true,  false, false, true, false,
                                                true, false, false, false, true, true};

    bool has(Equipment part) const { return fitted[static_cast<int>(part)]; }
    void setFitted(Equipment part, bool on) { fitted[static_cast<int>(part)] = on; }
    // The 12 flag characters, "1" for a fitted part.
    QByteArray equipmentFlags() const {
        QByteArray flags;
        for (bool on : fitted)
            flags += on ? '1' : '0';
        return flags;
    }

    bool hasAccelerometer() const { return has(Equipment::Gy801) || has(Equipment::Gy521); }
    bool hasClimateSensor() const { return has(Equipment::Bmp280) || has(Equipment::Bme280); }
    bool hasHumiditySensor() const { return has(Equipment::Dht22) || has(Equipment::Bme280); }
    bool hasLowerGauge() const { return has(Equipment::FourthHx711); }
    bool hasNoiseSensor() const { return has(Equipment::NoiseSensor); }
};

}  // namespace velmora::sim
