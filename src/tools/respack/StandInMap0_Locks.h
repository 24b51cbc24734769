#pragma once

class cMapFileWriter;

namespace respack {

// The puzzle yard east of the town: levers and gates, traps, orbs and event tiles, and the House of Ry with its
// coloured doors (locks 2 to 4) and the chests that hold their keys.
void standInMap0_Locks(cMapFileWriter& m);

// Tiles the running-game tests walk to.
constexpr float LOCKS_LEVER_X = 430.5f, LOCKS_LEVER_Y = 180.5f;
constexpr float LOCKS_GATE_X = 434.5f, LOCKS_GATE_Y = 180.5f;
constexpr float LOCKS_SPIKES_X = 450.5f, LOCKS_SPIKES_Y = 180.5f;
constexpr float LOCKS_ORB_X = 430.5f, LOCKS_ORB_Y = 190.5f;
// The House of Ry's red door, in the south wall, and the second red door inside.
constexpr float LOCKS_RYDOOR_X = 450.5f, LOCKS_RYDOOR_Y = 224.5f;
constexpr float LOCKS_RYDOOR2_X = 450.5f, LOCKS_RYDOOR2_Y = 216.5f;
// The chest of the red key, south of the red door in line with it; the green and blue keys' chests stand
// either side.
constexpr float LOCKS_RYCHEST_X = 450.5f, LOCKS_RYCHEST_Y = 230.5f;
constexpr float LOCKS_RYCHEST_GREEN_X = 466.5f, LOCKS_RYCHEST_BLUE_X = 434.5f;
// The treasure rows that hold the red, green and blue keys.
constexpr int LOCKS_RYCHEST_RED = 111, LOCKS_RYCHEST_GREEN = 112, LOCKS_RYCHEST_BLUE = 113;
// The status-buff orb east of the other three, and its switch.
constexpr float LOCKS_BUFFORB_X = 442.5f, LOCKS_BUFFORB_Y = 190.5f;
constexpr int LOCKS_BUFFORB_SWITCH = 390;

} // namespace respack
