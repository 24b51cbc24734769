#pragma once

#include "tools/respack/cMapFileWriter.h"

namespace respack {

// The world map's side once it holds every place of the place table (the farthest reach south-east).
constexpr int STANDIN_MAP0_SIDE = 860;

// The places of the world map: the settlements as small walled squares in their rectangles, each dungeon's
// entrance a ladder to its map with a discovery marker naming its place row, clear ground under every fast-travel
// point, portal arrival and the 20 spirit tiles, and a spawn pool at every spawn point.
void standInMap0_Places(cMapFileWriter& m);

} // namespace respack
