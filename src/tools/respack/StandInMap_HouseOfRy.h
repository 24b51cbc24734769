#pragma once

class cMapFileWriter;

namespace respack {

// The House of Ry's two riddle ghosts: each stands in a stone room of its own with the door it guards in the room's
// north wall, a gate on the door's switch, and a small chamber behind it.
constexpr int HOUSEOFRY_MAP = 13;
struct HouseOfRyDoor {
    int ghostX, ghostY, doorSwitch;
    float gateX() const { return ghostX + 0.5f; }
    float gateY() const { return ghostY - 3.5f; }
};
constexpr HouseOfRyDoor HOUSEOFRY_DOOR_GHOST1{600, 657, 186};
constexpr HouseOfRyDoor HOUSEOFRY_DOOR_GHOST2{566, 685, 188};

// On the House of Ry's map, the ghosts' rooms and doors; nothing on any other map.
void standInHouseOfRy(cMapFileWriter& m, int mapIndexIn);

} // namespace respack
