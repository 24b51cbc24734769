#pragma once

#include <span>
#include <vector>

#include "tools/respack/cMapFileWriter.h"

namespace respack {

// The world map's side once it holds every place of the place table (the farthest reach south-east).
constexpr int STANDIN_MAP0_SIDE = 860;

// The places of the world map: the settlements as small walled squares in their rectangles, each dungeon's
// entrance a ladder to its map with a discovery marker naming its place row, clear ground under every fast-travel
// point, portal arrival and the 20 spirit tiles, and a spawn pool at every spawn point.
void standInMap0_Places(cMapFileWriter& m);

// A settlement's rectangle: its walls stand on the edges, its dirt inside.
struct SettlementRect {
    int x, y, w, h;
    // Inside the walls with marginIn tiles between the tile and them.
    bool holds(int xIn, int yIn, int marginIn) const {
        return xIn > x + marginIn && xIn < x + w - marginIn && yIn > y + marginIn && yIn < y + h - marginIn;
    }
};
std::span<const SettlementRect> standInSettlements();

// A dungeon's entrance on the world map: its place row, the ladder's tile and the map it leads to (a ladder lands the
// player on the same tile there).
struct DungeonEntrance {
    int row, x, y, map;
};
// The first entrance that leads to the map, or null.
const DungeonEntrance* standInDungeonEntrance(int mapIndexIn);
// The five cave mouths along the mountain foot north of Ashwick lead to maps 1 to 5, one each, from west to east.
constexpr int MOUNTAIN_FOOT_CAVES = 5;
constexpr float MOUNTAIN_FOOT_CAVE_X0 = 40.5f, MOUNTAIN_FOOT_CAVE_STEP = 60, MOUNTAIN_FOOT_CAVE_Y = 298.5f;
// Every tile of the world map whose ladder or cave mouth leads down to the map, the travel yard's among them (the
// player lands on the same tile).
std::vector<DungeonEntrance> standInWorldLaddersTo(int mapIndexIn);

} // namespace respack
