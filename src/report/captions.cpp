/*
 * Fills a Captions with the certificate's texts from the installed translation catalogue, under
 * the context Report. The lookups happen when current() is called, so a change of language shows
 * in the next Captions made, not in ones already held.
 */
#include "captions.h"

#include <QCoreApplication>

namespace velmora::report {

namespace {
// The translation context of the printed certificate.
struct Report {
    // This gives the struct a static tr() with Report as its translation context, and the struct
    // has no other use.
    Q_DECLARE_TR_FUNCTIONS(Report)
};
}  // namespace

Captions Captions::current() {
    Captions c;
    c.title = Report::tr("Test certificate through Velmora");
    c.certifier = Report::tr("Certificator data");
    c.operatorCaption = Report::tr("Operator");
    c.customer = Report::tr("Customer data");
    c.drone = Report::tr("Drone's data");
    c.brand = Report::tr("Brand");
    c.model = Report::tr("Model");
    c.droneWeight = Report::tr("Drone weight");
    c.dateAndTime = Report::tr("Time and hour");
    c.testTime = Report::tr("Test time");
    c.environment = Report::tr("Environment condictions");
    // The source texts are the catalogue's lookup keys, trailing spaces included. Editing one
    // loses its translation until the catalogue holds it under the new text.
    c.temperature = Report::tr("Temperature ");
    c.pressure = Report::tr("Pressure");
    c.humidity = Report::tr("Umidity");
    c.airDensity = Report::tr("Air density ");
    c.densityVariation = Report::tr("Std air density variation");
    c.generalConditions = Report::tr("General test condiction");
    c.samples = Report::tr("Samples number");
    c.hoveringSamples = Report::tr("Hovering samples number");
    c.hoveringTolerance = Report::tr("Hovering tollerance");
    c.electrical = Report::tr("Electrical measures");
    c.usedEnergy = Report::tr("Used energy");
    c.usedCapacity = Report::tr("Used capacity");
    c.meanPower = Report::tr("Medium power");
    c.meanVoltage = Report::tr("Medium voltage");
    c.meanCurrent = Report::tr("Medium current");
    c.results = Report::tr("Test result");
    c.standardIndex = Report::tr("Standard Velmora index");
    c.indexError = Report::tr("VMIs error");
    c.thrustToWeight = Report::tr("Ratio thrust/weigth");
    c.maxThrust = Report::tr("Max thrust");
    c.maxPayload = Report::tr("Max payload");
    c.signature = Report::tr("Operator sign");
    c.measurementsTable = Report::tr("Measurements table");
    // %1 and %2 stay in the text, for the page number and the page count.
    c.pageNumber = Report::tr("Page %1 of %2");
    // There are twelve titles, in the order of kColumnX. Sec and VMI print as they stand in every
    // language.
    c.columnTitles = {QStringLiteral("Sec"),    Report::tr("Noise"),      Report::tr("Strength Z"),
                      Report::tr("Strength X"), Report::tr("Strength Y"), Report::tr("Voltage"),
                      Report::tr("Current"),    Report::tr("Power"),      Report::tr("Spec.Power"),
                      QStringLiteral("VMI"),    Report::tr("Losses"),     Report::tr("Reason")};
    return c;
}

}  // namespace velmora::report
