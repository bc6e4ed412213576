/*
 * Keeps the window's look in the bench state and the shared fields. A colour item runs
 * chooseColour, which asks the chooser, stores the answer in the matching bench colour through
 * slot, and reapplies the whole scheme. coloremisure then writes each colour's code into its code
 * field, paints the first rows of the live grid and emits schemeChanged for the window to repaint.
 * The layout is MODOVISTA taken modulo 3; VistaRidottaClick advances it and emits layoutChanged.
 * The hints and flight-test items keep their state only as check marks in the field store.
 */
#include "appearance.h"

namespace velmora::app {

namespace {
const QString kHints = QStringLiteral("MenuItem34");
const QString kFlightTestItem = QStringLiteral("ShowFlightTest");
const QString kFlightTestTab = QStringLiteral("TabSheet8");
// Rows of the live measures grid that take the scheme's cell colours.
constexpr int kLiveRows = 27;
}  // namespace

// Starts with hints ticked and the flight-test item unticked.
Appearance::Appearance(AppContext& ctx, QObject* parent) : QObject(parent), ctx_(ctx) {
    ctx_.fields.setChecked(kHints, true);
    ctx_.fields.setChecked(kFlightTestItem, false);
}

QString Appearance::colourCode(quint32 colour) {
    // Width 8, base 16, zero fill, then upper case: 0x00FF8000 gives "$00FF8000" and 0xABC gives
    // "$00000ABC".
    return QStringLiteral("$%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

QString Appearance::codeField(Colour which) {
    // Indexed by the Colour value, so the names follow the enum's order; menuItem relies on the
    // same order.
    static const QString names[] = {
        QStringLiteral("tcoloretesto"), QStringLiteral("tcolorecampied"),
        QStringLiteral("tcolorecampine"), QStringLiteral("tcoloredescrizioni"),
        QStringLiteral("tcoloresfondo")};
    return names[which];
}

QString Appearance::menuItem(Colour which) {
    static const QString names[] = {QStringLiteral("MenuItem35"), QStringLiteral("MenuItem36"),
                                    QStringLiteral("MenuItem37"), QStringLiteral("MenuItem38"),
                                    QStringLiteral("MenuItem39")};
    return names[which];
}

QString Appearance::dialogTitle(Colour which) {
    // Background and any unlisted value fall through to the background title; slot does the same
    // with the background colour.
    switch (which) {
        case TextColour:
            return tr("Text colours");
        case EditableFields:
            return tr("Editable fields colour");
        case ReadOnlyFields:
            return tr("Non-editable fields colour");
        case Descriptions:
            return tr("Descriptions colour");
        case Background:
            break;
    }
    return tr("Background colour");
}

quint32& Appearance::slot(Colour which) {
    measure::BenchState& b = ctx_.bench;
    switch (which) {
        case TextColour:
            return b.COLORETESTO;
        case EditableFields:
            return b.COLORECAMPIE;
        case ReadOnlyFields:
            return b.COLORECAMPINE;
        case Descriptions:
            return b.COLOREDESCRIZIONI;
        case Background:
            break;
    }
    return b.COLORESFONDO;
}

quint32 Appearance::colour(Colour which) const {
    return const_cast<Appearance*>(this)->slot(which);
}

void Appearance::coloremisure(quint32 c, quint32 t, quint32 c1, quint32 c2, quint32 c3) {
    // The arguments come as C, T, C1, C2, C3, not in the enum's order; pairing each with its
    // colour puts its code in the right field.
    const std::pair<Colour, quint32> codes[] = {{ReadOnlyFields, c},
                                                {TextColour, t},
                                                {EditableFields, c3},
                                                {Background, c2},
                                                {Descriptions, c1}};
    for (const auto& [which, value] : codes) {
        ctx_.fields.setText(codeField(which), colourCode(value));
    }
    // The live grid: the text colour on alternating window and form rows.
    core::TextGrid& live = ctx_.grids[QStringLiteral("DBMEASURES")];
    // At most 27 rows, fewer when the grid is shorter, so a small grid is not written past its
    // end.
    const int rows = qMin(kLiveRows, live.rows());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column <= 3; ++column) {
            live.setCellColours(column, row, t, measure::colours::liveRowBackground(row));
        }
    }
    emit schemeChanged();
}

void Appearance::applyScheme() {
    const measure::BenchState& b = ctx_.bench;
    coloremisure(b.COLORECAMPINE, b.COLORETESTO, b.COLOREDESCRIZIONI, b.COLORESFONDO,
                 b.COLORECAMPIE);
}

void Appearance::chooseColour(Colour which) {
    if (!chooser_) {
        return;
    }
    const std::optional<quint32> chosen = chooser_(dialogColour_, dialogTitle(which));
    if (!chosen) {
        return;
    }
    // Only the low 24 bits are kept. A chooser answer of 0xFF123456 is stored as 0x00123456, both
    // in the bench state and as the dialog's next starting colour.
    dialogColour_ = *chosen & 0x00FFFFFF;
    slot(which) = dialogColour_;
    applyScheme();
}

void Appearance::MenuItem34Click() {
    ctx_.fields.setChecked(kHints, !hintsShown());
}

bool Appearance::hintsShown() const {
    return ctx_.fields.checked(kHints);
}

Appearance::LayoutParts Appearance::parts(Layout layout) {
    switch (layout) {
        case Reduced:
            // Reduced keeps the pages and the compact load bar, and measures only keeps the head
            // side and the bars. Full and any other value show pages, head side and bars.
            return {true, false, false, true};
        case MeasuresOnly:
            return {false, true, true, false};
        case Full:
            break;
    }
    return {true, true, true, false};
}

void Appearance::VistaRidottaClick() {
    measure::BenchState& b = ctx_.bench;
    // Advances 0 to 1 to 2 to 0; a stored value above 2 also lands in range, 5 becoming 0.
    b.MODOVISTA = quint8((b.MODOVISTA + 1) % 3);
    // The alarm panels go with the head picture; where it shows, the next
    // sample decides whether they stand.
    if (!parts(layout()).headSide) {
        ctx_.fields.setVisible(QStringLiteral("showerr"), false);
        ctx_.fields.setVisible(QStringLiteral("showerr1"), false);
    }
    emit layoutChanged(layout());
}

void Appearance::ShowFlightTestClick() {
    const bool shown = !ctx_.fields.checked(kFlightTestItem);
    ctx_.fields.setChecked(kFlightTestItem, shown);
    ctx_.fields.setVisible(kFlightTestTab, shown);
}

}  // namespace velmora::app
