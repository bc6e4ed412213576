/*
 * Builds the certificate as pages of drawing operations in 1/600 inch. build() lays out the first
 * page at once, converting the form's figures to the selected units, and keeps the captions, page
 * width, metrics and the history grid's cells. Table pages and extra pages are laid out only when
 * page() asks for one, so a long history is laid out a page at a time. Pages run in order: the
 * first page, then table pages of kRowsPerPage history rows, then the extra pages, each ending
 * with its page number.
 */
#include "reportdocument.h"

#include <array>

#include "core/datetext.h"
#include "core/language.h"
#include "core/numberformat.h"
#include "link/conversions.h"

namespace velmora::report {

using core::shownDate;
using core::shownTime;
using measure::Quantity;

namespace {

// This is the density the printed variation is a percentage of: a field of 1.176 prints as 96.00.
constexpr double kStandardDensity = 1.225;
// Where the rows of a table page begin and how far apart they stand.
constexpr int kFirstRowY = 1100;
// Row k of a table page stands at 1100 + 100·k.
constexpr int kRowStep = 100;
// Texts keep this far from the paper's right edge.
constexpr int kRightMargin = 200;
// Six spaces separate the figures that share a line.
const QString kGap = QStringLiteral("      ");
// The environment line holds five figures: narrower gaps keep it inside the
// margin in English too.
const QString kNarrowGap = QStringLiteral("    ");

// A figure the form keeps in one fixed unit, shown in the selected unit of
// its kind so it matches the unit symbol printed after it. Texts that are not
// numbers ("---", empty) and figures already in the selected unit print as
// they stand.
class Figures {
  public:
    // Figures holds references only, so it must live no longer than the fields and units it reads,
    // as it does within firstPage.
    Figures(const core::FieldStore& fields, const measure::Units& units)
        : fields_(fields), units_(units) {}

    QString text(const char* name) const { return fields_.text(QLatin1String(name)); }
    QString unit(Quantity q) const { return units_.symbol(q); }

    // A field kept in the kind's internal unit (the first of its group).
    QString internal(const char* name, Quantity q) const {
        const QString t = text(name);
        const link::FloatResult v = link::TXTTOFLOAT(t);
        // Empty or unparseable text, or the kind's first unit selected, prints the field
        // unchanged; otherwise Units::show converts the value.
        if (t.isEmpty() || v.error || units_.selected(q) == 0) {
            return t;
        }
        return units_.show(q, v.value);
    }
    // Energy in Wh and capacity in mAh, whose groups carry symbols only.
    QString energy(const char* name) const {
        // The field is in unit 0. With unit 1 selected, the value is multiplied by 1000 with no
        // decimals, so 2.5 prints as 2500.
        return scaled(name, Quantity::Energy, {1.0, 1000.0}, {0, 0}, 0);
    }
    QString capacity(const char* name) const {
        // The field is in unit 1. With unit 0 selected, the value is multiplied by 0.001 with
        // three decimals, so 2200 prints as 2.200.
        return scaled(name, Quantity::Capacity, {0.001, 1.0}, {3, 0}, 1);
    }

  private:
    QString scaled(const char* name, Quantity q, std::array<double, 2> factor,
                   std::array<int, 2> decimals, int fieldUnit) const {
        const QString t = text(name);
        const link::FloatResult v = link::TXTTOFLOAT(t);
        // The selection is clamped to 0 or 1 so that it indexes the two-entry arrays; any higher
        // selection is treated as 1.
        const int i = qBound(0, units_.selected(q), 1);
        if (t.isEmpty() || v.error || i == fieldUnit) {
            return t;
        }
        return core::fixed(v.value * factor[i], decimals[i]);
    }

