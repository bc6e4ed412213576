/*
 * Owns text grids by name. add creates a grid only on the first request for a name, and later
 * calls return that same grid unchanged whatever sizes they pass. The destructor deletes every
 * grid.
 */
#include "app/appcontext.h"

namespace velmora::app {

core::TextGrid& Grids::add(const QString& name, int columns, int rows) {
    auto*& grid = grids_[name];
    if (grid == nullptr) {
        grid = new core::TextGrid(columns, rows);
        grid->setObjectName(name);
    }
    return *grid;
}

core::TextGrid& Grids::operator[](const QString& name) const {
    Q_ASSERT_X(grids_.contains(name), "Grids", qPrintable(name));
    return *grids_.value(name);
}

Grids::~Grids() {
    qDeleteAll(grids_);
}

}  // namespace velmora::app
