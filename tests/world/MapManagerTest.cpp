#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "content/DBMapObjectBH.h"
#include "items/cInventory.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "world/cLOSManager.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

class MapManagerTest : public WorldTest {
protected:
#if defined(__linux__)
    // Whether the system has handed over the page holding the row's first cell.
    static bool rowResident(int y) {
        const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        const uintptr_t at = reinterpret_cast<uintptr_t>(cMapManager::mTileData +
                                                         static_cast<size_t>(y) * cMapManager::MAPPING_TILESINMAP);
        unsigned char resident = 0;
        EXPECT_EQ(mincore(reinterpret_cast<void*>(at / page * page), page, &resident), 0);
        return resident & 1;
    }
#endif
};

TEST_F(MapManagerTest, QueriesOutsideTheGridAnswerTheirOutsideValue) {
    for (auto [x, y] : {std::pair{1000, 0}, {0, -1}, {-5, -5}, {0, 1000}}) {
        EXPECT_EQ(cMapManager::getTileSafe(x, y), nullptr);
        EXPECT_TRUE(cMapManager::getTileSafe_IsCollision(x, y, 0));
        EXPECT_FALSE(cMapManager::getTileSafe_GETDOESVISBLYBLOCK(x, y));
        EXPECT_FALSE(cMapManager::getTileSafe_IsMinetrack_AndNotClosedGate(x, y));
        EXPECT_FALSE(cMapManager::getTileSafe_IsLOSBlack(x, y));
        EXPECT_TRUE(cMapManager::getTileSafe_IsLOSBlack_OR_Wall(x, y));
        EXPECT_TRUE(cMapManager::getTileSafe_IsLOSBlack_OR_Wall_OR_Water(x, y));
        EXPECT_TRUE(cMapManager::isTile_PitOrInvalid_Safe(x, y));
    }
    EXPECT_NE(cMapManager::getTileSafe(999, 999), nullptr);
    EXPECT_EQ(cMapManager::getTile(7, 9)->mGridLoc_X, 7);
    EXPECT_EQ(cMapManager::getTile(7, 9)->mGridLoc_Y, 9);
}

TEST_F(MapManagerTest, CellQueriesInsideTheGrid) {
    cMapFileWriter w(10, static_cast<uint8_t>(DBTerrainBH::rDirt->mIndexInContainer));
    w.setTerrain(1, 1, static_cast<uint8_t>(DBTerrainBH::rGrassToWater1->mIndexInContainer));
    w.setTerrain(2, 1, static_cast<uint8_t>(DBTerrainBH::rWater->mIndexInContainer));
    ASSERT_TRUE(load(w));
    // Inequality, not "greater than": a water mover on ground collides.
    EXPECT_TRUE(cMapManager::getTileSafe_IsCollision(0, 0, DBTerrain::COLLISION_WATER));
    EXPECT_FALSE(cMapManager::getTileSafe_IsCollision(0, 0, DBTerrain::COLLISION_NORMAL_GROUND));
    EXPECT_FALSE(cMapManager::getTileSafe_IsLOSBlack_OR_Wall_OR_Water(1, 1)); // a transition is not water
    EXPECT_TRUE(cMapManager::getTileSafe_IsLOSBlack_OR_Wall_OR_Water(2, 1));
    cMapManager::getTile(0, 0)->mIsLOSBlack = true;
    cMapManager::mLOSEnabledFinal = false;
    EXPECT_FALSE(cMapManager::getTileSafe_IsLOSBlack_OR_Wall(0, 0));
    cMapManager::mLOSEnabledFinal = true;
    EXPECT_TRUE(cMapManager::getTileSafe_IsLOSBlack_OR_Wall(0, 0));
    cMapManager::mLOSEnabledFinal = false;
    cMapManager::getTile(0, 0)->mIsLOSBlack = false;
    // A closed gate on a track cell hides the track.
    cTile* t = cMapManager::getTile(3, 3);
    t->mIsMinecartTrack = true;
    EXPECT_TRUE(cMapManager::getTileSafe_IsMinetrack_AndNotClosedGate(3, 3));
    t->mIsThereAGateHere_OpenOrClosed = true;
    t->mBakedCollisionType_Final = DBTerrain::COLLISION_WALL;
    EXPECT_FALSE(cMapManager::getTileSafe_IsMinetrack_AndNotClosedGate(3, 3));
}

