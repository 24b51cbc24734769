#pragma once

#include "tools/respack/cMapFileWriter.h"

namespace respack {

// The carriers' caravans: one beside every travel master on the world map, three tiles east of where the
// character table stands him, so the party that sets off on a trip leaves from its post.
void standInMap0_Services(cMapFileWriter& m);

// The companion's cell round its waiting tile on map 0 (347.5, 534.5): wooden walls with an iron gate in the
// south wall on the companion's switch; outside, the tile in front of the gate is the companion's event tile
// (stepping on it calls the companion), and the lever that opens the gate stands south of it, out of the
// companion's reach.
void standInMap0_CompanionCell(cMapFileWriter& m);
constexpr int COMPANION_CELL_X0 = 344, COMPANION_CELL_Y0 = 531, COMPANION_CELL_X1 = 351, COMPANION_CELL_Y1 = 537;
constexpr float COMPANION_GATE_X = 347.5f, COMPANION_GATE_Y = 537.5f;
constexpr float COMPANION_EVENT_X = 347.5f, COMPANION_EVENT_Y = 538.5f;
constexpr float COMPANION_LEVER_X = 347.5f, COMPANION_LEVER_Y = 541.5f;

// How far east of its travel master a caravan stands, in tiles.
constexpr int CARAVAN_EAST_OF_TRAVEL_MASTER = 3;

} // namespace respack
