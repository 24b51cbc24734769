#pragma once

#include "tools/respack/cMapFileWriter.h"

namespace respack {

// The travel stand-ins east of the town (tiles x 240 to 300, y 170 to 235) and south of it: a travel post, two
// portals leading to each other's side, a bed and a spawn point, a minecart track with a fork and a gate with its
// cart, and a ladder down into a dungeon whose way back up stands on the same tile there.
void standInMap0_Travel(cMapFileWriter& m);

// The dungeon the overworld ladder leads to, and the side its map needs so the ladder's tile lies on it.
constexpr int TRAVEL_LADDER_DUNGEON = 7;
constexpr float TRAVEL_LADDER_X = 280.5f, TRAVEL_LADDER_Y = 222.5f;
int standInDungeonSide(int mapIndexIn, int drawnSideIn);
// In that dungeon: the entry room round the ladder's tile with the ladder back up to the overworld.
void standInDungeon_Travel(cMapFileWriter& m, int mapIndexIn);

} // namespace respack
