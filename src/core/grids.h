#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "core/textgrid.h"

namespace velmora::core {

// The window's string grids, by name. A grid lives as long as the registry,
// so code on the per-sample path may keep the reference it looked up.
class Grids {
  public:
    Grids() = default;
    Grids(const Grids&) = delete;
    Grids& operator=(const Grids&) = delete;
    ~Grids();

    TextGrid& add(const QString& name, int columns, int rows);
    TextGrid& operator[](const QString& name) const;
    bool contains(const QString& name) const { return grids_.contains(name); }
    QStringList names() const { return grids_.keys(); }

  private:
    QHash<QString, TextGrid*> grids_;
};

}  // namespace velmora::core
