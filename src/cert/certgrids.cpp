/*
 * Builds the certificate grids and writes their headings. addCertificateGrids creates four grids,
 * fills the battery choice list and selects its third item, hides Sovrapp_eliche, then applies the
 * headings. applyCertificateHeadings can run again, as after a language switch: it rewrites only
 * the heading row and first column, and fills the resistivity only into empty cells, so entered
 * data stays.
 */
#include "certgrids.h"

#include <QCoreApplication>

#include "core/numberformat.h"

namespace velmora::cert {

namespace {
// Gives tr() the CertificateGrids context, so these free functions share that class's
// translations.
struct Translate {
    Q_DECLARE_TR_FUNCTIONS(velmora::cert::CertificateGrids)
};
const QString kCopperResistivity = QStringLiteral("0.0168");

// Writes from column 0 as far as the list goes; cells past its end are left as they are.
void setRow(core::TextGrid& grid, int row, const QStringList& texts) {
    for (int column = 0; column < texts.size(); ++column) {
        grid.setCell(column, row, texts.at(column));
    }
}
void setColumn(core::TextGrid& grid, int column, int firstRow, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i) {
        grid.setCell(column, firstRow + i, texts.at(i));
    }
}
}  // namespace

QStringList batteryItems() {
    QStringList items;
    for (int cells = 1; cells <= 6; ++cells) {
        // Example: cells=3 gives "3S  11.1V", the item that index 2 selects.
        items.append(QStringLiteral("%1S  %2V").arg(cells).arg(cells * 3.7, 0, 'f', 1));
    }
    return items;
}

void addCertificateGrids(core::Grids& grids, core::FieldStore& fields) {
    grids.add(QStringLiteral("BomDrone"), 4, 16).setEditable(true);
    grids.add(QStringLiteral("PerditeDrone"), 6, 6).setEditable(true);
    grids.add(QStringLiteral("PerditeDrone1"), 6, 6).setEditable(true);
    grids.add(QStringLiteral("ListaFoto"), 2, 10);
    fields.setItems(QStringLiteral("nvbatt"), batteryItems());
    fields.setItemIndex(QStringLiteral("nvbatt"), 2);
    fields.setVisible(QStringLiteral("Sovrapp_eliche"), false);
    applyCertificateHeadings(grids);
}

void applyCertificateHeadings(core::Grids& grids) {
    core::TextGrid& bom = grids[QStringLiteral("BomDrone")];
    setRow(bom, 0,
           {Translate::tr("Components"), Translate::tr("Brand"), Translate::tr("Model"),
            Translate::tr("Release")});
    // One order in every language, so a row keeps its meaning across a switch.
    setColumn(
        bom, 0, 1,
        {Translate::tr("Battery", "components row 1"), Translate::tr("Motor", "components row 2"),
         Translate::tr("Propeller", "components row 3"), Translate::tr("ESC", "components row 4"),
         Translate::tr("Imu", "components row 5"), Translate::tr("Frame", "components row 6"),
         Translate::tr("GSM", "components row 7"), Translate::tr("Receiver", "components row 8"),
         Translate::tr("TX radio", "components row 9")});

    core::TextGrid& cables = grids[QStringLiteral("PerditeDrone")];
    setRow(cables, 0,
           {Translate::tr("Cables"), Translate::tr("Length"), Translate::tr("Width"),
            Translate::tr("Qty"), QStringLiteral("rho"), Translate::tr("R [ohm]")});
    setColumn(cables, 0, 1, {Translate::tr("Motor cable"), Translate::tr("Battery cable")});
    // Only empty rho cells get the default, so a value the operator entered survives a
    // retranslation.
    for (int row = 1; row <= 5; ++row) {
        if (cables.cell(4, row).isEmpty()) {
            cables.setCell(4, row, kCopperResistivity);
        }
    }

    core::TextGrid& plugs = grids[QStringLiteral("PerditeDrone1")];
    setRow(plugs, 0,
           {Translate::tr("Plugs"), Translate::tr("Model"), QStringLiteral("Dia"),
            Translate::tr("Qty"), QStringLiteral("R[ohm]"), QStringLiteral("Rt[ohm]")});
    setColumn(plugs, 0, 1, {Translate::tr("Motor plugs"), Translate::tr("Battery plugs")});
}

}  // namespace velmora::cert
