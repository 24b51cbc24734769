#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixture.h"
#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "entities/cEntityData.h"
#include "platform/Resources.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "tools/respack/StandInMap0_Casters.h"
#include "tools/respack/StandInMap0_Locks.h"
#include "tools/respack/StandInMap0_Travel.h"
#include "tools/respack/StandInMap_HazardRoom.h"
#include "tools/respack/StandInWaypoints.h"
#include "world/DBTerrain.h"
#include "world/cTerrainData.h"

class StandInMapsTest : public WorldTest {};

TEST_F(StandInMapsTest, EveryMapOfTheTableHasAStandInThatLoads) {
    for (int i = 0; i < 102; ++i) {
        const cMapFileWriter m = respack::makeStandInMap(i, respack::STANDIN_MAP_SEED);
        SCOPED_TRACE(i);
        EXPECT_TRUE(load(m, i));
        EXPECT_GT(cMapObjectPlaceholder::mStaticArrayTotal, 0);
        // The roguelike hub is the one map without creatures: the run's safe room.
        if (i != 50) {
            EXPECT_GT(cEntityPlaceholder::mStaticArrayTotal, 0);
        }
    }
}

TEST_F(StandInMapsTest, TheSameSeedGivesTheSameMap) {
    for (int i : {0, 1, 57}) {
        EXPECT_EQ(respack::makeStandInMap(i, 7).toBytes(), respack::makeStandInMap(i, 7).toBytes());
        EXPECT_NE(respack::makeStandInMap(i, 7).toBytes(), respack::makeStandInMap(i, 8).toBytes());
    }
}

TEST_F(StandInMapsTest, TheOverworldHasWaterForestMountainsAndWalledSettlements) {
    const cMapFileWriter m = respack::makeStandInMap(0, respack::STANDIN_MAP_SEED);
    auto count = [&](cTerrainData* row) {
        int n = 0;
        for (uint8_t b : m.mTerrain)
            n += b == row->mIndexInContainer ? 1 : 0;
        return n;
    };
    EXPECT_GT(count(DBTerrainBH::rWater), 1000);
    EXPECT_GT(count(DBTerrainBH::rGrassToWater1), 50);
    EXPECT_GT(count(DBTerrainBH::rForest), 100);
    EXPECT_GT(count(DBTerrainBH::rMountainLarge), 1000);
    EXPECT_GT(count(DBTerrainBH::rPath), 100);
    EXPECT_GT(count(DBTerrainBH::rWallBrick1), 200);
}

// The pack's own files, through the resource loader, as the game state's start loads map 0.
TEST_F(StandInMapsTest, ThePacksMapZeroLoadsThroughTheResources) {
    const std::string saved = pf::Resources::root();
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    testsupport::LogCapture log;
    EXPECT_TRUE(cMapManager::loadMap(0, false, -1000, -1000, false));
    EXPECT_TRUE(log.contains("MAP LOADED! Time="));
    EXPECT_EQ(cMapManager::mCurrentMapIndex, 0);
    EXPECT_EQ(cMapManager::getTile(respack::ASHWICK_GATE_X, respack::ASHWICK_GATE_Y + 2)->mTerrainData,
              DBTerrainBH::rDirt); // Ashwick's square
    EXPECT_TRUE(cMapManager::loadMap(101, false, -1000, -1000, false));
    pf::Resources::setRoot(saved);
}

