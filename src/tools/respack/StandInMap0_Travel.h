#pragma once

#include "tools/respack/cMapFileWriter.h"

namespace respack {

// The travel yard east of Ashwick (tiles x 414 to 462, y 592 to 646): a travel post, a portal to the castle whose
// arrival has a portal back to the arrival in the northern fields, a second portal to that arrival, a bed and a
// spawn point, a minecart track with a fork and a gate with its cart, and a ladder down into a dungeon whose way
// back up stands on the same tile there.
void standInMap0_Travel(cMapFileWriter& m);
// The yard's north-west corner; its path strip runs 30 tiles east and 10 south from here.
constexpr int TRAVEL_YARD_X0 = 414, TRAVEL_YARD_Y0 = 592;
// The travel post's caravan, the portal to the castle, the bed and the spawn point, west to east along the strip.
constexpr float TRAVEL_CARAVAN_X = TRAVEL_YARD_X0 + 6.5f, TRAVEL_CARAVAN_Y = TRAVEL_YARD_Y0 + 3.5f;
constexpr float TRAVEL_PORTAL_X = TRAVEL_YARD_X0 + 12.5f, TRAVEL_PORTAL_Y = TRAVEL_YARD_Y0 + 3.5f;
constexpr float TRAVEL_BED_X = TRAVEL_YARD_X0 + 18.0f, TRAVEL_BED_Y = TRAVEL_YARD_Y0 + 3.0f;
constexpr float TRAVEL_SPAWN_X = TRAVEL_YARD_X0 + 24.5f, TRAVEL_SPAWN_Y = TRAVEL_YARD_Y0 + 4.5f;
// The portal beside the castle's arrival (place 55, tile 210, 566), two tiles north of it, leading back to the
// arrival in the northern fields (place 71).
constexpr float CASTLE_RETURN_PORTAL_X = 210.5f, CASTLE_RETURN_PORTAL_Y = 563.5f;
// The cart track: east along its row from its west end, a fork south from the junction, a shut gate near the east
// end; one cart at the west end, one at the fork's south end.
constexpr int TRACK_Y = TRAVEL_YARD_Y0 + 18, TRACK_X0 = TRAVEL_YARD_X0 + 1, TRACK_X1 = TRAVEL_YARD_X0 + 46;
constexpr int TRACK_FORK_X = TRAVEL_YARD_X0 + 26, TRACK_FORK_Y1 = TRACK_Y + 12, TRACK_GATE_X = TRAVEL_YARD_X0 + 41;
// The obstacle run's track, south of the yard: a cart at its west end, an obstruction only a ridden cart breaks
// (its permanent switch keeps it gone), and a rat in the way further east.
constexpr int OBSTACLE_TRACK_Y = TRAVEL_YARD_Y0 + 36, OBSTACLE_TRACK_X0 = TRAVEL_YARD_X0 + 2,
              OBSTACLE_TRACK_X1 = TRAVEL_YARD_X0 + 22;
constexpr int OBSTACLE_X = TRAVEL_YARD_X0 + 9, OBSTACLE_RAT_X = TRAVEL_YARD_X0 + 16, OBSTACLE_SWITCH = 505;
// The dungeon the overworld ladder leads to (its map grows to hold the ladder's tile with the other landings).
constexpr int TRAVEL_LADDER_DUNGEON = 7;
constexpr float TRAVEL_LADDER_X = TRAVEL_YARD_X0 + 36.5f, TRAVEL_LADDER_Y = TRAVEL_YARD_Y0 + 50.5f;
// In that dungeon: the entry room round the ladder's tile with the ladder back up to the overworld.
void standInDungeon_Travel(cMapFileWriter& m, int mapIndexIn);

} // namespace respack
