#pragma once

class cMapFileWriter;

namespace respack {

// A test map no place leads to: a stone room with a lava strip, a poison marsh strip and a spirit void trap, where
// the burn, poison and trap runs start (`--new-game-start 48.5,46.5,99`), away from every road a player walks.
constexpr int HAZARD_ROOM_MAP = 99;
constexpr float HAZARD_ROOM_START_X = 48.5f, HAZARD_ROOM_START_Y = 46.5f;
// The hatching eggs: one four steps east of the start, one further north-east.
constexpr float HAZARD_ROOM_HERO_EGG_X = HAZARD_ROOM_START_X + 4, HAZARD_ROOM_CREATURE_EGG_Y = HAZARD_ROOM_START_Y - 4;

// On the test map, the room round the start tile; nothing on any other map.
void standInHazardRoom(cMapFileWriter& m, int mapIndexIn);

} // namespace respack
