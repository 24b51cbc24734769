#pragma once
#include <span>
#include <vector>

#include "tools/respack/StandInBestiary.h"
#include "tools/respack/cMapFileWriter.h"

namespace respack {

// The treasure table's chests on the stand-in maps, and the catalogue's fittings no other stand-in places.

// Where a treasure row's chest stands: a hunting ground (index into huntingGrounds()), the cellar under Ashwick
// where a new game starts, or one of Ashwick's houses; or a chest another stand-in places for its own scene.
enum ChestPlace : int {
    CHEST_SCENE = -1,  // placed by the stand-in of a scene (the bank, the sewer's store, the locks yard, ...)
    CHEST_CELLAR = -2, // the new game's cellar, a room after another
    CHEST_HOUSE = -3,  // a house of Ashwick
};

// The new game's first chest, the first weapon in it: four steps east of the start tile in the cellar's start room.
constexpr float NEW_GAME_CHEST_X = 370.5f, NEW_GAME_CHEST_Y = 702.5f;

// The chest level a treasure row's buffs are drawn at, and for the rows without buffs the level of the rows round
// them; rows out of the table answer 0.
int standInChestLevel(int treasureRowIn);
// The place of each treasure row 1 to 298: a hunting ground of the level three times the chest's (the level its
// gear's buffs are drawn at, as a creature's drops are at the creature's), or one of the places above.
int standInChestPlace(int treasureRowIn);
// The treasure rows whose chests stand on the map, in the order they are placed.
std::vector<int> standInChestRows(int mapIndexIn);

// The chests of the world map's hunting grounds and Ashwick's houses, and the magic mirror in a house.
void standInChests_World(cMapFileWriter& m);
// A dungeon's chests: the first in the first room's corner (in the cellar, in the start room), the rest in the rooms
// after it, clear of what the other stand-ins built from keepAwayFromObjectIn on.
void standInChests_Dungeon(cMapFileWriter& m, int mapIndexIn, const std::vector<DungeonRoom>& roomsIn,
                           size_t keepAwayFromObjectIn);

// The map of the Ruby ruins, the first dungeon on the road.
constexpr int RUBY_RUINS_MAP = 2;

// The catalogue's families no other stand-in places, each once where it belongs: a window in a town's wall on the
// world map; a wall crack, a pressure plate and a coloured light in the Ruby ruins.
void standInFittings_World(cMapFileWriter& m);
void standInFittings_Dungeon(cMapFileWriter& m, int mapIndexIn, const std::vector<DungeonRoom>& roomsIn);

} // namespace respack
