#include "tools/respack/StandInMap_HazardRoom.h"

#include <vector>

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/cMapFileWriter.h"

namespace respack {

namespace {

void doorRoom(cMapFileWriter& m) {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    const int x0 = 1, y0 = 45, x1 = 34, y1 = 67;
    // The dungeon's own rooms may have run through here: what they left inside is moved out past the east wall, so
    // only the house stands in the room and the map keeps the same objects and bodies as before.
    auto inside = [&](float x, float y) { return x >= x0 && x < x1 + 1 && y >= y0 && y < y1 + 1; };
    const float outside = x1 + 2.5f;
    for (auto& o : m.mObjects)
        if (inside(o.x, o.y)) o.x = outside;
    for (auto& o : m.mObjectsSecondList)
        if (inside(o.x, o.y)) o.x = outside;
    for (auto& e : m.mEntities)
        if (inside(e.x, e.y)) e.x = outside;
    std::erase_if(m.mMinecartCells, [&](const auto& c) { return inside(c.first + 0.5f, c.second + 0.5f); });
    m.fillRect(x0, y0, x1, y1, t(T::rWallCave1));
    m.fillRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, t(T::rFloorStone1));
    const int hx0 = DOOR_ROOM_HOUSE_X0, hy0 = DOOR_ROOM_HOUSE_Y0, hx1 = DOOR_ROOM_HOUSE_X1, hy1 = DOOR_ROOM_HOUSE_Y1;
    m.fillRect(hx0, hy0, hx1, hy1, t(T::rWallWooden1));
    m.fillRect(hx0 + 1, hy0 + 1, hx1 - 1, hy1 - 1, t(T::rFloorWood1));
    m.setTerrain(static_cast<int>(DOOR_ROOM_DOOR_X), hy1, t(T::rFloorWood1));
    m.addObject(o(O::rDoorWooden_1), DOOR_ROOM_DOOR_X, DOOR_ROOM_DOOR_Y);
    m.addObject(o(O::rBed_1), hx0 + 2.0f, hy0 + 2.0f);
    m.addObject(o(O::rTable_M_1), hx0 + 7.5f, hy0 + 4.5f);
}

} // namespace

void standInHazardRoom(cMapFileWriter& m, int mapIndexIn) {
    if (mapIndexIn != HAZARD_ROOM_MAP) return;
    using T = DBTerrainBH;
    const int x = static_cast<int>(HAZARD_ROOM_START_X), y = static_cast<int>(HAZARD_ROOM_START_Y);
    // Walled all round, so the dungeon's own rooms and their rats stay out; the map's side is never under 72.
    m.fillRect(x - 9, y - 7, x + 9, y + 7, t(T::rWallCave1));
    m.fillRect(x - 8, y - 6, x + 8, y + 6, t(T::rFloorStone1));
    // A lava strip a few steps south-west of the start and a poison marsh strip just south of it.
    m.fillRect(x - 5, y + 4, x - 3, y + 5, t(T::rLava));
    m.fillRect(x - 1, y + 4, x + 1, y + 5, t(T::rPoison));
    // A spirit void three steps north of the start: walking into it fires its ring of shots once.
    m.addObject(o(DBMapObjectBH::rDungeon_CursedLair_SpiritVoid), HAZARD_ROOM_START_X, HAZARD_ROOM_START_Y - 3);
    // Two hatching eggs east of the start, off the other walks: one on the hero's way east, one for a creature.
    m.addObject(o(DBMapObjectBH::rHatchingEgg_1), HAZARD_ROOM_HERO_EGG_X, HAZARD_ROOM_START_Y);
    m.addObject(o(DBMapObjectBH::rHatchingEgg_1), HAZARD_ROOM_HERO_EGG_X, HAZARD_ROOM_CREATURE_EGG_Y);
    doorRoom(m);
}

} // namespace respack
