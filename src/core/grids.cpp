/*
 * Owns named TextGrid objects through pointers, so a returned reference stays valid until the
 * registry itself is destroyed.
 */
#include "grids.h"

namespace velmora::core {

TextGrid& Grids::add(const QString& name, int columns, int rows) {
    // Adding a name that already exists returns that grid unchanged and ignores the new sizes.
    auto*& grid = grids_[name];
    if (grid == nullptr) {
        grid = new TextGrid(columns, rows);
        grid->setObjectName(name);
    }
    return *grid;
}

TextGrid& Grids::operator[](const QString& name) const {
    Q_ASSERT_X(grids_.contains(name), "Grids", qPrintable(name));
    return *grids_.value(name);
}

Grids::~Grids() {
    qDeleteAll(grids_);
}

}  // namespace velmora::core
