#pragma once

#include <QJsonObject>

#include "link/linkstate.h"
#include "measure/benchstate.h"

namespace velmora::app {

// The bench state under its established names, for loggers and scripts.
QJsonObject benchStateJson(const measure::BenchState& bench, const link::LinkState& link);

}  // namespace velmora::app
