#pragma once

#include <QString>

#include "core/textgrid.h"

namespace velmora::bench {

// The history table at its largest (65,535 rows, the 16-bit row counter),
// filled with plausible texts: a sample every 0.2 s of a hovering drone.
inline constexpr int kLongHistoryRows = 65535;

// The cells of such a history below the given heading row.
inline core::GridCells longHistoryCells(const core::GridCells& heading) {
    core::GridCells cells = heading;
    cells.setRows(kLongHistoryRows);
    for (int r = 1; r < kLongHistoryRows; ++r) {
        const QString values[12] = {QString::number(r * 0.2, 'f', 2),
                                    QStringLiteral("55"),
                                    QString::number(-(r % 40)),
                                    QStringLiteral("3"),
                                    QStringLiteral("-2"),
                                    QString::number(12.0 - r * 0.00005, 'f', 1),
                                    QStringLiteral("18.5"),
                                    QStringLiteral("222.0"),
                                    QStringLiteral("186"),
                                    QString::number(40 + r % 7, 'f', 2),
                                    QStringLiteral("0"),
                                    QStringLiteral("DTempo")};
        for (int c = 0; c < 12; ++c) {
            cells.setCell(c, r, values[c]);
        }
    }
    return cells;
}

inline void fillLongHistory(core::TextGrid& history) {
    history.replaceCells(longHistoryCells(history.cells()));
}

}  // namespace velmora::bench