TEST_F(MapManagerTest, GroundInventoriesExistForEveryMapAndNoFurther) {
    EXPECT_EQ(cMapManager::mMapInventory.size(), 102u);
    EXPECT_NE(cMapManager::getMapInventorySafe(0), nullptr);
    EXPECT_NE(cMapManager::getMapInventorySafe(101), nullptr);
    EXPECT_EQ(cMapManager::getMapInventorySafe(102), nullptr);
    EXPECT_EQ(cMapManager::getMapInventorySafe(-1), nullptr);
}

// Each inventory is visited once in 102 ticks and ages by the whole round: an item no one sees goes at its map's
// next visit, even one dropped just before it; a shown one ages a tenth of the round and stays.
TEST_F(MapManagerTest, GroundItemsAgeByAWholeRoundAtTheirMapsVisit) {
    cMapManager::resetMapInventoriesCompletely_ForNewGame();
    cMapManager::mMapInventory_LastUpdatedInventoryIndex = 0;
    const int mapIndex = 5;
    cInventory* ground = cMapManager::getMapInventorySafe(mapIndex);
    auto tick = [] { cMapManager::updateMapInventories(true); };
    for (int i = 0; i < mapIndex; ++i)
        tick(); // the visits of maps 0..4
    cItem* justDropped = ground->addItem_AsMapItem(nullptr, 1, cMapPosition(3, 3, mapIndex), nullptr, nullptr);
    cItem* shown = ground->addItem_AsMapItem(nullptr, 1, cMapPosition(3, 4, mapIndex), nullptr, nullptr);
    shown->mLinkedMapItem = reinterpret_cast<cMapItem*>(1);
    cItem* elsewhere = cMapManager::getMapInventorySafe(mapIndex + 1)
                           ->addItem_AsMapItem(nullptr, 1, cMapPosition(3, 3, mapIndex + 1), nullptr, nullptr);
    tick(); // map 5's visit, just after the drop
    EXPECT_FALSE(justDropped->mPooled_IsActive);
    EXPECT_TRUE(shown->mPooled_IsActive);
    EXPECT_NEAR(shown->mMapTimeSinceCreated, 10.2f, 1e-4f);
    EXPECT_TRUE(elsewhere->mPooled_IsActive) << "another map's ground waits for its own visit";
    EXPECT_FLOAT_EQ(elsewhere->mMapTimeSinceCreated, 0.0f);
    tick();
    EXPECT_FALSE(elsewhere->mPooled_IsActive);
    // With a live view it ages ten times slower and is never removed.
    for (int i = 0; i < 102 * 20; ++i)
        tick();
    EXPECT_TRUE(shown->mPooled_IsActive);
    shown->mLinkedMapItem = nullptr;
    cMapManager::resetMapInventoriesCompletely_ForNewGame();
    EXPECT_FALSE(ground->hasAnyItems_Slow());
}

TEST_F(MapManagerTest, ManualPlacementsFileWithOrWithoutAFlag) {
    cMapObjectPlaceholder* none =
        cMapManager::spawnMapObjectPlaceholder_Manual(DBMapObjectBH::rBarrel_S, cMapPosition(40.5f, 2, 3), -1);
    cMapObjectPlaceholder* zero =
        cMapManager::spawnMapObjectPlaceholder_Manual(DBMapObjectBH::rBarrel_S, cMapPosition(41.5f, 2, 3), 0);
    EXPECT_FALSE(none->hasFlag());
    ASSERT_TRUE(zero->hasFlag());
    EXPECT_EQ(zero->mFlag->mInt1, 0);
    EXPECT_EQ(zero->mMapPosition.mMapIndex, 3);
    EXPECT_EQ(cChunkManager::get(3, 0)->mMapObjectPlaceholderTotal, 2);
}

