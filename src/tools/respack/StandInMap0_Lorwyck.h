#pragma once

class cMapFileWriter;

namespace respack {

// Lorwyck's pieces on the world map: by Steeph's home, an open tile in sight and a walled-in cell that line of sight
// never reaches, where her lost cat is or is not in view; and the north gate by its archer, an iron gate on the
// north-gate switch that the king's send-off opens. Drawn after the settlements, whose dirt would cover the cell.
void standInMap0_Lorwyck(cMapFileWriter& m);

// Steeph lives at (180, 602). North-east of her, clear of the rows her neighbours' routes walk along (whose
// ground is made floor), lie the open tile and, two steps east of it, the dark cell.
constexpr int LORWYCK_STEEPH_LIT_X = 182, LORWYCK_STEEPH_LIT_Y = 598;
constexpr int LORWYCK_STEEPH_DARK_X = 184, LORWYCK_STEEPH_DARK_Y = 598;
// The north gate: two steps north of Rehtu's post at (198, 532).
constexpr float LORWYCK_NORTHGATE_X = 198.5f, LORWYCK_NORTHGATE_Y = 530.5f;

} // namespace respack
