#pragma once

class cMapFileWriter;

namespace respack {

// The stand-in map 1 is this wide, so a new game's start tile (366.5, 702.5) lies inside it.
constexpr int STANDIN_MAP1_SIDE = 720;
// The start tile and the first room's reach round it, west and east, north and south.
constexpr int NEWGAME_CELLAR_X = 366, NEWGAME_CELLAR_Y = 702, NEWGAME_CELLAR_REACH_X = 8, NEWGAME_CELLAR_REACH_Y = 6;

// A new game's first room on map 1 around the start tile, with a ladder up to the world map.
void standInMap1_NewGameStart(cMapFileWriter& m);
// Walkable ground under the companion's waiting tile on map 0 (347.5, 534.5).
void standInMap0_CompanionTile(cMapFileWriter& m);

} // namespace respack
