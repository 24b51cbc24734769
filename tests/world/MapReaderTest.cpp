#include <gtest/gtest.h>

#include <string>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "WorldFixture.h"
#include "content/DBEntityBH.h"
#include "content/DBMapObjectBH.h"
#include "core/cGameSettings.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "rules/cActionManager.h"
#include "story/DBLock.h"
#include "world/DBMap.h"
#include "world/cFadeManager.h"

namespace {

// Test-only object types past the game's rows: a three-cell footprint and a wide automatic door. Looked up
// by name, not kept in statics, since the tables are rebuilt for every test.
cMapObjectData* threeWide() {
    if (cMapObjectData* row = DBMapObject::getFromName("TestThreeWide")) return row;
    cMapObjectData* row = nullptr;
    DBMapObject::cr(row, DBMapObject::BASETYPE_GENERIC, "dm_test", "", false, false, false, 0, 0, 8, 0, 1, "",
                    "TestThreeWide", 0, 0, 0, 0, 0, DBMapObject::FLIPTYPE_LOAD_FROM_FILE);
    row->mCollision_NumberOfTilesToSetAsPathFindingCollision_X = 3;
    return row;
}
cMapObjectData* door(int width) {
    const std::string name = "TestDoor" + std::to_string(width);
    if (cMapObjectData* row = DBMapObject::getFromName(name)) return row;
    cMapObjectData* row = nullptr;
    DBMapObject::cr(row, DBMapObject::BASETYPE_AUTODOOR, "dm_door", "", true, false, false, 0, 0, 8, 0, 1, "", name, 0,
                    0, 0, 0, 0, DBMapObject::FLIPTYPE_ORIGINAL_ONLY);
    row->mCollision_NumberOfTilesToSetAsPathFindingCollision_X = width;
    return row;
}

uint8_t ground() {
    return static_cast<uint8_t>(DBTerrainBH::rDirt->mIndexInContainer);
}
uint8_t water() {
    return static_cast<uint8_t>(DBTerrainBH::rWater->mIndexInContainer);
}

} // namespace

class MapReaderTest : public WorldTest {};

TEST_F(MapReaderTest, ReadsTerrainRowsAndCollisionKinds) {
    cMapFileWriter w(20, ground());
    w.setTerrain(3, 4, water());
    w.setTerrain(5, 4, static_cast<uint8_t>(DBTerrainBH::rWallBrick1->mIndexInContainer));
    w.setTerrain(6, 4, 200); // names no row
    ASSERT_TRUE(load(w));
    EXPECT_EQ(tile(0, 0)->mTerrainData, DBTerrainBH::rDirt);
    EXPECT_EQ(tile(3, 4)->mBakedCollisionType_Final, DBTerrain::COLLISION_WATER);
    EXPECT_EQ(tile(5, 4)->mBakedCollisionType_BaseFromMapLoad, DBTerrain::COLLISION_WALL);
    EXPECT_EQ(tile(6, 4)->mTerrainData, nullptr);
    EXPECT_EQ(tile(6, 4)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL);
    EXPECT_TRUE(cMapManager::isTile_PitOrInvalid_Safe(6, 4));
    EXPECT_TRUE(cMapManager::getTileSafe_IsLOSBlack_OR_Wall(6, 4));
}

TEST_F(MapReaderTest, ASmallerMapLeavesTheOuterCellsAsTheyWere) {
    cMapFileWriter big(600, static_cast<uint8_t>(DBTerrainBH::rSand->mIndexInContainer));
    ASSERT_TRUE(load(big));
    tile(550, 10)->mIsMinecartTrack = true;
    cMapFileWriter small(500, ground());
    ASSERT_TRUE(load(small));
    EXPECT_EQ(tile(499, 499)->mTerrainData, DBTerrainBH::rDirt);
    EXPECT_EQ(tile(500, 0)->mTerrainData, DBTerrainBH::rSand);
    EXPECT_EQ(tile(0, 500)->mTerrainData, DBTerrainBH::rSand);
    EXPECT_TRUE(tile(550, 10)->mIsMinecartTrack);
}

