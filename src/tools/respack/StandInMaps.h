#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/respack/StandInBestiary.h"
#include "tools/respack/cMapFileWriter.h"

namespace respack {

// Builds the world tables the map files are numbered by (terrain, map objects, bodies, maps) when
// nothing has built them yet; tools and tests call it before writing maps.
void loadWorldTablesForTools();

// The stand-in map of one map index, the same for the same seed: map 0 an overworld with a walled
// town, the others dungeons of rooms and corridors.
cMapFileWriter makeStandInMap(int mapIndexIn, uint32_t seedIn);

// A dungeon's rooms as its map draws them, without building the map (none for the world, the hub and the arena).
std::vector<DungeonRoom> standInDungeonRooms(int mapIndexIn, uint32_t seedIn);

// Writes "Map_Files/bc0" .. "Map_Files/bc101" into the pack.
bool writeMaps(const std::string& outDir);

// The seed of the pack's stand-in maps.
constexpr uint32_t STANDIN_MAP_SEED = 20240611u;

} // namespace respack
