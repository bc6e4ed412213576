#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include "fieldstore.h"

namespace velmora::core {

// The cells of a grid as a value: copies share one storage until one of them
// changes (the reference count is atomic), so a copy of the whole history
// costs nothing and a worker thread may read it while the grid goes on.
class GridCells {
  public:
    GridCells() = default;
    GridCells(int columns, int rows) : columns_(columns), cells_(columns * rows) {}

    int columns() const { return columns_; }
    int rows() const { return static_cast<int>(cells_.size()) / qMax(1, columns_); }
    void setRows(int rows) { cells_.resize(qMax(0, rows) * columns_); }
    bool valid(int column, int row) const {
        return column >= 0 && column < columns_ && row >= 0 && row < rows();
    }
    QString cell(int column, int row) const {
        return valid(column, row) ? at(column, row).text : QString();
    }
    // False when the cell is outside the grid or already holds the text.
    bool setCell(int column, int row, const QString& text);

  private:
    friend class TextGrid;
    struct Cell {
        QString text;
        quint32 textColour = kNoColour;
        quint32 backColour = kNoColour;
    };
    Cell& at(int column, int row) { return cells_[row * columns_ + column]; }
    const Cell& at(int column, int row) const { return cells_[row * columns_ + column]; }

    int columns_ = 0;
    QList<Cell> cells_;
};

// A grid of text cells, addressed as (column, row) like the window's string
// grids; row 0 and column 0 usually hold headings. Cells may carry their own
// text and background colours (0x00BBGGRR).
class TextGrid : public QAbstractTableModel {
    Q_OBJECT
  public:
    // Roles carrying a cell's colours as 0x00BBGGRR numbers (absent: default).
    static constexpr int kTextColourRole = Qt::UserRole + 1;
    static constexpr int kBackColourRole = Qt::UserRole + 2;

    TextGrid(int columns, int rows, QObject* parent = nullptr);

    int columns() const { return cells_.columns(); }
    int rows() const { return cells_.rows(); }
    void setRows(int rows);

    // The cells as they stand now, in no time.
    const GridCells& cells() const { return cells_; }
    // Puts cells of the same column count in place of the grid's, in one
    // model reset; other cells are refused (false).
    bool replaceCells(GridCells cells);

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    void clearCells(int firstColumn, int lastColumn, int firstRow, int lastRow);

    quint32 textColour(int column, int row) const;
    quint32 backColour(int column, int row) const;
    void setCellColours(int column, int row, quint32 text, quint32 back);

    // The operator may edit the cells below the heading row, in every column
    // after the first or only in the one given.
    void setEditable(bool editable, int onlyColumn = -1) {
        editable_ = editable;
        editableColumn_ = onlyColumn;
    }

    // These cells of a column are ticks the operator sets and clears: "1"
    // when ticked, empty when not; they show a check box and no text.
    void setTickCells(int column, const QList<int>& rows) {
        tickColumn_ = column;
        tickRows_ = rows;
    }
    bool isTick(int column, int row) const {
        return column == tickColumn_ && tickRows_.contains(row);
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    bool valid(int column, int row) const { return cells_.valid(column, row); }

    GridCells cells_;
    bool editable_ = false;
    int editableColumn_ = -1;
    int tickColumn_ = -1;
    QList<int> tickRows_;
};

}  // namespace velmora::core
