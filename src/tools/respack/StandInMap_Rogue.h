#pragma once

#include "tools/respack/cMapFileWriter.h"

namespace respack {

// The roguelike mode's two hand-made maps. The hub (map 50): a hall round the arrival (470.5, 133.5) and the
// boss spot (437.5, 124.5), a floor portal, a portal with flag 200 to the arena and two coins of the last floor's
// numbers. The arena (map 51): a hall round the arrival (339.5, 471.5) with the boss, the gate of switch 727 before
// the portal back to the hub.
cMapFileWriter makeRogueHub();
cMapFileWriter makeRogueArena();

// Their map indexes: the hub, the arena.
constexpr int ROGUE_HUB_MAP = 50, ROGUE_ARENA_MAP = 51;
constexpr int ROGUE_MAP_SIDE = 520;
// Where the hub's portals stand (tile centres).
constexpr float ROGUE_HUB_FLOORPORTAL_X = 474.5f, ROGUE_HUB_FLOORPORTAL_Y = 128.5f;
constexpr float ROGUE_HUB_ARENAPORTAL_X = 444.5f, ROGUE_HUB_ARENAPORTAL_Y = 128.5f;
constexpr float ROGUE_ARENA_GATE_X = 339.5f, ROGUE_ARENA_GATE_Y = 455.5f;
constexpr float ROGUE_ARENA_PORTAL_X = 339.5f, ROGUE_ARENA_PORTAL_Y = 451.5f;

} // namespace respack
