#include "tools/respack/StandInMap0_Lorwyck.h"

#include "content/DBMapObjectBH.h"
#include "content/DBSwitchBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/cMapFileWriter.h"

namespace respack {

void standInMap0_Lorwyck(cMapFileWriter& m) {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    // Plain ground round both, so the open tile is dirt.
    m.fillRect(LORWYCK_STEEPH_LIT_X - 1, LORWYCK_STEEPH_DARK_Y - 2, LORWYCK_STEEPH_DARK_X + 2,
               LORWYCK_STEEPH_DARK_Y + 2, t(T::rDirt));
    // One cell walled in on every side: no line of sight reaches it from anywhere.
    m.fillRect(LORWYCK_STEEPH_DARK_X - 1, LORWYCK_STEEPH_DARK_Y - 1, LORWYCK_STEEPH_DARK_X + 1,
               LORWYCK_STEEPH_DARK_Y + 1, t(T::rWallBrick1));
    m.setTerrain(LORWYCK_STEEPH_DARK_X, LORWYCK_STEEPH_DARK_Y, t(T::rDirt));
    // The north gate stands shut until the north-gate switch is set.
    m.addObject(o(O::rGate_Iron), LORWYCK_NORTHGATE_X, LORWYCK_NORTHGATE_Y, false, -1,
                DBSwitchBH::SWITCH_LORWYCK_NORTHGATE);
}

} // namespace respack
