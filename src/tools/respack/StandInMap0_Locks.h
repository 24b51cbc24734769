#pragma once

class cMapFileWriter;

namespace respack {

// The puzzle yard in the field south-east of Ashwick, off the south road (tiles x 440 to 492, y 655 to 715): levers
// and gates, traps, orbs and event tiles, and the House of Ry with its coloured doors (locks 2 to 4) and the chests
// that hold their keys.
void standInMap0_Locks(cMapFileWriter& m);
// The yard's north-west corner.
constexpr int LOCKS_YARD_X0 = 440, LOCKS_YARD_Y0 = 655;
// Tiles the running-game tests walk to.
constexpr float LOCKS_LEVER_X = LOCKS_YARD_X0 + 6.5f, LOCKS_LEVER_Y = LOCKS_YARD_Y0 + 6.5f;
constexpr float LOCKS_GATE_X = LOCKS_LEVER_X + 4, LOCKS_GATE_Y = LOCKS_LEVER_Y;
constexpr float LOCKS_SPIKES_X = LOCKS_LEVER_X + 20, LOCKS_SPIKES_Y = LOCKS_LEVER_Y;
constexpr float LOCKS_ORB_X = LOCKS_LEVER_X, LOCKS_ORB_Y = LOCKS_LEVER_Y + 10;
// The House of Ry: its walls, its inner wall's row, the red door in the south wall and the second red door inside.
constexpr int LOCKS_RYHOUSE_X0 = LOCKS_YARD_X0 + 16, LOCKS_RYHOUSE_Y0 = LOCKS_YARD_Y0 + 34,
              LOCKS_RYHOUSE_X1 = LOCKS_RYHOUSE_X0 + 20, LOCKS_RYHOUSE_Y1 = LOCKS_RYHOUSE_Y0 + 16;
constexpr float LOCKS_RYDOOR_X = LOCKS_RYHOUSE_X0 + 10.5f, LOCKS_RYDOOR_Y = LOCKS_RYHOUSE_Y1 + 0.5f;
constexpr float LOCKS_RYDOOR2_X = LOCKS_RYDOOR_X, LOCKS_RYDOOR2_Y = LOCKS_RYHOUSE_Y0 + 8.5f;
// The chest of the red key, south of the red door in line with it; the green and blue keys' chests stand
// either side.
constexpr float LOCKS_RYCHEST_X = LOCKS_RYDOOR_X, LOCKS_RYCHEST_Y = LOCKS_RYDOOR_Y + 6;
constexpr float LOCKS_RYCHEST_GREEN_X = LOCKS_RYCHEST_X + 16, LOCKS_RYCHEST_BLUE_X = LOCKS_RYCHEST_X - 16;
// The treasure rows that hold the red, green and blue keys.
constexpr int LOCKS_RYCHEST_RED = 111, LOCKS_RYCHEST_GREEN = 112, LOCKS_RYCHEST_BLUE = 113;
// The status-buff orb east of the other three, and its switch.
constexpr float LOCKS_BUFFORB_X = LOCKS_ORB_X + 12, LOCKS_BUFFORB_Y = LOCKS_ORB_Y;
constexpr int LOCKS_BUFFORB_SWITCH = 390;

} // namespace respack
