#pragma once

#include "tools/respack/AtlasTable.h"

namespace respack {

// The full map's cursor pictures: one per place kind, a completed one per kind, and the ladder.
void addPlaceIconRegions(AtlasSpec& guiAtlasIn);

} // namespace respack
