#pragma once

#include <QObject>
#include <functional>

#include "core/fieldstore.h"
#include "core/grids.h"
#include "core/interfaces.h"
#include "measure/benchstate.h"

namespace velmora::calib {

// Zeroing, tare and the drone's weight: the operations that set the offsets
// the computations subtract, the weight thrust is measured against, the peak
// payload, the error-recovery factor and the level command.
class Zeroing : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<bool()> TestConnesso;  // shows its own notice when false
        std::function<bool()> testRunning;
        std::function<void()> SetConfig;
        std::function<void()> TestaParametriMisure;
        std::function<void(const QString&)> Tx;
        std::function<void(const QString&, const QString&, int)> notice;
    };

    Zeroing(measure::BenchState& bench, core::FieldStore& fields, core::Grids& grids,
            core::Prompts& prompts, core::Beeper& beeper, Hooks hooks, QObject* parent = nullptr);

    // Zero the bench: the present readings become the offsets.
    void Azzeramento();
    // The "Zero" button of the bottom bar.
    void endtest2Click();
    // Misura > Azzera con peso: zero with the drone resting on the head.
    void AzzeraconpesoClick();
    // The "Peso drone" group: capture and clear; the payload's "Azzera".
    void BcatturapesoClick();
    void BazzerapesoClick();
    void Bazzerapeso1Click();
    // Misura > Imposta il peso drone.
    void MenuItem28Click();
    // The error-recovery box: show or hide it, and compute the factor.
    void SpeedButton5Click();
    void SpeedButton4Click();
    // Link > equilibra and "Eq. bolla": the head zeroes its level reference.
    void equilibrioClick();

  private:
    bool connected() const { return !hooks_.TestConnesso || hooks_.TestConnesso(); }
    void showDroneWeight();
    // The drone's weight as the weight prompts ask for it: whole grams.
    QString droneWeightInGrams() const;

    measure::BenchState& b_;
    core::FieldStore& fields_;
    core::Grids& grids_;
    core::Prompts& prompts_;
    core::Beeper& beeper_;
    Hooks hooks_;
};

}  // namespace velmora::calib
