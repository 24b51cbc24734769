#pragma once

class cMapFileWriter;

namespace respack {

// The two locks on the main quest's road across the world map, each a ring of rock round a dungeon's ladder with one
// way in: the frozen gate in the walls of Bohlgul Mountain before the Shadow of Rudira, opened with the ice key from
// Halstorm Castle (switch 640), and the seal of the Scorn of Hell, a door that opens with the key from the Hollow
// Mountain (lock 10).
void standInMap0_QuestGates(cMapFileWriter& m);

// A ring's inside reaches this far each way from its ladder; the way in is in the middle of its east side.
constexpr int QUESTGATE_RING_REACH = 4;
constexpr int FROZENGATE_SWITCH = 640;
constexpr float FROZENGATE_X = 82 + QUESTGATE_RING_REACH + 1.5f, FROZENGATE_Y = 210.5f;
constexpr int SCORNSEAL_LOCK = 10;
constexpr float SCORNSEAL_X = 195 + QUESTGATE_RING_REACH + 1.5f, SCORNSEAL_Y = 370.5f;

} // namespace respack
