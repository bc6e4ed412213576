#pragma once

#include <QJsonObject>

#include "core/grids.h"
#include "link/linkstate.h"
#include "measure/benchstate.h"

namespace velmora::app {

// The bench state under its established names, with the texts the live grids
// show, for loggers and scripts.
QJsonObject benchStateJson(const measure::BenchState& bench, const link::LinkState& link,
                           const core::Grids& grids);

}  // namespace velmora::app