TEST_F(MapReaderTest, EntityRecordsStandInTheCellCentre) {
    cMapFileWriter w(40, ground());
    w.addEntity(DBEntityBH::de_Rat_S->mIndexInContainer, 10, 20);
    ASSERT_TRUE(load(w, 7));
    ASSERT_EQ(cEntityPlaceholder::mStaticArrayTotal, 1);
    const cEntityPlaceholder* e = cEntityPlaceholder::mStaticArray[0];
    EXPECT_EQ(e->mEntityData, DBEntityBH::de_Rat_S);
    EXPECT_TRUE(e->mMapPosition.isSameAs(cMapPosition(10.5f, 20.5f, 7)));
    EXPECT_TRUE(e->mMapPosition_FromMapLoad.isSameAs(e->mMapPosition));
    EXPECT_EQ(e->mCharacterData, nullptr);
    EXPECT_GT(e->mCurrentHP, 0);
}

TEST_F(MapReaderTest, AFlippedWideObjectExtendsToTheWest) {
    for (bool flipped : {true, false}) {
        cMapFileWriter w(40, ground());
        w.addObject(threeWide()->mIndexInContainer, 10.7f, 5.2f, flipped);
        ASSERT_TRUE(load(w));
        SCOPED_TRACE(flipped);
        for (int x = 6; x <= 14; ++x) {
            const bool blocked = flipped ? (x >= 8 && x <= 10) : (x >= 10 && x <= 12);
            EXPECT_EQ(tile(x, 5)->mBakedCollisionType_Final, blocked ? DBTerrain::COLLISION_WALL : 0) << x;
            EXPECT_EQ(tile(x, 5)->mBakedCollisionType_BaseFromMapLoad, 0);
        }
        ASSERT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 1);
        EXPECT_EQ(cMapObjectPlaceholder::mStaticArray[0]->mFlipScale.x, flipped ? -1.0f : 1.0f);
    }
}

TEST_F(MapReaderTest, AOneCellAutomaticDoorNeverBlocksAWiderOneDoes) {
    cMapFileWriter w(40, ground());
    w.addObject(door(1)->mIndexInContainer, 5.5f, 5.5f);
    w.addObject(door(2)->mIndexInContainer, 20.5f, 5.5f);
    ASSERT_TRUE(load(w));
    EXPECT_EQ(tile(5, 5)->mBakedCollisionType_Final, 0);
    EXPECT_EQ(tile(20, 5)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL);
    EXPECT_EQ(tile(21, 5)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL);
}

TEST_F(MapReaderTest, WaterNeverBecomesWall) {
    cMapFileWriter w(40, water());
    w.addObject(DBMapObjectBH::rCrate_L->mIndexInContainer, 5.5f, 5.5f);
    w.addObject(threeWide()->mIndexInContainer, 10.5f, 5.5f);
    w.addObjectSecondList(DBMapObjectBH::rCrate_L->mIndexInContainer, 20.5f, 5.5f);
    ASSERT_TRUE(load(w));
    for (int x : {5, 10, 11, 12, 20})
        EXPECT_EQ(tile(x, 5)->mBakedCollisionType_Final, DBTerrain::COLLISION_WATER) << x;
}

TEST_F(MapReaderTest, OnlyFlipTypeTwoReadsTheFlipByte) {
    if (DBLock::mData.size() < 4)
        while (DBLock::mData.size() < 4)
            DBLock::cr();
    cMapFileWriter w(40, ground());
    w.addObject(DBMapObjectBH::rBed_1->mIndexInContainer, 3.5f, 3.5f, true, 2, 77);       // flip byte, lock, flag
    w.addObject(DBMapObjectBH::rCrate_L->mIndexInContainer, 8.5f, 3.5f, true, -1, 5);     // no flip byte
    w.addObject(DBMapObjectBH::rCrate_L->mIndexInContainer, 9.5f, 3.5f, false, 9999, -1); // lock names none
    const std::vector<uint8_t> bytes = w.toBytes();
    // The bed's record is 4+4+4 + flip 1 + lock 1+4 + flag 1+4; the crate's has no flip byte.
    const size_t terrainEnd = 8 + 40 * 40 + 4;
    EXPECT_EQ(bytes[terrainEnd + 12], 1); // the flip byte, right after the bed's position
    ASSERT_TRUE(loadBytes(bytes));
    ASSERT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 3);
    const cMapObjectPlaceholder* bed = cMapObjectPlaceholder::mStaticArray[0];
    EXPECT_EQ(bed->mFlipScale.x, -1);
    EXPECT_EQ(bed->mLock, DBLock::getSafe(2));
    ASSERT_TRUE(bed->hasFlag());
    EXPECT_EQ(bed->mFlag->mInt1, 77);
    const cMapObjectPlaceholder* crate = cMapObjectPlaceholder::mStaticArray[1];
    EXPECT_EQ(crate->mFlipScale.x, 1); // flip type 0: never mirrored
    EXPECT_EQ(crate->mFlag->mInt1, 5);
    EXPECT_EQ(cMapObjectPlaceholder::mStaticArray[2]->mLock, nullptr);
    EXPECT_FALSE(cMapObjectPlaceholder::mStaticArray[2]->hasFlag());
}

