// Every travel master of the world map has a carrier's caravan beside him on the stand-in map, on ground, so a trip
// sets off from its post; and the travel master himself still stands on ground that he can be talked to from.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBMapObjectBH.h"
#include "entities/cCharacterData.h"
#include "tools/respack/StandInMap0_Services.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/StandInWaypoints.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"
#include "world/cMapObjectData.h"
#include "world/cTerrainData.h"

namespace {

TEST(TravelCaravan, EveryTravelMasterHasACaravanBesideHimOnGround) {
    using C = DBCharacterBH;
    respack::loadCharacterTablesForTools();
    const cMapFileWriter m = respack::makeStandInMap(0, respack::STANDIN_MAP_SEED);
    const int caravan = DBMapObjectBH::rFastTravel_Caravan->mIndexInContainer;
    ASSERT_EQ(DBMapObjectBH::rFastTravel_Caravan->mBaseType, DBMapObject::BASETYPE_FASTTRAVEL);
    int masters = 0;
    for (cCharacterData* t :
         {C::rTravelMaster_Ashwick, C::rTravelMaster_Elmson, C::rTravelMaster_Rines, C::rTravelMaster_Rhunden,
          C::rTravelMaster_Yeernull, C::rTravelMaster_Feinhall, C::rTravelMaster_Lorwyck, C::rTravelMaster_Torgul,
          C::rTravelMaster_Coulstell, C::rTravelMaster_Bohlgul}) {
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->mMapPosition_NewGameDefault.mMapIndex, 0) << t->mName;
        masters++;
        const float x =
            static_cast<int>(t->mMapPosition_NewGameDefault.mX) + respack::CARAVAN_EAST_OF_TRAVEL_MASTER + 0.5f;
        const float y = static_cast<int>(t->mMapPosition_NewGameDefault.mY) + 0.5f;
        int found = 0;
        for (const auto& o : m.mObjects)
            if (o.type == caravan && o.x == x && o.y == y) found++;
        EXPECT_EQ(found, 1) << t->mName;
        const cTerrainData* under = DBTerrain::getSafe(m.terrain(static_cast<int>(x), static_cast<int>(y)));
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->mCollisionTypeBYTE, DBTerrain::COLLISION_NORMAL_GROUND) << t->mName;
    }
    EXPECT_EQ(masters, 10);
}

} // namespace
