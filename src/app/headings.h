#pragma once

#include "core/fieldstore.h"
#include "core/grids.h"
#include "measure/units.h"

namespace velmora::app {

// The heading cells of the live grids in the current language, with the
// symbols of the units selected now.
void applyGridHeadings(core::Grids& grids, const measure::Units& units);
// The captions of the Home read-outs ("<read-out>.label").
void applyReadOutCaptions(core::FieldStore& fields, const core::Grids& grids,
                          const measure::Units& units);

}  // namespace velmora::app
