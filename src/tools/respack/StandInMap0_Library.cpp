#include "tools/respack/StandInMap0_Library.h"

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/cMapFileWriter.h"

namespace respack {

void standInMap0_Library(cMapFileWriter& m) {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    const uint8_t wall = t(T::rWallBrick1), floor = t(T::rFloorStone1);
    // The hall, from Paarchmehnt's counter in the west to Kwihl in the east, the two guards at its south door.
    m.fillRect(180, 454, 203, 475, wall);
    m.fillRect(181, 455, 202, 474, floor);
    m.fillRect(190, 475, 193, 475, floor);
    // The secret room, one gate away from the hall.
    m.fillRect(181, 448, 188, 454, wall);
    m.fillRect(182, 449, 187, 453, t(T::rFloorStoneFramed1));
    m.setTerrain(static_cast<int>(LIBRARY_SECRETROOM_GATE_X), static_cast<int>(LIBRARY_SECRETROOM_GATE_Y), floor);
    m.addObject(o(O::rGate_Iron), LIBRARY_SECRETROOM_GATE_X, LIBRARY_SECRETROOM_GATE_Y, false, -1,
                LIBRARY_SECRETROOM_SWITCH);
}

} // namespace respack
