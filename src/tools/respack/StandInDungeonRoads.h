#pragma once

#include <vector>

#include "tools/respack/StandInBestiary.h"

class cMapFileWriter;

namespace respack {

// The dungeons made walkable from the world: a player who takes a dungeon's ladder or cave mouth on the world map
// lands on the same tile of the dungeon, so each dungeon gets a hall round every such tile with the ladder back up on
// it, and a corridor from the hall to the first room (where the gates' switch is); the cellar and the House of Ry,
// whose rooms are scenes of their own, keep their halls apart. The main quest's dungeons get corridors on from the
// first room to what the quest sends the player for: the Ice Guardian's hall with the frozen gate's key in Halstorm
// Castle, Rudira's commander in his fortress, the corridors below the two boss arenas, and the tunnel beyond the
// Sire's arena up to Rudira's spirit, which only the Sire's death opens.
constexpr int HALSTORM_CASTLE_MAP = 39, HOLLOW_MOUNTAIN_MAP = 44, SHADOW_OF_RUDIRA_MAP = 45, SCORN_OF_HELL_MAP = 46,
              GAUNTLET_MAP = 48;
// The chest with the frozen gate's key (treasure row 232): in the Ice Guardian's hall, north of where he stands.
constexpr int HALSTORM_KEY_CHEST_TREASURE = 232;
constexpr float HALSTORM_KEY_CHEST_X = 306.5f, HALSTORM_KEY_CHEST_Y = 74.5f;
// The hall round a dungeon's world ladder reaches this far each way from its tile.
constexpr int DUNGEON_ENTRY_HALL_REACH = 3;

// Whether the map is one of the quest's dungeons above.
bool standInIsQuestDungeon(int mapIndexIn);
// The side the map needs so the tiles its world ladders land on, and the halls round them, lie on it (0 for a map no
// world ladder leads to).
int standInSideForDungeonEntry(int mapIndexIn);
// The halls round the world ladders' tiles with their ladders up and corridors; on the quest's dungeons also the
// corridors on and the key's chest. Laid after every other stand-in of the map, so the rooms, arenas and homes it
// joins are in place.
void standInDungeonRoads(cMapFileWriter& m, int mapIndexIn, const std::vector<DungeonRoom>& roomsIn);

} // namespace respack
