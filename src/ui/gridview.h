#pragma once

#include <QIdentityProxyModel>
#include <QTableView>

#include "core/textgrid.h"

namespace velmora::ui {

// Shows a text grid; its cell colours become the cells' pens and fills.
class GridView : public QTableView {
    Q_OBJECT
  public:
    GridView(core::TextGrid& grid, QWidget* parent = nullptr);

  private:
    class ColourProxy : public QIdentityProxyModel {
      public:
        using QIdentityProxyModel::QIdentityProxyModel;
        QVariant data(const QModelIndex& index, int role) const override;
    };
    ColourProxy proxy_;
};

}  // namespace velmora::ui
