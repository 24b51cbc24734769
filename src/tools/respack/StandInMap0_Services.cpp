/*
 * Puts caravans beside the travel masters and builds the companion's cell. The caravans follow
 * positions read from the character table, while the cell uses fixed coordinates; both lay their
 * ground before adding the objects that stand on it.
 */
#include "tools/respack/StandInMap0_Services.h"

#include "content/DBCharacterBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBSwitchBH.h"
#include "content/DBTerrainBH.h"
#include "entities/cCharacterData.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/StandInWaypoints.h"

namespace respack {

void standInMap0_Services(cMapFileWriter& m) {
    using C = DBCharacterBH;
    using O = DBMapObjectBH;
    using T = DBTerrainBH;
    // The loop below reads the masters' pointers and start positions, so this has to come first.
    loadCharacterTablesForTools();
    for (cCharacterData* master :
         {C::rTravelMaster_Ashwick, C::rTravelMaster_Elmson, C::rTravelMaster_Rines, C::rTravelMaster_Rhunden,
          C::rTravelMaster_Yeernull, C::rTravelMaster_Feinhall, C::rTravelMaster_Lorwyck, C::rTravelMaster_Torgul,
          C::rTravelMaster_Coulstell, C::rTravelMaster_Bohlgul}) {
        // A master that is null or starts on another map gets no caravan.
        if (!master || master->mMapPosition_NewGameDefault.mMapIndex != 0) continue;
        // The cast drops the fraction to get a tile, and the half added later centres the caravan
        // on it: a master at x 100.5 gives tile 103 and a caravan at 103.5.
        const int x = static_cast<int>(master->mMapPosition_NewGameDefault.mX) + CARAVAN_EAST_OF_TRAVEL_MASTER;
        const int y = static_cast<int>(master->mMapPosition_NewGameDefault.mY);
        // A patch of path under it, so it never stands in water or on a wall.
        m.fillRect(x - 1, y - 1, x + 1, y + 1, t(T::rPath));
        m.addObject(o(O::rFastTravel_Caravan), x + 0.5f, y + 0.5f);
    }
}

void standInMap0_CompanionCell(cMapFileWriter& m) {
    using O = DBMapObjectBH;
    using T = DBTerrainBH;
    const int x0 = COMPANION_CELL_X0, y0 = COMPANION_CELL_Y0, x1 = COMPANION_CELL_X1, y1 = COMPANION_CELL_Y1;
    m.fillRect(x0, y0, x1, y1, t(T::rWallWooden1));
    // Filling one tile further in leaves a wall one tile thick, with floor from 345 to 350 across
    // and 532 to 536 down.
    m.fillRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, t(T::rFloorWood1));
    const int gx = static_cast<int>(COMPANION_GATE_X), gy = static_cast<int>(COMPANION_GATE_Y);
    // The gate's tile (347, 537) lies in the south wall, so it becomes floor only after the wall
    // is laid.
    m.setTerrain(gx, gy, t(T::rFloorWood1));
    // The way from the gate down to the lever, so neither stands in water or on a wall.
    m.fillRect(gx - 1, gy + 1, gx + 1, static_cast<int>(COMPANION_LEVER_Y) + 2, t(T::rPath));
    m.addObject(o(O::rGate_Iron), COMPANION_GATE_X, COMPANION_GATE_Y, false, -1, DBSwitchBH::SWITCH_COMPANION);
    m.addObject(o(O::rEventInvisible), COMPANION_EVENT_X, COMPANION_EVENT_Y, false, -1, 649);
    // The lever carries the same switch number as the gate, which is what ties the two together.
    m.addObject(o(O::rSwitch_Floor_Wood), COMPANION_LEVER_X, COMPANION_LEVER_Y, false, -1,
                DBSwitchBH::SWITCH_COMPANION);
}

} // namespace respack
