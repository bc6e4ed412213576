#include "gridview.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

#include "ui/fieldbinder.h"

namespace velmora::ui {

QVariant GridView::ColourProxy::data(const QModelIndex& index, int role) const {
    if (role == Qt::ForegroundRole || role == Qt::BackgroundRole) {
        const int ownRole = role == Qt::ForegroundRole ? core::TextGrid::kTextColourRole
                                                       : core::TextGrid::kBackColourRole;
        const QVariant bgr = QIdentityProxyModel::data(index, ownRole);
        return bgr.isValid() ? QVariant(toColor(bgr.toUInt())) : QVariant();
    }
    return QIdentityProxyModel::data(index, role);
}

GridView::GridView(core::TextGrid& grid, QWidget* parent) : QTableView(parent), proxy_(this) {
    setObjectName(grid.objectName());
    proxy_.setSourceModel(&grid);
    setModel(&proxy_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the cells that changed are measured: the samples' cells change
    // often, the headings seldom.
    connect(&proxy_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                if (!shownWhole_) {
                    fitHeadings(from.row(), to.row(), from.column(), to.column());
                    return;
                }
                // The columns are shared out anew only when a cell outgrows
                // its own, so live values do not make them jump. This runs
                // for every sample: a cell well inside its column is passed
                // by on its text's advance, only one near its edge measured.
                for (int row = from.row(); row <= to.row(); ++row) {
                    for (int column = from.column(); column <= to.column(); ++column) {
                        if (nearItsEdge(column, row) &&
                            neededWidth(column, row) > columnWidth(column)) {
                            fitWhole();
                            return;
                        }
                    }
                }
            });
    connect(&proxy_, &QAbstractItemModel::rowsInserted, this, [this] {
        if (shownWhole_) {
            fitWhole();
        }
    });
    connect(&proxy_, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (shownWhole_) {
            fitWhole();
        }
    });
    connect(&proxy_, &QAbstractItemModel::modelReset, this, &GridView::fitAll);
    connect(&proxy_, &QAbstractItemModel::columnsInserted, this, &GridView::fitAll);
    fitAll();
}

int GridView::neededWidth(int column, int row) const {
    const QModelIndex index = proxy_.index(row, column);
    if (proxy_.data(index, Qt::DisplayRole).toString().isEmpty()) {
        return 0;
    }
    return sizeHintForIndex(index).width() + 2;
}

bool GridView::nearItsEdge(int column, int row) const {
    const QString text = proxy_.data(proxy_.index(row, column), Qt::DisplayRole).toString();
    if (text.isEmpty()) {
        return false;
    }
    // The item's margins as the style lays out a plain text cell, on both
    // sides, and the two pixels neededWidth adds.
    const int margins =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    return fontMetrics().horizontalAdvance(text) + margins + kEdgeSlack > columnWidth(column);
}

int GridView::neededWidth(int column) const {
    return widestNeeded(column, 0, qMin(proxy_.rowCount(), kMeasuredRows) - 1);
}

int GridView::widestNeeded(int column, int firstRow, int lastRow) const {
    // The cells of a column share the view's font and margins, so the text
    // that advances furthest needs the most room: only its cell is measured
    // as the view measures (a tenth of the cost for a long grid's rows).
    const QFontMetrics metrics = fontMetrics();
    int widestRow = -1;
    int widest = -1;
    for (int row = firstRow; row <= lastRow; ++row) {
        const QString text = proxy_.data(proxy_.index(row, column), Qt::DisplayRole).toString();
        if (text.isEmpty()) {
            continue;
        }
        const int advance = metrics.horizontalAdvance(text);
        if (advance > widest) {
            widest = advance;
            widestRow = row;
        }
    }
    return widestRow < 0 ? 0 : neededWidth(column, widestRow);
}