// The first stand-in town once stood in the fields north of the mountains, far from every place of the place table;
// what it held now stands at the places. Nothing built is left there: no walls, no floors, no objects.
TEST_F(StandInMapsTest, NoTownIsLeftInTheFieldsNorthOfTheMountains) {
    const cMapFileWriter m = respack::makeStandInMap(0, respack::STANDIN_MAP_SEED);
    constexpr int X0 = 165, Y0 = 165, X1 = 235, Y1 = 235;
    int built = 0, dirt = 0;
    for (int y = Y0; y <= Y1; ++y)
        for (int x = X0; x <= X1; ++x) {
            const uint8_t b = m.terrain(x, y);
            built += b == DBTerrainBH::rWallBrick1->mIndexInContainer ||
                     b == DBTerrainBH::rWallWooden1->mIndexInContainer ||
                     b == DBTerrainBH::rFloorWood1->mIndexInContainer;
            dirt += b == DBTerrainBH::rDirt->mIndexInContainer;
        }
    EXPECT_EQ(built, 0);
    EXPECT_LT(dirt, 40) << "a dirt square is left";
    int objects = 0;
    for (const auto& o : m.mObjects)
        objects += o.x >= X0 && o.x <= X1 + 1 && o.y >= Y0 && o.y <= Y1 + 1;
    EXPECT_EQ(objects, 0);
}

// Every object the running-game tests and the travel, lock and quest runs walk up to stands where their tiles say.
TEST_F(StandInMapsTest, WhatTheRunsWalkUpToStandsAtItsPlace) {
    using O = DBMapObjectBH;
    namespace r = respack;
    const struct Case {
        const char* what;
        int map;
        cMapObjectData* type;
        float x, y;
        int flag;
    } cases[] = {
        {"Ashwick's welcome sign", 0, O::rSignpost_Wood_1, r::ASHWICK_SIGN_X, r::ASHWICK_SIGN_Y, 0},
        {"the banker's iron strongbox", 0, O::rChest_Iron, r::ASHWICK_STRONGBOX_X, r::ASHWICK_STRONGBOX_Y, 9},
        {"the cook's fire", 0, O::rCampfire_S, r::ASHWICK_CAMPFIRE_X, r::ASHWICK_CAMPFIRE_Y, -1},
        {"the alchemist's bench", 0, O::rAlchemy_Workbench, r::ASHWICK_ALCHEMY_X, r::ASHWICK_ALCHEMY_Y, -1},
        {"the smith's anvil", 0, O::rMetalwork_Anvil, r::ASHWICK_ANVIL_X, r::ASHWICK_ANVIL_Y, -1},
        {"the south street's barrel", 0, O::rBarrel_M, r::ASHWICK_STREET_BARREL_X, r::ASHWICK_STREET_BARREL_Y, -1},
        {"the travel post", 0, O::rFastTravel_Caravan, r::TRAVEL_CARAVAN_X, r::TRAVEL_CARAVAN_Y, -1},
        {"the portal to the castle", 0, O::rPortal, r::TRAVEL_PORTAL_X, r::TRAVEL_PORTAL_Y, 55},
        {"the yard's bed", 0, O::rBed_1, r::TRAVEL_BED_X, r::TRAVEL_BED_Y, -1},
        {"the yard's spawn point", 0, O::rSpiritSpawn, r::TRAVEL_SPAWN_X, r::TRAVEL_SPAWN_Y, -1},
        {"the yard's ladder", 0, O::rLadder_Wood_D, r::TRAVEL_LADDER_X, r::TRAVEL_LADDER_Y, r::TRAVEL_LADDER_DUNGEON},
        {"the first cart", 0, O::rMinecart_H, r::TRACK_X0 + 0.5f, r::TRACK_Y + 0.5f, -1},
        {"the lever", 0, O::rSwitch_Floor_Wood, r::LOCKS_LEVER_X, r::LOCKS_LEVER_Y, 28},
        {"the red door", 0, O::rDoorIron_1, r::LOCKS_RYDOOR_X, r::LOCKS_RYDOOR_Y, -1},
        {"the red key's chest", 0, O::rChest_Wooden_1, r::LOCKS_RYCHEST_X, r::LOCKS_RYCHEST_Y, r::LOCKS_RYCHEST_RED},
        {"the door room's door", r::HAZARD_ROOM_MAP, O::rDoorWooden_1, r::DOOR_ROOM_DOOR_X, r::DOOR_ROOM_DOOR_Y, -1},
    };
    cMapFileWriter maps[2] = {respack::makeStandInMap(0, respack::STANDIN_MAP_SEED),
                              respack::makeStandInMap(r::HAZARD_ROOM_MAP, respack::STANDIN_MAP_SEED)};
    for (const Case& c : cases) {
        const cMapFileWriter& m = maps[c.map == 0 ? 0 : 1];
        int found = 0;
        for (const auto& o : m.mObjects)
            found +=
                o.type == c.type->mIndexInContainer && o.x == c.x && o.y == c.y && (c.flag < 0 || o.flag == c.flag);
        EXPECT_EQ(found, 1) << c.what;
        // Standing on ground a body can walk up to, not left inside a wall.
        const uint8_t under = m.terrain(static_cast<int>(c.x), static_cast<int>(c.y));
        EXPECT_NE(under, DBTerrainBH::rWallBrick1->mIndexInContainer) << c.what;
    }
    // The field's rats and casters stand within a short walk of the field runs' start, and none on the new game's
    // road from the sewer into Ashwick.
    const cMapFileWriter& world = maps[0];
    int rats = 0, casters = 0;
    for (const auto& e : world.mEntities) {
        const float d = std::hypot(e.x - r::FIELD_START_X, e.y - r::FIELD_START_Y);
        if (d > 30) continue;
        rats +=
            e.body == DBEntityBH::de_Rat_S->mIndexInContainer || e.body == DBEntityBH::de_Rat_S_Dark->mIndexInContainer;
        casters += e.body == DBEntityBH::de_Metler_Fire->mIndexInContainer ||
                   e.body == DBEntityBH::de_Grub_Horned->mIndexInContainer ||
                   e.body == DBEntityBH::de_Spider_Dark->mIndexInContainer;
        EXPECT_GT(e.x, r::ASHWICK_SEWER_ARRIVAL_X + 15) << "a body by the road at " << e.x << "," << e.y;
    }
    EXPECT_EQ(rats, 3);
    EXPECT_EQ(casters, 3);
}

