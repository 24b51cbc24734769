#pragma once

class cMapFileWriter;

namespace respack {

// Two fishing ponds on the world map, inside the fishing areas north of Ashwick and south of Giirhun's den, so a
// line cast there draws from those areas' own fish: each a round pond with a reed shore and a wooden jetty out
// from its west bank to the middle, where an angler stands with water on three sides.
void standInMap0_Ponds(cMapFileWriter& m);

// The pond north of Ashwick's north gate: its middle, and the jetty's last tile where the angler stands facing east.
constexpr int POND_NORTHGATE_X = 360, POND_NORTHGATE_Y = 556;
constexpr float POND_NORTHGATE_JETTY_X = 359.5f, POND_NORTHGATE_JETTY_Y = 556.5f;
// The pond south of Giirhun's den.
constexpr int POND_DEN_X = 380, POND_DEN_Y = 460;
constexpr int POND_RADIUS = 6;

} // namespace respack
