/*
 * Tracks the extremes, midpoint and spread of three readings from the bench state and writes them
 * into the field store. update() feeds each group through take(), which skips a frozen group,
 * folds the sample in, sets the error against the full scale typed in the group's fs box and
 * rewrites the group's boxes. An unusable full scale is announced once through the notice
 * callback, and again only after it becomes usable or the group is reset.
 */
#include "stability.h"

#include "core/numberformat.h"
#include "link/conversions.h"

namespace velmora::measure {

namespace {
struct GroupInfo {
    const char* prefix;
    const char* freezeBox;
    int decimals;
    // Full-scale field unit to sample unit (the scale's full scale is in kg).
    double fullScaleFactor;
};
// Indexed by Group; Scale's factor turns a full scale typed in kilograms into grams.
constexpr GroupInfo kGroups[3] = {
    {"tsf", "FreezeF", 0, 1000}, {"tsp", "FreezeP", 0, 1}, {"tsd", "FreezeD", 2, 1}};
constexpr int kErrorDecimals = 3;
const QString kUnknown = QStringLiteral("---");
}  // namespace

void FlickerGroup::add(double sample) {
    if (sample > maximum) {
        maximum = sample;
    }
    if (sample < minimum) {
        minimum = sample;
    }
    // The midpoint of the extremes, not an average: samples 2, 2, 8 give 5.
    mean = (minimum + maximum) * 0.5;
}

void FlickerGroup::setError(double fullScale) {
    errorKnown = fullScale > 0;
    // Min 4990, max 5010, full scale 5000 g: 20 × 100 / 5000 = 0.4 %.
    errorPercent = errorKnown ? (maximum - minimum) * 100 / fullScale : 0;
}

StabilityStatistics::StabilityStatistics(const BenchState& bench, core::FieldStore& fields,
                                         QObject* parent)
    : QObject(parent), b_(bench), fields_(fields) {
    const char* const startScales[3] = {"5", "3000", "100"};
    for (int g = Scale; g <= Index; ++g) {
        fields_.setText(fieldName(Group(g), "fs"), QLatin1String(startScales[g]));
    }
}

QString StabilityStatistics::fieldName(Group g, const char* suffix) {
    return QLatin1String(kGroups[g].prefix) + QLatin1String(suffix);
}

double StabilityStatistics::fullScale(Group g) const {
    bool notANumber = false;
    const qint32 whole = link::TXTTOINT(fields_.text(fieldName(g, "fs")), core::decimalSeparator(),
                                        [&notANumber](const QString&) { notANumber = true; });
    // Text that is not a whole number, or a value of 0 or less, gives 0; "5" for Scale gives 5000.
    return notANumber || whole <= 0 ? 0 : whole * kGroups[g].fullScaleFactor;
}

void StabilityStatistics::update() {
    take(Scale, b_.F1 + b_.F2 + b_.F3 - b_.F4);
    take(Power, b_.POTENZA);
    // The index divides by the power, so it is taken only above 1 W.
    if (b_.POTENZA > 1) {
        const double index = (b_.VPESO - b_.VFORZA) / b_.POTENZA;
        if (take(Index, index)) {
            lastIndex_ = index;
        }
    }
}

bool StabilityStatistics::take(Group g, double sample) {
    if (fields_.checked(QLatin1String(kGroups[g].freezeBox))) {
        return false;
    }
    FlickerGroup& group = groups_[g];
    group.add(sample);
    // A zero sample still moves the extremes but leaves the error as it was.
    if (sample != 0) {
        group.setError(fullScale(g));
        if (!group.errorKnown && !badScaleSaid_[g]) {
            badScaleSaid_[g] = true;
            if (notice_) {
                notice_(tr("Full scale is not a number above 0"),
                        tr("The error % shows --- until a full scale is entered"));
            }
        } else if (group.errorKnown) {
            badScaleSaid_[g] = false;
        }
    }
    show(g);
    return true;
}

void StabilityStatistics::show(Group g) {
    const FlickerGroup& group = groups_[g];
    const int decimals = kGroups[g].decimals;
    fields_.setText(fieldName(g, "min"), core::fixed(group.minimum, decimals));
    fields_.setText(fieldName(g, "max"), core::fixed(group.maximum, decimals));
    fields_.setText(fieldName(g, "medio"), core::fixed(group.mean, decimals));
    fields_.setText(fieldName(g, "gap"), core::fixed(group.maximum - group.minimum, decimals));
    fields_.setText(fieldName(g, "error"),
                    group.errorKnown ? core::fixed(group.errorPercent, kErrorDecimals) : kUnknown);
}

void StabilityStatistics::reset(Group g) {
    fields_.setChecked(QLatin1String(kGroups[g].freezeBox), false);
    groups_[g].reset();
    badScaleSaid_[g] = false;
}

void StabilityStatistics::sfzeroClick() {
    reset(Scale);
}

void StabilityStatistics::sfzero1Click() {
    reset(Power);
}

void StabilityStatistics::sdzeroClick() {
    // Scale and Power are reset but keep their shown text until their next sample; only Index's
    // boxes are blanked.
    sfzeroClick();
    sfzero1Click();
    reset(Index);
    for (const char* suffix : {"min", "max", "medio", "error", "gap"}) {
        fields_.setText(fieldName(Index, suffix), QString());
    }
}

}  // namespace velmora::measure
