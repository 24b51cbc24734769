#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tools/respack/cMapFileWriter.h"
#include "tools/respack/cWaypointFileWriter.h"

namespace respack {

// Ashwick on the stand-in overworld: the square that holds its residents' homes, entered from the mountain pass at
// its north gate.
constexpr int ASHWICK_X0 = 368, ASHWICK_Y0 = 583, ASHWICK_X1 = 408, ASHWICK_Y1 = 636;
constexpr int ASHWICK_GATE_X = 388, ASHWICK_GATE_Y = 583;

// Builds the route and character tables (and the world tables under them) when nothing has built them yet.
void loadCharacterTablesForTools();

// The home cells of the named characters who live on the overworld (Ashwick's floors them first).
std::vector<std::pair<int, int>> ashwickHomes();

// Where a named character lives: its map and home tile.
struct CharacterHome {
    int map, x, y;
};
std::vector<CharacterHome> characterHomes();
// A scheduled route outside Ashwick runs from its walker's home this many tiles east, to its work or leisure cell;
// a resident who shares a home with one listed before it walks another way out of home, to a cell of its own.
constexpr int ROUTE_END_DX = 8;
// Lorwyck's feast maker lives at (187, 610) and works at her route's end, ROUTE_END_DX east along the row; a step
// west to her starts two tiles past that end (the townsfolk do not stop a walk, so it is a short one).
constexpr float LORWYCK_FEASTMAKER_APPROACH_X = 187 + ROUTE_END_DX + 2 + 0.5f, LORWYCK_FEASTMAKER_APPROACH_Y = 610.5f;
// What a character could not stand on at the homes of map mapIndexIn, and on the overworld along the strips its
// routes outside Ashwick walk, becomes floor. Ashwick's homes and routes are its own square's.
void standInCharacterGround(cMapFileWriter& m, int mapIndexIn);
// The side a map must have to hold every home on it.
int standInSideForHomes(int mapIndexIn);

// A route for every route id: a scheduled character's routes run from its home to its work or leisure cell (in
// Ashwick the town's own cells, elsewhere ROUTE_END_DX east, another way for a later resident of a shared home);
// the opening's walks to Ashwick's elder run through their cells; the other routes no schedule walks run a few
// cells in the walled town's south.
cWaypointFileWriter makeStandInWaypoints();

// Writes "Map_Files/waypoints" into the pack.
bool writeWaypoints(const std::string& outDir);

} // namespace respack
