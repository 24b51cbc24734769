#include "tools/respack/StandInMap0_Services.h"

#include "content/DBCharacterBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "entities/cCharacterData.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/StandInWaypoints.h"

namespace respack {

void standInMap0_Services(cMapFileWriter& m) {
    using C = DBCharacterBH;
    using O = DBMapObjectBH;
    using T = DBTerrainBH;
    loadCharacterTablesForTools();
    for (cCharacterData* master :
         {C::rTravelMaster_Ashwick, C::rTravelMaster_Elmson, C::rTravelMaster_Rines, C::rTravelMaster_Rhunden,
          C::rTravelMaster_Yeernull, C::rTravelMaster_Feinhall, C::rTravelMaster_Lorwyck, C::rTravelMaster_Torgul,
          C::rTravelMaster_Coulstell, C::rTravelMaster_Bohlgul}) {
        if (!master || master->mMapPosition_NewGameDefault.mMapIndex != 0) continue;
        const int x = static_cast<int>(master->mMapPosition_NewGameDefault.mX) + CARAVAN_EAST_OF_TRAVEL_MASTER;
        const int y = static_cast<int>(master->mMapPosition_NewGameDefault.mY);
        // A patch of path under it, so it never stands in water or on a wall.
        m.fillRect(x - 1, y - 1, x + 1, y + 1, t(T::rPath));
        m.addObject(o(O::rFastTravel_Caravan), x + 0.5f, y + 0.5f);
    }
}

} // namespace respack
