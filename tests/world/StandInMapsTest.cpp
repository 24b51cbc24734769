#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "content/DBTerrainBH.h"
#include "platform/Resources.h"

class StandInMapsTest : public WorldTest {};

TEST_F(StandInMapsTest, EveryMapOfTheTableHasAStandInThatLoads) {
    for (int i = 0; i < 102; ++i) {
        const cMapFileWriter m = respack::makeStandInMap(i, respack::STANDIN_MAP_SEED);
        SCOPED_TRACE(i);
        EXPECT_TRUE(load(m, i));
        EXPECT_GT(cMapObjectPlaceholder::mStaticArrayTotal, 0);
        // The roguelike hub is the one map without creatures: the run's safe room.
        if (i != 50) EXPECT_GT(cEntityPlaceholder::mStaticArrayTotal, 0);
    }
}

TEST_F(StandInMapsTest, TheSameSeedGivesTheSameMap) {
    for (int i : {0, 1, 57}) {
        EXPECT_EQ(respack::makeStandInMap(i, 7).toBytes(), respack::makeStandInMap(i, 7).toBytes());
        EXPECT_NE(respack::makeStandInMap(i, 7).toBytes(), respack::makeStandInMap(i, 8).toBytes());
    }
}

TEST_F(StandInMapsTest, TheOverworldHasWaterForestMountainsAndAWalledTown) {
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
    EXPECT_EQ(cMapManager::getTile(200, 200)->mTerrainData, DBTerrainBH::rDirt); // the town square
    EXPECT_TRUE(cMapManager::loadMap(101, false, -1000, -1000, false));
    pf::Resources::setRoot(saved);
}
