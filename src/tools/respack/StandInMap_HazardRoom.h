#pragma once

class cMapFileWriter;

namespace respack {

// A test map no place leads to: a stone room with a lava strip, a poison marsh strip and a spirit void trap, where
// the burn, poison and trap runs start (`--new-game-start 48.5,46.5,99`), away from every road a player walks.
constexpr int HAZARD_ROOM_MAP = 99;
constexpr float HAZARD_ROOM_START_X = 48.5f, HAZARD_ROOM_START_Y = 46.5f;
// The hatching eggs: one four steps east of the start, one further north-east.
constexpr float HAZARD_ROOM_HERO_EGG_X = HAZARD_ROOM_START_X + 4, HAZARD_ROOM_CREATURE_EGG_Y = HAZARD_ROOM_START_Y - 4;

// On the test map, the room round the start tile and the door room west of it; nothing on any other map.
void standInHazardRoom(cMapFileWriter& m, int mapIndexIn);
// The door room: a walled floor holding one wooden house, its unlocked door in the middle of its south wall. The
// door walk starts north-east of the house, goes south past it, west along its south side and north through it.
constexpr float DOOR_ROOM_START_X = 28.5f, DOOR_ROOM_START_Y = 49.5f;
constexpr int DOOR_ROOM_HOUSE_X0 = 4, DOOR_ROOM_HOUSE_Y0 = 51, DOOR_ROOM_HOUSE_X1 = 16, DOOR_ROOM_HOUSE_Y1 = 60;
constexpr float DOOR_ROOM_DOOR_X = (DOOR_ROOM_HOUSE_X0 + DOOR_ROOM_HOUSE_X1) / 2 + 0.5f,
                DOOR_ROOM_DOOR_Y = DOOR_ROOM_HOUSE_Y1 + 0.5f;

} // namespace respack
