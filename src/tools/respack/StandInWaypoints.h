#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tools/respack/cWaypointFileWriter.h"

namespace respack {

// Ashwick on the stand-in overworld: the square that holds its residents' homes, entered from the mountain pass at
// its north gate.
constexpr int ASHWICK_X0 = 368, ASHWICK_Y0 = 583, ASHWICK_X1 = 408, ASHWICK_Y1 = 636;
constexpr int ASHWICK_GATE_X = 388, ASHWICK_GATE_Y = 583;

// Builds the route and character tables (and the world tables under them) when nothing has built them yet.
void loadCharacterTablesForTools();

// The home cells of the named characters who live on the overworld.
std::vector<std::pair<int, int>> ashwickHomes();

// A route for every route id: a scheduled character's routes run from its home in Ashwick to its work or
// leisure cell there; the routes of characters still to come run a few cells in the walled town's south.
cWaypointFileWriter makeStandInWaypoints();

// Writes "Map_Files/waypoints" into the pack.
bool writeWaypoints(const std::string& outDir);

} // namespace respack
