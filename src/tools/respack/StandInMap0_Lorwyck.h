#pragma once

class cMapFileWriter;

namespace respack {

// Lorwyck's pieces on the world map: by Steeph's home, an open tile in sight and a walled-in cell that line of sight
// never reaches, where her lost cat is or is not in view; and the north gate by its archer, an iron gate on the
// north-gate switch that the king's send-off opens.
void standInMap0_Lorwyck(cMapFileWriter& m);

// Steeph lives at (180, 602). The open tile is three steps east of her; the dark cell four.
constexpr int LORWYCK_STEEPH_LIT_X = 183, LORWYCK_STEEPH_LIT_Y = 602;
constexpr int LORWYCK_STEEPH_DARK_X = 186, LORWYCK_STEEPH_DARK_Y = 602;
// The north gate: two steps north of Rehtu's post at (198, 532).
constexpr float LORWYCK_NORTHGATE_X = 198.5f, LORWYCK_NORTHGATE_Y = 530.5f;

} // namespace respack
