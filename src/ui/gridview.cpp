#include "gridview.h"

#include <QHeaderView>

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
}

}  // namespace velmora::ui
