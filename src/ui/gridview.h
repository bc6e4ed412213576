#pragma once

#include <QIdentityProxyModel>
#include <QTableView>

#include "core/textgrid.h"

namespace velmora::ui {

// Shows a text grid; its cell colours become the cells' pens and fills.
//
// Row 0 and column 0 hold the grid's headings. A column grows to fit its
// heading in row 0 and the first column grows to fit its widest cell, up to
// what leaves the other columns kFieldRoom pixels each; a first-column text
// wider than that is elided and shows whole as the cell's tooltip.
//
// A grid shown whole (setShownWhole) is as tall as its rows and has no scroll
// bars: its columns share the view's width by what their widest cells need,
// the first column giving way (elided, with its tooltip) when they need more.
class GridView : public QTableView {
    Q_OBJECT
  public:
    static constexpr int kFieldRoom = 64;
    // The rows measured when a long grid is fitted whole (its last row too).
    static constexpr int kMeasuredRows = 256;

    GridView(core::TextGrid& grid, QWidget* parent = nullptr);

    // The whole text of a cell that does not fit its column, else empty.
    QString elidedText(const QModelIndex& index) const;
    // The widest the first column may grow at the view's present width.
    int firstColumnLimit() const;
    // Rows of `rowHeight` pixels, all in sight, and columns that fit the cells.
    void setShownWhole(int rowHeight);

  protected:
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    class ColourProxy : public QIdentityProxyModel {
      public:
        using QIdentityProxyModel::QIdentityProxyModel;
        QVariant data(const QModelIndex& index, int role) const override;
    };
    void fitHeadings(int firstRow, int lastRow, int firstColumn, int lastColumn);
    void fitAll();
    // Shown whole: the height of every row, the columns shared out anew.
    void fitWhole();
    int neededWidth(int column, int row) const;
    // Whether a cell's text comes within kEdgeSlack pixels of its column's
    // edge, judged from its advance in the view's font (far cheaper than
    // measuring the cell as the view does).
    bool nearItsEdge(int column, int row) const;
    static constexpr int kEdgeSlack = 8;
    int neededWidth(int column) const;
    // What the widest text of a column's rows needs.
    int widestNeeded(int column, int firstRow, int lastRow) const;
    ColourProxy proxy_;
    bool shownWhole_ = false;
};

}  // namespace velmora::ui
