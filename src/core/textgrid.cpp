/*
 * Table model over GridCells: each cell holds text plus optional text and background colours.
 * Every change that alters a value emits the matching model signal, so attached views refresh.
 * Replacing the whole grid, or removing rows from a large one, hands the discarded storage to a
 * worker thread to be freed. Cells that isTick marks show their text as a check box.
 */
#include "textgrid.h"

#include "backgroundwork.h"

namespace velmora::core {

namespace {

// Cells from this many on are freed on a worker; fewer cost less than
// handing them over.
constexpr qsizetype kFreedOnAWorker = 16 * 1024;

// A long grid's cells that are let go (replaced, or rows removed) are freed
// on a worker thread: a full history's texts take tens of milliseconds to
// free.
void letGo(GridCells cells) {
    // Example: 8 columns by 2048 rows is exactly 16384 cells and goes to a worker; with 2047 rows
    // the storage is freed here instead.
    if (qsizetype(cells.rows()) * cells.columns() < kFreedOnAWorker) {
        return;
    }
    // Assigning an empty grid inside the task releases the storage on the worker, not in the
    // caller.
    workerPool().start([cells = std::move(cells)]() mutable { cells = GridCells(); });
}

}  // namespace

bool GridCells::setCell(int column, int row, const QString& text) {
    // Returning false for a cell outside the grid or for unchanged text lets TextGrid skip the
    // dataChanged signal.
    if (!valid(column, row) || at(column, row).text == text) {
        return false;
    }
    at(column, row).text = text;
    return true;
}

TextGrid::TextGrid(int columns, int rows, QObject* parent)
    : QAbstractTableModel(parent), cells_(columns, rows) {}

bool TextGrid::replaceCells(GridCells cells) {
    // The column count stays fixed: a grid of another width is refused and no reset happens.
    if (cells.columns() != columns()) {
        return false;
    }
    beginResetModel();
    // After the swap, cells holds the old storage, which is released only once the reset has
    // finished.
    std::swap(cells_, cells);
    endResetModel();
    letGo(std::move(cells));
    return true;
}

void TextGrid::setRows(int rows) {
    const int old = this->rows();
    if (rows == old || rows < 0) {
        return;
    }
    if (rows > old) {
        beginInsertRows({}, old, rows - 1);
        cells_.setRows(rows);
        endInsertRows();
    } else {
        beginRemoveRows({}, rows, old - 1);
        if (qsizetype(old) * columns() < kFreedOnAWorker) {
            cells_.setRows(rows);
        } else {
            // The rows kept get storage of their own; the old goes whole.
            GridCells before;
            before.columns_ = cells_.columns_;
            // Example: with 5 columns and 3 rows kept, only the first 15 cells are copied.
            before.cells_ = cells_.cells_.mid(0, qsizetype(rows) * cells_.columns_);
            std::swap(cells_, before);
            letGo(std::move(before));
        }
        endRemoveRows();
    }
}

QString TextGrid::cell(int column, int row) const {
    return cells_.cell(column, row);
}

void TextGrid::setCell(int column, int row, const QString& text) {
    if (!cells_.setCell(column, row, text)) {
        return;
    }
    // Model indexes take the row first, so the arguments appear swapped here.
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void TextGrid::clearCells(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    // Both bounds are inclusive, and setCell skips any cell outside the grid.
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            setCell(c, r, QString());
        }
    }
}

quint32 TextGrid::textColour(int column, int row) const {
    return valid(column, row) ? cells_.at(column, row).textColour : kNoColour;
}

quint32 TextGrid::backColour(int column, int row) const {
    return valid(column, row) ? cells_.at(column, row).backColour : kNoColour;
}

void TextGrid::setCellColours(int column, int row, quint32 text, quint32 back) {
    if (!valid(column, row)) {
        return;
    }
    GridCells::Cell& c = cells_.at(column, row);
    if (c.textColour == text && c.backColour == back) {
        return;
    }
    c.textColour = text;
    c.backColour = back;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i, {kTextColourRole, kBackColourRole});
}

int TextGrid::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows();
}

int TextGrid::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns();
}

QVariant TextGrid::data(const QModelIndex& index, int role) const {
    if (!valid(index.column(), index.row())) {
        return {};
    }
    const GridCells::Cell& c = cells_.at(index.column(), index.row());
    if (isTick(index.column(), index.row())) {
        if (role == Qt::CheckStateRole) {
            // A tick cell reads as checked only for the exact text "1"; its text is never returned
            // for display, so the view draws just the box.
            return c.text == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
        }
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            return {};
        }
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return c.text;
        case kTextColourRole:
            return c.textColour == kNoColour ? QVariant() : QVariant(c.textColour);
        case kBackColourRole:
            return c.backColour == kNoColour ? QVariant() : QVariant(c.backColour);
        default:
            return {};
    }
}

bool TextGrid::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role == Qt::CheckStateRole && isTick(index.column(), index.row())) {
        // Unticking stores empty text rather than "0".
        const bool ticked = value.toInt() == Qt::Checked;
        setCell(index.column(), index.row(), ticked ? QStringLiteral("1") : QString());
        return true;
    }
    if (role != Qt::EditRole || !valid(index.column(), index.row())) {
        return false;
    }
    setCell(index.column(), index.row(), value.toString());
    return true;
}

Qt::ItemFlags TextGrid::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // A negative editableColumn_ makes every column but the first editable; otherwise only that
    // one column is.
    const bool column =
        editableColumn_ < 0 ? index.column() > 0 : index.column() == editableColumn_;
    if (isTick(index.column(), index.row())) {
        f |= Qt::ItemIsUserCheckable;
    } else if (editable_ && index.row() > 0 && column) {
        f |= Qt::ItemIsEditable;
    }
    return f;
}

}  // namespace velmora::core
