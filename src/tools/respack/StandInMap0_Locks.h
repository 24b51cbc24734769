#pragma once

class cMapFileWriter;

namespace respack {

// The puzzle yard east of the town: levers and gates, traps, orbs and event tiles, and the House of Ry with its
// coloured doors (locks 2 to 4).
void standInMap0_Locks(cMapFileWriter& m);

// Tiles the running-game tests walk to.
constexpr float LOCKS_LEVER_X = 430.5f, LOCKS_LEVER_Y = 180.5f;
constexpr float LOCKS_GATE_X = 434.5f, LOCKS_GATE_Y = 180.5f;
constexpr float LOCKS_SPIKES_X = 450.5f, LOCKS_SPIKES_Y = 180.5f;
constexpr float LOCKS_ORB_X = 430.5f, LOCKS_ORB_Y = 190.5f;
// The House of Ry's red door, in the south wall, and the second red door inside.
constexpr float LOCKS_RYDOOR_X = 450.5f, LOCKS_RYDOOR_Y = 224.5f;
constexpr float LOCKS_RYDOOR2_X = 450.5f, LOCKS_RYDOOR2_Y = 216.5f;

} // namespace respack