TEST_F(MapReaderTest, LaddersGoOnTheLadderListAndOffsetsApply) {
    cMapFileWriter w(40, ground());
    w.addObject(DBMapObjectBH::rLadder_Wood_D->mIndexInContainer, 4.5f, 4.5f, false, -1, 3);
    w.addObject(DBMapObjectBH::rJugsAndPots->mIndexInContainer, 6.5f, 6.5f);
    w.addObjectSecondList(DBMapObjectBH::rLadder_Wood_U->mIndexInContainer, 8.5f, 8.5f);
    w.addMinecartCell(12, 13);
    ASSERT_TRUE(load(w, 9));
    EXPECT_EQ(cMapManager::mLaddersOnMap_Total, 1);
    EXPECT_EQ(cMapManager::mLaddersOnMap[0]->mMapObjectData, DBMapObjectBH::rLadder_Wood_D);
    EXPECT_EQ(cMapManager::mLaddersOnMap[0]->mMapPosition.mMapIndex, 9);
    EXPECT_FLOAT_EQ(cMapObjectPlaceholder::mStaticArray[1]->mMapPosition.mY, 6.5f - 0.33f);
    EXPECT_TRUE(tile(12, 13)->mIsMinecartTrack);
    EXPECT_EQ(cChunkManager::get(0, 0)->mMapObjectPlaceholderTotal, 3);
}

TEST_F(MapReaderTest, AnotherVersionReadsNothingAndKeepsTheTerrain) {
    cMapFileWriter first(30, static_cast<uint8_t>(DBTerrainBH::rSand->mIndexInContainer));
    ASSERT_TRUE(load(first));
    cMapFileWriter w(30, ground());
    w.mVersion = 7;
    w.addObject(DBMapObjectBH::rCrate_L->mIndexInContainer, 5.5f, 5.5f);
    LogCatcher log;
    cMapManager::reset_PrepareForNewMapLoad_MapData();
    EXPECT_FALSE(load(w, 12));
    EXPECT_EQ(tile(1, 1)->mTerrainData, DBTerrainBH::rSand);
    EXPECT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 0);
    EXPECT_TRUE(log.contains("Map=12"));
}

// Every way a file can break gives one line naming the map and the reason, an empty grid and empty
// pools, and false.
TEST_F(MapReaderTest, BrokenFilesFailCleanly) {
    auto withInt = [](std::vector<uint8_t> b, size_t at, int32_t v) {
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };
    cMapFileWriter good(10, ground());
    good.addObject(DBMapObjectBH::rBarrel_S->mIndexInContainer, 2.5f, 2.5f);
    good.addEntity(DBEntityBH::de_Rat_S->mIndexInContainer, 3, 3);
    good.addMinecartCell(1, 1);
    good.addObjectSecondList(DBMapObjectBH::rCrate_L->mIndexInContainer, 4.5f, 4.5f);
    const std::vector<uint8_t> bytes = good.toBytes();
    const size_t c1At = 8 + 100, obj = c1At + 4, c2At = obj + 14, ent = c2At + 4, c3At = ent + 12, cell = c3At + 4,
                 c4At = cell + 8;
    ASSERT_TRUE(loadBytes(bytes));

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    cMapFileWriter tooBig(1, ground());
    std::vector<uint8_t> nan = bytes;
    const float notANumber = std::nanf("");
    std::memcpy(nan.data() + obj + 4, &notANumber, 4);
    const std::vector<Case> cases = {
        {"side 0", withInt(bytes, 4, 0), "side 0"},
        {"side 1001", withInt(bytes, 4, 1001), "side 1001"},
        {"negative side", withInt(bytes, 4, -5), "side -5"},
        {"unknown object type", withInt(bytes, obj, 699), "object type 699"},
        {"negative object type", withInt(bytes, obj, -1), "object type -1"},
        {"object type past the capacity", withInt(bytes, obj, 5000), "object type 5000"},
        {"unknown body", withInt(bytes, ent, 420), "body 420"},
        {"minecart cell outside", withInt(bytes, cell, 1000), "minecart cell"},
        {"negative minecart cell", withInt(bytes, cell + 4, -1), "minecart cell"},
        {"negative count", withInt(bytes, c2At, -1), "negative"},
        {"count past the end", withInt(bytes, c4At, 1 << 30), "more than the file holds"},
        {"huge object count", withInt(bytes, c1At, 0x7fffffff), "more than the file holds"},
        {"position not a number", nan, "position outside"},
        {"empty", {}, "version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good map first, so the failure has something to clear.
        ASSERT_TRUE(loadBytes(bytes));
        LogCatcher log;
        EXPECT_FALSE(loadBytes(c.bytes, 33));
        EXPECT_EQ(log.count("MAP LOAD FAILED! Map=33"), 1);
        EXPECT_TRUE(log.contains(c.reason)) << (log.mLines.empty() ? "" : log.mLines[0]);
        EXPECT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 0);
        EXPECT_EQ(cEntityPlaceholder::mStaticArrayTotal, 0);
        EXPECT_EQ(cMapManager::mLaddersOnMap_Total, 0);
        EXPECT_EQ(cChunkManager::get(0, 0)->mMapObjectPlaceholderTotal, 0);
        if (c.bytes.size() > 4) {
            EXPECT_EQ(tile(0, 0)->mTerrainData, nullptr);
            EXPECT_EQ(tile(0, 0)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL);
            EXPECT_FALSE(tile(1, 1)->mIsMinecartTrack);
        }
    }
}

