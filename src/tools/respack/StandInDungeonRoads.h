#pragma once

#include <cstdint>
#include <vector>

#include "tools/respack/StandInBestiary.h"

class cMapFileWriter;

namespace respack {

// The dungeons made walkable from the world and from each other: a player who takes a ladder or cave mouth lands on
// the same tile of the map below, so each dungeon gets a hall round every such tile with the ladder back up on it,
// and a corridor from the hall to the nearest of the rooms that hold the dungeon's creatures, round the scenes of the
// cellar and the House of Ry, which keep their walls. The main quest's dungeons get corridors on from the
// first room to what the quest sends the player for: the Ice Guardian's hall with the frozen gate's key in Halstorm
// Castle, the Scorn of Hell's key in the Hollow Mountain's hall, Rudira's commander in his fortress, the corridors
// below the two boss arenas, and the tunnel beyond the Sire's arena up to Rudira's spirit, which only the Sire's death
// opens.
constexpr int HALSTORM_CASTLE_MAP = 39, HOLLOW_MOUNTAIN_MAP = 44, SHADOW_OF_RUDIRA_MAP = 45, SCORN_OF_HELL_MAP = 46,
              GAUNTLET_MAP = 48;
// The chest with the frozen gate's key (treasure row 232): in the Ice Guardian's hall, north of where he stands.
constexpr int HALSTORM_KEY_CHEST_TREASURE = 232;
constexpr float HALSTORM_KEY_CHEST_X = 306.5f, HALSTORM_KEY_CHEST_Y = 74.5f;
// The chest with the Scorn of Hell's key (treasure row 244): in the Hollow Mountain's hall below the world's ladder,
// two tiles north of where the player comes down.
constexpr int HOLLOWMOUNTAIN_KEY_CHEST_TREASURE = 244;
constexpr float HOLLOWMOUNTAIN_KEY_CHEST_X = 139.5f, HOLLOWMOUNTAIN_KEY_CHEST_Y = 374.5f;
// The hall round a dungeon's world ladder reaches this far each way from its tile.
constexpr int DUNGEON_ENTRY_HALL_REACH = 3;

// Whether the map is one of the quest's dungeons above.
bool standInIsQuestDungeon(int mapIndexIn);
// Whether the map lies behind one of the quest's locks on the world map (the Shadow of Rudira behind the frozen gate,
// the Scorn of Hell behind its seal): it is entered by its world ladder, and the dungeon above it keeps no ladder
// down into it.
bool standInIsBehindQuestLock(int mapIndexIn);
// Where a ladder into the map lands (a ladder keeps its tile from map to map), and the map the way back up leads to:
// the world's ladders and cave mouths, and the ladder down in the last room of the dungeon above.
struct LadderArrival {
    int x, y, backTo;
};
std::vector<LadderArrival> standInLadderArrivals(int mapIndexIn, uint32_t seedIn);
// The side the map needs so its arrivals, and the halls round them, lie on it (0 without arrivals).
int standInSideForDungeonEntry(const std::vector<LadderArrival>& arrivalsIn);
// The rooms a dungeon drew in a layout of their own, laid round where its ladders land: the layout as a whole round
// the first of its world's ladders, and for every other landing with no room near it a room of the layout moved
// beside it (the one farthest from every landing), so whichever way a player comes down, the dungeon's dwellers are
// a short walk away. The rooms keep clear of the scenes other stand-ins build on the map (the boss arenas, the House
// of Ry's ghosts' rooms, the new game's cellar, the characters' homes). The spare maps past the roguelike's hub keep
// their layouts where they were drawn.
std::vector<DungeonRoom> standInLayRooms(int mapIndexIn, uint32_t seedIn, std::vector<DungeonRoom> roomsIn);
// The side the map needs so its rooms, and the walls the camera shows round them, lie on it.
int standInSideForRooms(const std::vector<DungeonRoom>& roomsIn);
// The halls round the arrivals' tiles with their ladders back up and their corridors to the nearest room that holds
// creatures (clear of the other stand-ins' scenes), the first room's own way up moved into the first hall (where it
// stood, it led to a tile of the world no one may stand on); on the quest's dungeons also the corridors on and the
// key's chest. Laid after every other stand-in of the map, so the rooms, arenas and homes it joins are in place.
void standInDungeonRoads(cMapFileWriter& m, int mapIndexIn, const std::vector<DungeonRoom>& roomsIn,
                         const std::vector<LadderArrival>& arrivalsIn);

} // namespace respack
