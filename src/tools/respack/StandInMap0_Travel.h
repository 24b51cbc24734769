#pragma once

#include "tools/respack/cMapFileWriter.h"

namespace respack {

// The travel stand-ins east of the town (tiles x 240 to 300, y 170 to 235) and south of it: a travel post, a
// portal to the castle whose arrival has a portal back to the town's east wall, a second portal on the south road
// to that wall, a bed and a spawn point, a minecart track with a fork and a gate with its cart, and a ladder down
// into a dungeon whose way back up stands on the same tile there.
void standInMap0_Travel(cMapFileWriter& m);

// The portal beside the castle's arrival (place 55, tile 210, 566), two tiles north of it, leading back to the
// arrival outside the town's east wall (place 71).
constexpr float CASTLE_RETURN_PORTAL_X = 210.5f, CASTLE_RETURN_PORTAL_Y = 563.5f;

// The obstacle run's track, south of the yard: a cart at its west end, an obstruction only a ridden cart breaks
// (its permanent switch keeps it gone), and a rat in the way further east.
constexpr int OBSTACLE_TRACK_Y = 208, OBSTACLE_TRACK_X0 = 246, OBSTACLE_TRACK_X1 = 266;
constexpr int OBSTACLE_X = 253, OBSTACLE_RAT_X = 260, OBSTACLE_SWITCH = 505;

// The dungeon the overworld ladder leads to, and the side its map needs so the ladder's tile lies on it.
constexpr int TRAVEL_LADDER_DUNGEON = 7;
constexpr float TRAVEL_LADDER_X = 280.5f, TRAVEL_LADDER_Y = 222.5f;
int standInDungeonSide(int mapIndexIn, int drawnSideIn);
// In that dungeon: the entry room round the ladder's tile with the ladder back up to the overworld.
void standInDungeon_Travel(cMapFileWriter& m, int mapIndexIn);

} // namespace respack