// A load rewrites each cell it reads whole: what the file says, the cell's own variation and coordinates,
// and fresh sight, path and roguelike state; the cell outside the file keeps what it had.
TEST_F(MapManagerTest, ALoadRewritesItsCellsWholeAndKeepsEachCellsVariation) {
    const float variation44 = tile(4, 4)->mVariation;
    const float variation99 = tile(9, 9)->mVariation;
    ASSERT_NE(variation44, variation99); // drawn apart when the grid was made

    cMapFileWriter first(10, terrainNumber(DBTerrainBH::rWallBrick1));
    ASSERT_TRUE(load(first));
    EXPECT_TRUE(tile(4, 4)->mIsVisibilityBlock);
    cTile* t = tile(4, 4);
    t->mIsLOSBlack = true;
    t->mIsMinecartTrack = true;
    t->mIsThereAGateHere_OpenOrClosed = true;
    t->mRogue_HasLightHereTemp = true;
    t->mRogueType = 3;
    t->mPathFinding_F = t->mPathFinding_G = t->mPathFinding_H = 7;
    t->mPathFinding_ParentTile = tile(3, 3);
    tile(12, 12)->mIsLOSBlack = true; // outside the next file

    cMapFileWriter second(10, terrainNumber(DBTerrainBH::rDirt));
    ASSERT_TRUE(load(second));
    EXPECT_EQ(t->mTerrainData, DBTerrainBH::rDirt);
    EXPECT_EQ(t->mBakedCollisionType_BaseFromMapLoad, DBTerrainBH::rDirt->mCollisionTypeBYTE);
    EXPECT_EQ(t->mBakedCollisionType_Final, DBTerrainBH::rDirt->mCollisionTypeBYTE);
    EXPECT_FALSE(t->mIsVisibilityBlock);
    EXPECT_FALSE(t->mIsLOSBlack);
    EXPECT_FALSE(t->mIsMinecartTrack);
    EXPECT_FALSE(t->mIsThereAGateHere_OpenOrClosed);
    EXPECT_FALSE(t->mRogue_HasLightHereTemp);
    EXPECT_EQ(t->mRogueType, 0);
    EXPECT_EQ(t->mRogueLinkedMapObjectPlaceholder, nullptr);
    EXPECT_EQ(t->mPathFinding_F + t->mPathFinding_G + t->mPathFinding_H, 0);
    EXPECT_EQ(t->mPathFinding_ParentTile, nullptr);
    EXPECT_EQ(t->mGridLoc_X, 4);
    EXPECT_EQ(t->mGridLoc_Y, 4);
    EXPECT_EQ(t->mVariation, variation44);
    EXPECT_EQ(tile(9, 9)->mVariation, variation99);
    EXPECT_TRUE(tile(12, 12)->mIsLOSBlack);
    tile(12, 12)->mIsLOSBlack = false;
}

// Footprints are baked in batches after their cells are asked for ahead: every object's lands, including
// the last, unfinished batch.
TEST_F(MapManagerTest, FootprintsOfManyObjectsAllLand) {
    cMapFileWriter w(60, terrainNumber(DBTerrainBH::rDirt));
    const int barrel = DBMapObjectBH::rBarrel_S->mIndexInContainer;
    ASSERT_GT(DBMapObjectBH::rBarrel_S->mCollision_NumberOfTilesToSetAsPathFindingCollision_X, 0);
    for (int i = 0; i < 50; ++i)
        w.addObject(barrel, static_cast<float>(i), static_cast<float>(i % 7), false, -1, -1);
    ASSERT_TRUE(load(w));
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(tile(i, i % 7)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL) << i;
    EXPECT_EQ(tile(5, 30)->mBakedCollisionType_Final, DBTerrainBH::rDirt->mCollisionTypeBYTE);
}

