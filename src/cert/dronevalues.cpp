/*
 * Derives the drone's values from the certificate's fields and grids. SetDrone first checks the
 * brand, rotor-axes diameter, propeller diameter and battery type, and stops with a notice naming
 * the empty ones. Otherwise it fills in the battery voltage and peak current, and sums the cable
 * and connector resistances while writing each row's value into its grid. It then sets the overall
 * diameter, the propellers' overlap on the head and the frame losses. Results go both to the
 * fields and to the bench state.
 */
#include "dronevalues.h"

#include <QCoreApplication>

#include "core/numberformat.h"
#include "link/conversions.h"
#include "measure/computations.h"

namespace velmora::cert {

namespace {
struct Translate {
    Q_DECLARE_TR_FUNCTIONS(velmora::cert::DroneValues)
};
const QString kOverlap = QStringLiteral("Sovrapp_eliche");
// Per cell. The nvbatt index is the cell count minus one, so index 2 (3S) gives 3 × 4.23 = 12.69,
// shown as "13".
constexpr double kVoltsPerCell = 4.23;
constexpr double kPi = 3.14;
// AttenuazioneTesta's answer when the propellers cannot stand where the data
// puts them.
constexpr long double kInconsistent = -10;
}  // namespace

int DroneValues::whole(const QString& text) const {
    // A text that is not a whole number is reported through the invalidNumber hook.
    return link::TXTTOINT(text, core::decimalSeparator(), hooks_.invalidNumber);
}

double DroneValues::real(const QString& text) const {
    return link::TXTTOFLOAT(text).value;
}

QStringList DroneValues::controls() {
    return {QStringLiteral("tvbattdrone"),   QStringLiteral("tspuntobattdrone"),
            QStringLiteral("rcab"),          QStringLiteral("rcab1"),
            QStringLiteral("tdiamax"),       kOverlap,
            QStringLiteral("TperditeFrame"), QStringLiteral("tperditaframe1")};
}

QList<DroneValues::MissingField> DroneValues::missing(const core::FieldStore& fields) {
    // The fields the values need, by their captions on the data-input tab.
    const std::pair<const char*, QString> needed[] = {
        {"tmarcadrone", Translate::tr("Brand")},
        {"tdiamin", Translate::tr("Rotor axes dia.")},
        {"tdiaeliche", Translate::tr("Propeller dia.")},
        {"tbatttype", Translate::tr("Batt.type")}};
    QList<MissingField> missing;
    for (const auto& [name, caption] : needed) {
        if (fields.text(QLatin1String(name)).isEmpty()) {
            missing.append({QLatin1String(name), caption});
        }
    }
    return missing;
}

void DroneValues::SetDrone() {
    core::FieldStore& f = fields_;
    // Hidden first, and shown again only when propellerOverlap finds a real overlap.
    f.setVisible(kOverlap, false);
    const QList<MissingField> missingFields = missing(f);
    if (!missingFields.isEmpty()) {
        QStringList missing;
        for (const MissingField& field : missingFields) {
            missing.append(field.caption);
        }
        hooks_.notice(Translate::tr("Data of the drone missing!"),
                      Translate::tr("Fill in on the Data input tab: %1")
                          .arg(missing.join(QStringLiteral(", "))),
                      3);
        return;
    }
    hooks_.AddLogbook(QStringLiteral("Calcolo parametri drone"));

    f.setText(QStringLiteral("tvbattdrone"),
              core::fixed((f.itemIndex(QStringLiteral("nvbatt")) + 1) * kVoltsPerCell, 0));
    // Capacity times C rating over 1000, taken in double so nothing is lost to integer division.
    // For example, 5000 and 25 give "125".
    f.setText(QStringLiteral("tspuntobattdrone"),
              core::fixed(double(whole(f.text(QStringLiteral("tcapbattdrone")))) *
                              whole(f.text(QStringLiteral("tbattc"))) / 1000,
                          0));
    b_.RESCAVI = cableResistance();
    f.setText(QStringLiteral("rcab"), core::fixed(b_.RESCAVI, 5));
    b_.RESCONN = connectorResistance();
    f.setText(QStringLiteral("rcab1"), core::fixed(b_.RESCONN, 5));

    const double rotorRadius = real(f.text(QStringLiteral("tdiamin"))) / 2;
    const double propellerRadius = real(f.text(QStringLiteral("tdiaeliche"))) / 2;
    // The sum of the two diameters: 50 and 10 give radii of 25 and 5, shown as "60.0".
    f.setText(QStringLiteral("tdiamax"), core::fixed((propellerRadius + rotorRadius) * 2, 1));
    propellerOverlap(propellerRadius, rotorRadius);

    // Frame thickness over radius × 3.14, shown ×100. For example, thickness 2 and radius 25 give
    // 0.02548, shown as "2.5". A zero radius gives 0.
    b_.PERDITEFRAME = propellerRadius > 0
                          ? whole(f.text(QStringLiteral("tframespess"))) / (propellerRadius * kPi)
                          : 0;
    const QString losses = core::fixed(double(b_.PERDITEFRAME) * 100, 1);
    f.setText(QStringLiteral("TperditeFrame"), losses);
    f.setText(QStringLiteral("tperditaframe1"), losses);
}

double DroneValues::cableResistance() {
    core::TextGrid& cables = grids_[QStringLiteral("PerditeDrone")];
    double sum = 0;
    // Rows 1 to 5; row 0 holds the headings. For example, length 500, section 2, count 2 and
    // resistivity 0.0175 give 0.0175 × 2 × 500 / 2000 = 0.00875. A zero section gives 0.
    for (int row = 1; row <= 5; ++row) {
        const double length = real(cables.cell(1, row));
        const double section = real(cables.cell(2, row));
        const double count = real(cables.cell(3, row));
        const double resistivity = real(cables.cell(4, row));
        const double r = section > 0 ? count * resistivity * length / (section * 1000) : 0;
        cables.setCell(5, row, core::fixed(r, 5));
        sum += r;
    }
    return sum;
}

double DroneValues::connectorResistance() {
    core::TextGrid& plugs = grids_[QStringLiteral("PerditeDrone1")];
    double sum = 0;
    for (int row = 1; row <= 5; ++row) {
        // Column 3 times column 4, for rows 1 to 5.
        const double r = real(plugs.cell(3, row)) * real(plugs.cell(4, row));
        plugs.setCell(5, row, core::fixed(r, 5));
        sum += r;
    }
    return sum;
}

void DroneValues::propellerOverlap(double propellerRadius, double rotorRadius) {
    core::FieldStore& f = fields_;
    // The head's radius is half the whole number in cell (2, 7) of ParamTesta.
    const double headRadius = whole(grids_[QStringLiteral("ParamTesta")].cell(2, 7)) / 2.0;
    const int propellers = whole(f.text(QStringLiteral("tneliche")));
    long double a =
        measure::AttenuazioneTesta(headRadius, propellerRadius, rotorRadius, propellers);
    // The -10 answer means inconsistent geometry, and any other negative means missing data.
    // Either way the value is reset to 0 so that nothing downstream uses a negative overlap.
    if (a < 0) {
        hooks_.notice(a == kInconsistent ? Translate::tr("Wrong geometric data of the drone!")
                                         : Translate::tr("Geometric data of the drone missing!"),
                      QString(), 3);
        a = 0;
    }
    if (a > 0) {
        hooks_.notice(Translate::tr("Overlapping propellers on the head"),
                      Translate::tr("calculations of the thrust reduction"), 3);
        f.setVisible(kOverlap, true);
    }
    b_.ATTTESTA = a;
    // Shows 100 − a × 100. For example, a = 0.15 gives "85.0", while no overlap shows "0".
    f.setText(kOverlap, a > 0 ? core::fixed(double(100 - a * 100), 1) : QStringLiteral("0"));
}

}  // namespace velmora::cert
