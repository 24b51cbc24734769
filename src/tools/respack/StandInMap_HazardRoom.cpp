#include "tools/respack/StandInMap_HazardRoom.h"

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/cMapFileWriter.h"

namespace respack {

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
}

} // namespace respack