void GridView::setShownWhole(int rowHeight) {
    shownWhole_ = true;
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setMinimumSectionSize(rowHeight);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    // The columns are shared out here, to the last pixel.
    horizontalHeader()->setStretchLastSection(false);
    fitWhole();
}

void GridView::fitWhole() {
    const int rows = proxy_.rowCount();
    const int columns = proxy_.columnCount();
    setFixedHeight(rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth());
    if (rows == 0 || columns == 0) {
        return;
    }
    QList<int> needed;
    int others = 0;
    for (int column = 0; column < columns; ++column) {
        needed.append(qMax(neededWidth(column), horizontalHeader()->minimumSectionSize()));
        others += column > 0 ? needed.last() : 0;
    }
    const int inside = qMin(viewport()->width(), contentsRect().width());
    const int first =
        qMax(horizontalHeader()->minimumSectionSize(), qMin(needed.first(), inside - others));
    // What is left over goes to every column alike.
    const int spare = qMax(0, inside - first - others) / columns;
    int used = first + spare;
    setColumnWidth(0, used);
    for (int column = 1; column < columns - 1; ++column) {
        setColumnWidth(column, needed.at(column) + spare);
        used += needed.at(column) + spare;
    }
    if (columns > 1) {
        setColumnWidth(columns - 1, qMax(needed.last(), inside - used));
    }
}

int GridView::firstColumnLimit() const {
    const int others = qMax(0, proxy_.columnCount() - 1);
    // The viewport may not have followed a resize yet: the frame's inside
    // bounds it too.
    const int inside = qMin(viewport()->width(), contentsRect().width());
    return qMax(horizontalHeader()->defaultSectionSize(), inside - kFieldRoom * others);
}

void GridView::fitHeadings(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    if (firstColumn == 0 && proxy_.columnCount() > 1) {
        const int needed = widestNeeded(0, firstRow, lastRow);
        const int width = qMin(needed, firstColumnLimit());
        if (width > columnWidth(0)) {
            setColumnWidth(0, width);
        }
    }
    // The last column stretches to the view's edge.
    if (firstRow == 0) {
        for (int column = qMax(1, firstColumn);
             column <= lastColumn && column < proxy_.columnCount() - 1; ++column) {
            const int needed = neededWidth(column, 0);
            if (needed > columnWidth(column)) {
                setColumnWidth(column, needed);
            }
        }
    }
}

void GridView::fitAll() {
    if (shownWhole_) {
        fitWhole();
        return;
    }
    const int rows = proxy_.rowCount();
    const int columns = proxy_.columnCount();
    if (rows == 0 || columns == 0) {
        return;
    }
    if (rows <= kMeasuredRows) {
        fitHeadings(0, rows - 1, 0, columns - 1);
        return;
    }
    // A long grid (a test's history, up to 65,535 rows) would take a tenth of
    // a second to measure whole: its first rows and its last stand for it, as
    // its first column holds the samples' times, which grow down the grid.
    fitHeadings(0, kMeasuredRows - 1, 0, columns - 1);
    fitHeadings(rows - 1, rows - 1, 0, 0);
}

QString GridView::elidedText(const QModelIndex& index) const {
    const QString text = proxy_.data(index, Qt::DisplayRole).toString();
    if (text.isEmpty() || neededWidth(index.column(), index.row()) <= columnWidth(index.column())) {
        return QString();
    }
    return text;
}

bool GridView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString whole = index.isValid() ? elidedText(index) : QString();
        if (!whole.isEmpty() && proxy_.data(index, Qt::ToolTipRole).toString().isEmpty()) {
            QToolTip::showText(help->globalPos(), whole, viewport(), visualRect(index));
            return true;
        }
    }
    return QTableView::viewportEvent(event);
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (shownWhole_) {
        fitWhole();
        return;
    }
    if (columnWidth(0) > firstColumnLimit()) {
        setColumnWidth(0, firstColumnLimit());
    }
    fitAll();
}

void GridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitAll();
    }
}

}  // namespace velmora::ui
