#include <gtest/gtest.h>

#include <utility>

#include "WorldFixture.h"
#include "content/DBMapObjectBH.h"
#include "world/cMapObject.h"

TEST(MapObjectTable, RowsKeepTheirCatalogueNumbersAndFlipTypes) {
    respack::loadWorldTablesForTools();
    ASSERT_GE(DBMapObject::mTotal, 315);
    EXPECT_EQ(DBMapObject::mArraySize, 700);
    EXPECT_EQ(DBMapObject::mData.size(), static_cast<size_t>(DBMapObject::mTotal));
    EXPECT_EQ(DBMapObject::getSafe(700), nullptr);
    EXPECT_EQ(DBMapObject::getSafe(-1), nullptr);
    struct Pin {
        cMapObjectData* row;
        int type;
        uint8_t flip;
        int base;
    };
    for (const Pin& p : {Pin{DBMapObjectBH::rBarrel_S, 0, 1, 8}, Pin{DBMapObjectBH::rCrate_L, 15, 0, 0},
                         Pin{DBMapObjectBH::rTable_L_1, 23, 0, 0}, Pin{DBMapObjectBH::rKitchen_FryFire, 161, 0, 28},
                         Pin{DBMapObjectBH::rBed_1, 292, 2, 19}, Pin{DBMapObjectBH::rBed_Bloody_2, 295, 2, 19},
                         Pin{DBMapObjectBH::rSleepingBag, 296, 0, 19}, Pin{DBMapObjectBH::rLadder_Iron_D, 304, 0, 35},
                         Pin{DBMapObjectBH::rFastTravel_Banner, 314, 0, 0}}) {
        SCOPED_TRACE(p.type);
        EXPECT_EQ(p.row->mIndexInContainer, p.type);
        EXPECT_EQ(DBMapObject::get(p.type), p.row);
        EXPECT_EQ(p.row->mFlipType, p.flip);
        EXPECT_EQ(p.row->mBaseType, p.base);
    }
    EXPECT_EQ(DBMapObject::getFromName("Fry-Fire"), DBMapObjectBH::rKitchen_FryFire);
    EXPECT_EQ(DBMapObject::getFromName("Kitchen_FryFire"), nullptr);
    EXPECT_EQ(DBMapObject::getFromName("Signpost_Shop_Locksmith"), DBMapObjectBH::rSignpost_Shop_Banker);
    EXPECT_EQ(DBMapObject::getFromName("barrel_s"), nullptr);
}

TEST(MapObjectTable, BuilderDerivesTemplateFootprintAndFlags) {
    respack::loadWorldTablesForTools();
    // Breakables take the breakable template and change collision with their state.
    EXPECT_EQ(DBMapObjectBH::rBarrel_S->mUniquePrefabName, DBMapObjectBH::prefab_MapObject_Breakable);
    EXPECT_TRUE(DBMapObjectBH::rBarrel_S->mCollision_DoesChangeVaryingOnState);
    EXPECT_EQ(DBMapObjectBH::rBarrel_S->mCollision_NumberOfTilesToSetAsPathFindingCollision_X, 1);
    // The wide template is the only way to a two-cell footprint.
    EXPECT_EQ(DBMapObjectBH::rTable_L_1->mCollision_NumberOfTilesToSetAsPathFindingCollision_X, 2);
    EXPECT_EQ(DBMapObjectBH::rTable_M_1->mCollision_NumberOfTilesToSetAsPathFindingCollision_X, 1);
    // No collider: no footprint, and the template follows interactivity.
    EXPECT_EQ(DBMapObjectBH::rChair_U_1->mCollision_NumberOfTilesToSetAsPathFindingCollision_X, 0);
    EXPECT_EQ(DBMapObjectBH::rChair_U_1->mUniquePrefabName, DBMapObjectBH::prefab_MapObject_NoCollision_OrInteraction);
    EXPECT_EQ(DBMapObjectBH::rLadder_Wood_D->mUniquePrefabName,
              DBMapObjectBH::prefab_MapObject_NoCollision_HasInteraction);
    EXPECT_TRUE(DBMapObjectBH::rLadder_Wood_D->mIsInteractive);
    EXPECT_TRUE(DBMapObjectBH::rBed_1->mContainsFlagInfo);
    EXPECT_TRUE(DBMapObjectBH::rSignpost_Wood_1->mContainsFlagInfo);
    EXPECT_FALSE(DBMapObjectBH::rBarrel_S->mContainsFlagInfo);
    EXPECT_TRUE(DBMapObjectBH::rHayFloor_S->mIsFloorItem);
    EXPECT_FLOAT_EQ(DBMapObjectBH::rJugsAndPots->m2DRPG_PlacementWhenLoadOffsetY, -0.33f);
    EXPECT_FLOAT_EQ(DBMapObjectBH::rMetalwork_Bellows->m2DRPG_PlacementWhenLoadOffsetX, -0.1f);
    EXPECT_EQ(DBMapObjectBH::rSpiritSpawn_Gold->mSubType, DBMapObject::SUBTYPE_SPAWN_GOLD);
    EXPECT_EQ(DBMapObjectBH::rSpiritSpawn_Gold->mSpineSkinName, "1");
    EXPECT_FLOAT_EQ(DBMapObjectBH::rBarrel_S->mStatTHP, 8.0f);
    EXPECT_TRUE(DBMapObject::mBaseTypesRequireUpdate[DBMapObject::BASETYPE_TRAP]);
}

TEST(MapObjectPool, GrowsByOnePointEightAndAlwaysByAtLeastOne) {
    const std::pair<int, int> lengths[] = {{0, 1}, {1, 2}, {2, 3}, {5, 9}, {20, 36}, {36, 64}, {64, 115}};
    for (auto [from, to] : lengths)
        EXPECT_EQ(cMapObject::grownLength(from), to) << from;
}