// A row's cells are made when the row is first asked for. A load makes the rows it writes and no more, a row no map
// reached reads as the grid made it, loading maps back and forth leaves the same rows made, and the pages of rows
// never asked for are never touched.
TEST_F(MapManagerTest, ALoadMakesOnlyItsRowsAndARowNoMapReachedReadsAsTheGridMadeIt) {
    cMapManager::resetAllForTest();
    pf::Random::global().seed(11);
    cMapManager::init();
    ASSERT_EQ(cMapManager::rowsMade(), 0);
    // Column by column from the generator, whichever row is made first.
    std::vector<float> draws;
    pf::Random::global().seed(11);
    for (int i = 0; i < 2 * cMapManager::MAPPING_TILESINMAP; ++i)
        draws.push_back(pf::Random::global().range(0.0f, 1.0f));

    cMapFileWriter small(10, terrainNumber(DBTerrainBH::rDirt));
    cMapFileWriter big(30, terrainNumber(DBTerrainBH::rWallBrick1));
    ASSERT_TRUE(load(small));
    EXPECT_EQ(cMapManager::rowsMade(), 10);
    EXPECT_FALSE(cMapManager::isRowMade(10));

    struct Cell {
        int x, y;
        size_t draw;
    };
    for (const Cell c : {Cell{0, 500, 500}, Cell{1, 999, 1999}, Cell{0, 12, 12}, Cell{15, 0, SIZE_MAX}}) {
        const cTile* t = cMapManager::getTileSafe(c.x, c.y);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->mGridLoc_X, c.x);
        EXPECT_EQ(t->mGridLoc_Y, c.y);
        if (c.draw != SIZE_MAX) {
            EXPECT_EQ(t->mVariation, draws[c.draw]) << c.x << "," << c.y;
        }
        if (c.y < 10) continue; // row 0 is the small map's: its cells past the file are made fresh too
        EXPECT_EQ(t->mTerrainData, nullptr);
        EXPECT_EQ(t->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL);
        EXPECT_TRUE(cMapManager::getTileSafe_IsCollision(c.x, c.y, DBTerrain::COLLISION_NORMAL_GROUND));
    }
    EXPECT_EQ(tile(15, 0)->mTerrainData, nullptr);
    EXPECT_EQ(tile(15, 0)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL);
    const int asked = 10 + 3; // rows 12, 500 and 999

    // A sweep of the whole grid's sight flags leaves the rows not made alone.
    cLOSManager::resetAllForTest();
    cLOSManager::bake_VisibleBlockMap();
    EXPECT_EQ(cMapManager::rowsMade(), asked);

    ASSERT_TRUE(load(big));
    const int afterBig = cMapManager::rowsMade();
    EXPECT_EQ(afterBig, 30 + 2);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(load(small));
        EXPECT_EQ(cMapManager::rowsMade(), afterBig);
        ASSERT_TRUE(load(big));
        EXPECT_EQ(cMapManager::rowsMade(), afterBig);
    }
    EXPECT_EQ(tile(20, 20)->mTerrainData, DBTerrainBH::rWallBrick1);
#if defined(__linux__)
    // Far from every row asked for, the grid's pages were never handed over.
    EXPECT_FALSE(rowResident(800));
#endif
}

// The rows a map's load will write are taken in ahead on a worker: their pages are there before the load, no cell is
// made by it, and the load then writes its cells as it would have.
TEST_F(MapManagerTest, RowsTakenInAheadAreThereBeforeTheLoadWhichStillMakesTheirCells) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lorwyck-rows-ahead-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Map_Files");
    cMapFileWriter w(300, terrainNumber(DBTerrainBH::rDirt));
    ASSERT_TRUE(w.writeFile((folder / cMapManager::mapResourcePath(3)).string()));
    const std::string oldRoot = pf::Resources::root();
    pf::Resources::setRoot(folder.string());
    cMapManager::resetAllForTest();
    cMapManager::init();
    EXPECT_FALSE(rowResident(250));
    cMapManager::prepareRowsFor(3);
    cMapManager::prepareRowsFor(77); // no such file: nothing to take in
    cMapManager::waitForRowsAheadForTest();
    EXPECT_TRUE(rowResident(0));
    EXPECT_TRUE(rowResident(250));
    EXPECT_FALSE(rowResident(800));
    EXPECT_EQ(cMapManager::rowsMade(), 0);
    EXPECT_TRUE(loadBytes(w.toBytes(), 3));
    EXPECT_EQ(cMapManager::rowsMade(), 300);
    EXPECT_EQ(tile(299, 299)->mTerrainData, DBTerrainBH::rDirt);
    EXPECT_EQ(tile(299, 299)->mGridLoc_Y, 299);
    EXPECT_EQ(tile(310, 299)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL);
    pf::Resources::setRoot(oldRoot);
    std::filesystem::remove_all(folder);
#endif
}
