#pragma once

#include "tools/respack/cMapFileWriter.h"

namespace respack {

// The crafting quarter of the town plaza (tiles x 180-220, y 200-215): a station of each of the
// seven craft kinds west and east of the south road.
void standInMap0_Crafting(cMapFileWriter& m);

} // namespace respack
