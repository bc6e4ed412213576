#pragma once

#include <QObject>
#include <functional>

#include "core/fieldstore.h"
#include "core/grids.h"
#include "core/interfaces.h"
#include "measure/benchstate.h"

namespace velmora::calib {

// The calibration groups of the "Calibrazione" tab: the four force channels
// and the current by two points, the voltage by one point through zero.
enum class Channel { Sensor1, Sensor2, Sensor3, Sensor4, Current, Voltage };

// Two-point calibration: acquisitions of the raw reading at two known loads
// give the slope m and the zero n0 of a channel's linear law; "Conferma"
// makes them current and puts them in the head's parameter table; "Salva"
// writes the table to the head.
class Calibration : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<void()> SetConfig;
        std::function<void()> ScriviTestaClick;
        std::function<void(const QString&)> AddLogbook;
    };

    Calibration(measure::BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                core::Prompts& prompts, Hooks hooks, QObject* parent = nullptr);

    // "Acquisizione 1": the live raw reading into the first acquisition field.
    void firstAcquisition(Channel channel);
    // "Acquisizione 2": the second acquisition, then the new coefficients.
    void secondAcquisition(Channel channel);
    // "Conferma": the new coefficients become the present ones.
    void confirm(Channel channel);
    // "Salva": the coefficients into the table and the table to the head.
    void SalvaCalibrazioneClick();
    // The arm weight shown in the three upper groups follows the first; runs
    // on every change of any of the three fields.
    void tpesobraccettoChange();
    // A click on a first acquisition field fills the lower gauge's from the raw grid.
    void acquisizione14Click();

    // The fields of one calibration group and where its coefficients live.
    struct Fields {
        const char* group;       // the group box
        const char* raw;         // live raw reading ("Acquisizione")
        const char* measured;    // live calibrated value ("Misura")
        const char* first;       // "Acquisizione 1" (none for the voltage)
        const char* second;      // "Acquisizione 2"
        const char* reference1;  // known load 1 (none for the voltage: 0)
        const char* reference2;  // known load 2
        const char* slope;       // present m
        const char* zero;        // present n0 (none for the voltage)
        const char* newSlope;
        const char* newZero;
        int zeroRow;  // parameter rows (0: none)
        int slopeRow;
        double slopeScale;  // the table keeps m x 1000, or x 100 for the current
        bool armWeight;     // the arm holding the weights counts
        const char* logLine;
    };
    static const Fields& fieldsOf(Channel channel);

  private:
    double number(const QString& field) const;

    measure::BenchState& b_;
    core::FieldStore& fields_;
    core::Grids& grids_;
    core::Prompts& prompts_;
    Hooks hooks_;
};

}  // namespace velmora::calib