TEST_F(MapReaderTest, EveryTruncationFailsCleanly) {
    cMapFileWriter w(6, ground());
    w.addObject(DBMapObjectBH::rBed_1->mIndexInContainer, 2.5f, 2.5f, true, 0, 4);
    w.addEntity(DBEntityBH::de_Rat_S->mIndexInContainer, 3, 3);
    w.addMinecartCell(1, 1);
    w.addObjectSecondList(DBMapObjectBH::rCrate_L->mIndexInContainer, 4.5f, 4.5f);
    const std::vector<uint8_t> bytes = w.toBytes();
    for (size_t n = 0; n < bytes.size(); ++n) {
        LogCatcher log;
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(loadBytes(cut)) << n;
        EXPECT_EQ(log.count("MAP LOAD FAILED!"), 1) << n;
        EXPECT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 0) << n;
        EXPECT_EQ(cEntityPlaceholder::mStaticArrayTotal, 0) << n;
    }
    // Bytes after the second list are ignored.
    std::vector<uint8_t> longer = bytes;
    longer.insert(longer.end(), {1, 2, 3});
    EXPECT_TRUE(loadBytes(longer));
}

class MapLoadTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        mDir = std::filesystem::temp_directory_path() / ("lorwyck_maps_" + std::to_string(::getpid()));
        std::filesystem::create_directories(mDir / "Map_Files");
        mSavedRoot = pf::Resources::root();
        pf::Resources::setRoot(mDir.string());
    }
    void TearDown() override {
        pf::Resources::setRoot(mSavedRoot);
        std::filesystem::remove_all(mDir);
    }
    void put(int index, const cMapFileWriter& w) {
        ASSERT_TRUE(w.writeFile((mDir / "Map_Files" / ("bc" + std::to_string(index))).string()));
    }
    std::filesystem::path mDir;
    std::string mSavedRoot;
};

TEST_F(MapLoadTest, LoadMapReportsItsResult) {
    cMapFileWriter w(20, ground());
    w.addObject(DBMapObjectBH::rBarrel_S->mIndexInContainer, 2.5f, 2.5f);
    put(3, w);
    LogCatcher log;
    EXPECT_TRUE(cMapManager::loadMap(3, false, -1000, -1000, false));
    EXPECT_EQ(cMapManager::mCurrentMapIndex, 3);
    EXPECT_EQ(cMapManager::mCurrentMapData, DBMap::get(3));
    EXPECT_TRUE(log.contains("MAP LOADED! Time="));
    EXPECT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 1);

    // A missing file: the previous map's objects are gone, the failure is reported.
    EXPECT_FALSE(cMapManager::loadMap(4, true, -1000, -1000, false));
    EXPECT_TRUE(log.contains("COULD NOT OPEN MAP INDEX=4"));
    EXPECT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 0);
}