TEST_F(StandInMapsTest, TheTailRatsPackStandsOnOpenGroundSouthWestOfTheTownOffTheRoad) {
    namespace r = respack;
    const cMapFileWriter world = r::makeStandInMap(0, r::STANDIN_MAP_SEED);
    const cEntityData* kind = r::tailRatsKind();
    ASSERT_NE(kind, nullptr);
    // The kind's own drop row gives the tails the kitchen asks for, and its level is a newcomer's.
    float tailChance = 0;
    for (const cItemDrop& d : kind->mDropData)
        if (d.mItemData == DBItemBH::rRatTail) tailChance += d.mChance;
    EXPECT_GT(tailChance, 0.0f) << "the pack's kind drops no tails";
    EXPECT_LE(kind->mLevel, 5);
    int pack = 0;
    for (const auto& e : world.mEntities) {
        if (std::hypot(e.x - r::TAIL_RATS_X, e.y - r::TAIL_RATS_Y) > 10) continue;
        SCOPED_TRACE(::testing::Message() << "a body at " << e.x << "," << e.y);
        EXPECT_EQ(e.body, kind->mIndexInContainer);
        pack += e.body == kind->mIndexInContainer;
        const cTerrainData* under = DBTerrain::getSafe(world.terrain(static_cast<int>(e.x), static_cast<int>(e.y)));
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->mCollisionTypeBYTE, DBTerrain::COLLISION_NORMAL_GROUND);
        // South of the town's wall and west of it, beyond a rat's notice of the south road.
        EXPECT_GT(e.y, r::ASHWICK_Y1);
        EXPECT_LT(e.x, r::ASHWICK_X0 - 12);
        EXPECT_LT(std::hypot(e.x - r::ASHWICK_X0, e.y - r::ASHWICK_Y1), 30.0f);
    }
    EXPECT_EQ(pack, r::TAIL_RATS);
}
