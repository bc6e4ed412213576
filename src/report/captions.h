#pragma once

#include <QString>
#include <QStringList>

namespace velmora::report {

// The captions of the printed certificate in the current language.
struct Captions {
    QString title;             // the certificate's title, on every page
    QString certifier;         // "Certificator data"
    QString operatorCaption;   // "Operator"
    QString customer;          // "Customer data"
    QString drone;             // "Drone's data"
    QString brand;             // "Brand"
    QString model;             // "Model"
    QString droneWeight;       // "Drone weight"
    QString dateAndTime;       // "Time and hour"
    QString testTime;          // "Test time"
    QString environment;       // "Environment condictions"
    QString temperature;       // "Temperature "
    QString pressure;          // "Pressure"
    QString humidity;          // "Umidity"
    QString airDensity;        // "Air density "
    QString densityVariation;  // "Std air density variation"
    QString generalConditions;
    QString samples;
    QString hoveringSamples;
    QString hoveringTolerance;
    QString electrical;
    QString usedEnergy;
    QString usedCapacity;
    QString meanPower;
    QString meanVoltage;
    QString meanCurrent;
    QString results;
    QString standardIndex;
    QString indexError;
    QString thrustToWeight;
    QString maxThrust;
    QString maxPayload;
    QString signature;
    QString measurementsTable;
    QString pageNumber;        // "Page %1 of %2"
    QStringList columnTitles;  // the twelve columns of the history table

    // The captions as the installed language catalogue gives them.
    static Captions current();
};

// The x position of each history column on the table pages (1/600 inch).
inline constexpr int kColumnX[12] = {200,  600,  900,  1200, 1500, 1900,
                                     2300, 2700, 3100, 3500, 3900, 4200};

}  // namespace velmora::report
