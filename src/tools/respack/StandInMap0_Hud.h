#pragma once

#include "tools/respack/cMapFileWriter.h"

namespace respack {

// West of the town (tiles x 120-165, y 170-230): the counting house where the town's banker works, with
// its strongboxes, a road to the town's west gate, and two chests in the field beyond.
void standInMap0_Hud(cMapFileWriter& m);

} // namespace respack
