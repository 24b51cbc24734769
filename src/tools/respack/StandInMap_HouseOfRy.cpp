/*
 * Lays a solid wall block round each ghost's tile, then cuts two floors and a doorway into it, so
 * the wall fill has to come first.
 */
#include "tools/respack/StandInMap_HouseOfRy.h"

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/cMapFileWriter.h"

namespace respack {

void standInHouseOfRy(cMapFileWriter& m, int mapIndexIn) {
    if (mapIndexIn != HOUSEOFRY_MAP) return;
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    const uint8_t wall = t(T::rWallBrick1), floor = t(T::rFloorTiled1);
    for (const HouseOfRyDoor& d : {HOUSEOFRY_DOOR_GHOST1, HOUSEOFRY_DOOR_GHOST2}) {
        const int x = d.ghostX, y = d.ghostY;
        // The ghost's room, south of the door, and the chamber it keeps shut.
        m.fillRect(x - 5, y - 8, x + 5, y + 4, wall);
        m.fillRect(x - 4, y - 2, x + 4, y + 3, floor);
        m.fillRect(x - 2, y - 7, x + 2, y - 4, floor);
        // Opens one tile in the wall row left between the floors: for ghost y 657, row 654 joins
        // 653 to 655.
        m.setTerrain(x, y - 3, floor);
        m.addObject(o(O::rGate_Iron), d.gateX(), d.gateY(), false, -1, d.doorSwitch);
    }
}

} // namespace respack