TEST_F(MapLoadTest, MapIndexesOutsideTheTableAreRefusedBeforeAnythingChanges) {
    cMapFileWriter w(20, ground());
    w.addObject(DBMapObjectBH::rBarrel_S->mIndexInContainer, 2.5f, 2.5f);
    put(3, w);
    ASSERT_TRUE(cMapManager::loadMap(3, false, -1000, -1000, false));
    for (int bad : {-1, 102, 250, 1 << 30}) {
        LogCatcher log;
        EXPECT_FALSE(cMapManager::loadMap(bad, true, -1000, -1000, false)) << bad;
        EXPECT_TRUE(log.contains("MAP LOAD REFUSED"));
        EXPECT_EQ(cMapManager::mCurrentMapIndex, 3);
        EXPECT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 1);
    }
}

// The fade's completion action reaches the map change through the dispatcher's table.
TEST_F(MapLoadTest, AFadedMapChangeLoadsItsMapWhenTheFadeRunsItsAction) {
    cMapFileWriter zero(20, ground());
    put(0, zero);
    cMapFileWriter three(20, ground());
    put(3, three);
    cMapManager::loadMap_RequestWithFade(5, 5, 3, 1);
    ASSERT_NE(cFadeManager::mAction_OnFadedToBlackComplete, nullptr);
    EXPECT_TRUE(cActionManager::processAction(cFadeManager::mAction_OnFadedToBlackComplete.get(), nullptr, nullptr,
                                              nullptr, 1, nullptr, nullptr, nullptr));
    EXPECT_EQ(cMapManager::mCurrentMapIndex, 3);
    EXPECT_EQ(cMapManager::mChangingMapWithFade_TargetMapPosition, nullptr);
}

TEST_F(MapLoadTest, AFailedFadedMapChangeSendsThePlayersBackToMapZero) {
    cMapFileWriter zero(20, ground());
    put(0, zero);
    cMapFileWriter broken(20, ground());
    broken.addEntity(4000, 1, 1); // a body that does not exist
    put(5, broken);
    cEntity player;
    cMapManager::carryOverEntityList_Reset();
    cMapManager::carryOverEntityList_Add(&player);
    LogCatcher log;
    cMapManager::loadMap_RequestWithFade(5, 5, 5, 1);
    EXPECT_TRUE(cFadeManager::isCurrentlyFadingToBlack());
    // What the fade's action does when the screen is black.
    EXPECT_FALSE(cMapManager::loadMap_RequestWithFade_Fulfil());
    EXPECT_EQ(cMapManager::mCurrentMapIndex, 0);
    EXPECT_FALSE(cMapManager::mLastLoadFailureMessage.empty());
    EXPECT_TRUE(log.contains("MAP CHANGE FAILED! Map=5"));
    EXPECT_EQ(cMapManager::mChangingMapWithFade_TargetMapPosition, nullptr);
    cMapManager::carryOverEntityList_Reset();
}

// After the reader, the carried entities either keep the position the fade gave them (tile -1000) and
// only change map, or stand at the given tile.
TEST_F(MapLoadTest, CarriedEntitiesKeepTheirPlaceOrMoveToTheGivenTile) {
    cMapFileWriter w(20, ground());
    put(3, w);
    const float savedW = cGameSettings::ORMET_TILEW, savedH = cGameSettings::ORMET_TILEH;
    cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1; // what the presenter measures in the game
    struct Case {
        float tileX, tileY;
        pf::Vec2 want;
    };
    for (Case c : {Case{-1000, -1000, {4.5f, 6.5f}}, Case{7, 9, {7, 9}}, Case{-1000, 2, {4.5f, 6.5f}}}) {
        SCOPED_TRACE(testing::Message() << c.tileX << ", " << c.tileY);
        cEntity carried;
        carried.mMapPosition->set(4.5f, 6.5f, 0);
        cMapManager::carryOverEntityList_Reset();
        cMapManager::carryOverEntityList_Add(&carried);
        ASSERT_TRUE(cMapManager::loadMap(3, true, c.tileX, c.tileY, false));
        EXPECT_EQ(carried.mMapPosition->mMapIndex, 3);
        EXPECT_FLOAT_EQ(carried.mMapPosition->mX, c.want.x);
        EXPECT_FLOAT_EQ(carried.mMapPosition->mY, c.want.y);
        if (c.tileX != -1000) EXPECT_EQ(carried.getPosition(), pf::Vec2(c.want.x, -c.want.y));
        cMapManager::carryOverEntityList_Reset();
    }
    cGameSettings::ORMET_TILEW = savedW;
    cGameSettings::ORMET_TILEH = savedH;
}