    const core::FieldStore& fields_;
    const measure::Units& units_;
};

}  // namespace

// Only kind, position, size and text are set; the width limit and colour keep Operation's
// defaults.
Operation Operation::textAt(int x, int y, double size, const QString& text) {
    Operation o;
    o.kind = Text;
    o.at = {x, y};
    o.size = size;
    o.text = text;
    return o;
}

// Only kind and end points are set; the colour keeps Operation's default.
Operation Operation::line(int x1, int y1, int x2, int y2) {
    Operation o;
    o.kind = Line;
    o.at = {x1, y1};
    o.to = {x2, y2};
    return o;
}

// Every text sits at a fixed position. The certifier's block and the operator come first, then the
// customer at x 2400 beside the drone at x 200 between two full-width rules. The test date,
// environment, general conditions, electrical figures and results follow, then a signature line.
// fitToColumns runs once over the finished page.
Page firstPage(const Captions& c, const core::FieldStore& fields, const measure::Units& units,
               int pageWidth, const TextMetrics& metrics) {
    const Figures f(fields, units);
    const link::FloatResult density = link::TXTTOFLOAT(f.text("tdensita"));
    // The percentage is worked out from the raw field, whatever unit is selected for density.
    const QString densityPercent = core::fixed(density.value * 100.0 / kStandardDensity, 2);
    const QString index = f.unit(Quantity::Index);
    const QString force = f.unit(Quantity::Force);
    // The captions' language is the one installed; the test's date follows it.
    const int language = core::Language::active();
    Page p;
    auto text = [&p](int x, int y, int size, const QString& t) {
        p.append(Operation::textAt(x, y, size, t));
    };
    p.append(pageTitle(c.title, pageWidth, metrics));
    text(200, 600, 12, c.certifier + QLatin1Char(':'));
    text(250, 800, 10, f.text("tnomecertificatore"));
    text(250, 950, 10,
         f.text("Tindirizzocertificatore") + QStringLiteral("      CAP: ") +
             f.text("tcapcertificatore"));
    text(250, 1100, 10,
         QStringLiteral("Tel. ") + f.text("Ttelefonocertificatore") +
             QStringLiteral("      Mail ") + f.text("TMailCertificatore"));
    text(2000, 800, 10, c.operatorCaption + QStringLiteral(": ") + f.text("toperatore"));
    // The rules run from 200 units in from each edge of the paper.
    p.append(Operation::line(200, 1300, pageWidth - 200, 1300));
    text(2400, 1350, 12, c.customer + QLatin1Char(':'));
    text(2450, 1550, 10, f.text("tnomcliente"));
    text(2450, 1700, 10,
         f.text("tindcliente") + QStringLiteral("     CAP: ") + f.text("tcapcliente"));
    text(2450, 1850, 10,
         QStringLiteral("Tel.   ") + f.text("ttelcliente") + QStringLiteral("       Mail   ") +
             f.text("tmailcliente"));
    text(200, 1350, 12, c.drone + QLatin1Char(':'));
    text(250, 1550, 10, c.brand + QStringLiteral(":    ") + f.text("tmarcadrone"));
    text(250, 1700, 10, c.model + QStringLiteral(":   ") + f.text("tmodellodrone"));
    text(250, 1850, 10,
         c.droneWeight + QStringLiteral(": ") + f.text("pdrone") + f.unit(Quantity::Weight));
    p.append(Operation::line(200, 2050, pageWidth - 200, 2050));
    // The test's duration is printed once, with the test conditions.
    text(250, 2300, 10,
         c.dateAndTime + QStringLiteral(": ") + shownDate(f.text("tmisdata"), language) +
             QStringLiteral("   ") + shownTime(f.text("tmisora"), language));
    text(250, 2550, 10, c.environment + QStringLiteral(": "));
    text(250, 2750, 10,
         c.temperature + QStringLiteral(": ") + f.internal("taria", Quantity::Temperature) +
             f.unit(Quantity::Temperature) + kNarrowGap + c.pressure + QStringLiteral(": ") +
             f.internal("tpressione", Quantity::Pressure) + f.unit(Quantity::Pressure) +
             kNarrowGap + c.humidity + QStringLiteral(": ") + f.text("tumidita") +
             QStringLiteral(" %") + kNarrowGap + c.airDensity + QStringLiteral(": ") +
             f.internal("tdensita", Quantity::Density) + f.unit(Quantity::Density) + kNarrowGap +
             c.densityVariation + QStringLiteral(": ") + densityPercent + QLatin1Char('%'));
    text(250, 3000, 10, c.generalConditions + QStringLiteral(": "));
    text(250, 3200, 10,
         c.testTime + QStringLiteral(": ") + f.text("TDurataProva") + QStringLiteral("Sec") + kGap +
             c.samples + QStringLiteral(": ") + f.text("ncamp") + kGap + c.hoveringSamples +
             QStringLiteral(": ") + f.text("ncamphov") + kGap + c.hoveringTolerance +
             QStringLiteral(" : ") + f.internal("TollHovering", Quantity::Force) + force);
    text(250, 3450, 10, c.electrical + QStringLiteral(": "));
    text(250, 3650, 10,
         c.usedEnergy + QStringLiteral(": ") + f.energy("TEnergiaConsumata") +
             f.unit(Quantity::Energy) + kGap + c.usedCapacity + QStringLiteral(": ") +
             f.capacity("Tcapacita") + f.unit(Quantity::Capacity));
    text(250, 3850, 10,
         c.meanPower + QStringLiteral(": ") + f.internal("Tpotenzamedia", Quantity::Power) +
             f.unit(Quantity::Power) + kGap + c.meanVoltage + QStringLiteral(": ") +
             f.internal("Ttensionemedia", Quantity::Voltage) + f.unit(Quantity::Voltage) + kGap +
             c.meanCurrent + QStringLiteral(": ") +
             f.internal("Tcorrentemedia", Quantity::Current) + f.unit(Quantity::Current));
    text(250, 4100, 10, c.results + QLatin1Char(':'));
    text(250, 4300, 10,
         c.standardIndex + QStringLiteral(" (VMIs): ") + f.text("tivms") + index + kGap +
             c.indexError + QStringLiteral(": ") + f.text("Errivms1") + kGap +
             QStringLiteral("  IVMs min: ") + f.text("Tivmsmin") + index + kGap +
             QStringLiteral("  IVMs max: ") + f.text("Tivmsmax") + index);
    text(250, 4500, 10,
         c.thrustToWeight + QStringLiteral(": ") + f.text("PowerIndex1") + kGap + c.maxThrust +
             QStringLiteral(": ") + f.internal("spimax", Quantity::Force) + force + kGap +
             c.maxPayload + QStringLiteral(": ") + f.internal("paymax", Quantity::Force) + force);
    text(2800, 5200, 10, c.signature);
    p.append(Operation::line(2500, 5700, 4000, 5700));
    fitToColumns(p, pageWidth, metrics);
    return p;
}

// firstPage reads *metrics before the pointer is moved into the document, because after the move
// the argument is empty.
ReportDocument ReportDocument::build(const core::FieldStore& fields, const core::TextGrid& history,
                                     const measure::Units& units, int pageWidth,
                                     std::shared_ptr<const TextMetrics> metrics) {
    ReportDocument d;
    d.captions_ = Captions::current();
    d.firstPage_ = firstPage(d.captions_, fields, units, pageWidth, *metrics);
    d.pageWidth_ = pageWidth;
    d.metrics_ = std::move(metrics);
    d.history_ = history.cells();
    return d;
}

int ReportDocument::pageCount() const {
    // The count rounds up: R history rows at N per page need (R + N − 1) / N pages. No rows need
    // no table pages, leaving only the first page and the extra pages.
    const int tablePages = (historyRows() + kRowsPerPage - 1) / kRowsPerPage;
    return 1 + tablePages + int(extraPages_.size());
}

Page ReportDocument::page(int index) const {
    const int tablePages = (historyRows() + kRowsPerPage - 1) / kRowsPerPage;
    Page p;
    // The first page was laid out once in build() and is copied out here. Table pages and extra
    // pages are laid out afresh on each call.
    if (index == 0) {
        p = firstPage_;
    } else if (index <= tablePages) {
        p = tablePage(index - 1);
    } else if (index < pageCount()) {
        p.append(pageTitle(captions_.title, pageWidth_, *metrics_));
        p.append(extraPages_.value(index - 1 - tablePages));
        fitToColumns(p, pageWidth_, *metrics_);
    } else {
        // An index past the end gives an empty page with no page number.
        return p;
    }
    p.append(pageNumber(index));
    return p;
}

Operation ReportDocument::pageNumber(int index) const {
    constexpr int kNumberY = 6600;
    constexpr double kNumberPoints = 9;
    // This reads "Page n of m", with n counted from 1.
    Operation o = Operation::textAt(0, kNumberY, kNumberPoints,
                                    captions_.pageNumber.arg(index + 1).arg(pageCount()));
    // The limit is the paper's width less both margins. The text is centred by the width
    // fitOperation leaves in o.width: on a 4960 page, a 600-wide number starts at 2180.
    o.maxWidth = pageWidth_ - 2 * kRightMargin;
    fitOperation(o, *metrics_);
    o.at.setX((pageWidth_ - o.width) / 2);
    return o;
}

int ReportDocument::columnRoom(int column) const {
    constexpr int kColumnGap = 30;
    // The room runs up to the next column less a 30-unit gap, or to the right margin for the last
    // column. Column 0 gets 600 − 200 − 30 = 370; column 11 on a 4960 page gets 560.
    return column + 1 < kColumns ? kColumnX[column + 1] - kColumnX[column] - kColumnGap
                                 : pageWidth_ - kRightMargin - kColumnX[column];
}

Page ReportDocument::tablePage(int tablePageIndex) const {
    Page p;
    p.append(pageTitle(captions_.title, pageWidth_, *metrics_));
    Operation heading =
        Operation::textAt(200, 600, 12, captions_.measurementsTable + QLatin1Char(':'));
    // The heading may run as far as the right margin.
    heading.maxWidth = pageWidth_ - kRightMargin - heading.at.x();
    fitOperation(heading, *metrics_);
    p.append(heading);
    // A title or cell wider than its column is drawn smaller, or cut short,
    // rather than over its neighbour's.
    auto cell = [this, &p](int column, int y, const QString& text) {
        Operation o = Operation::textAt(kColumnX[column], y, 10, text);
        o.maxWidth = columnRoom(column);
        fitOperation(o, *metrics_);
        p.append(o);
    };
    for (int c = 0; c < kColumns; ++c) {
        // A missing title prints as an empty cell.
        cell(c, 900, captions_.columnTitles.value(c));
    }
    const int first = tablePageIndex * kRowsPerPage;
    // The last table page may hold fewer rows.
    const int last = qMin(historyRows(), first + kRowsPerPage);
    for (int r = first; r < last; ++r) {
        const int y = kFirstRowY + kRowStep * (r - first);
        for (int c = 0; c < kColumns; ++c) {
            // Data rows are taken from row 1 of the grid onward; the grid's row 0 is not printed.
            cell(c, y, history_.cell(c, r + 1));
        }
    }
    return p;
}

}  // namespace velmora::report
