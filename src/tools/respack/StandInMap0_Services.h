#pragma once

#include "tools/respack/cMapFileWriter.h"

namespace respack {

// The carriers' caravans: one beside every travel master on the world map, three tiles east of where the
// character table stands him, so the party that sets off on a trip leaves from its post.
void standInMap0_Services(cMapFileWriter& m);

// How far east of its travel master a caravan stands, in tiles.
constexpr int CARAVAN_EAST_OF_TRAVEL_MASTER = 3;

} // namespace respack
