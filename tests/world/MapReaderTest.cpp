/*
 * Builds map files in memory with cMapFileWriter, runs them through cMapManager and checks what
 * lands in the tile grid, the placeholder pools and the log. The MapReaderTest cases mostly hand
 * bytes straight to the reader, while the MapLoadTest cases put numbered files in a temporary
 * resource root and go through loadMap, the fade request and the post-load steps. The grid, pools,
 * object tables, carry-over list and music state are static and shared between tests, so
 * expectations depend on a reset or an earlier load, and a case that changes a shared row or
 * registers a local object has to undo that before it ends.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <string>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "WorldFixture.h"
#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioMusic.h"
#include "combat/cFormulaManagerBH.h"
#include "content/DBEntityBH.h"
#include "content/DBMapObjectBH.h"
#include "core/cDifficultySettings.h"
#include "core/cGameSettings.h"
#include "core/cStepTrace.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Music.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "rules/cActionManager.h"
#include "story/DBLock.h"
#include "world/DBMap.h"
#include "world/cFadeManager.h"
#include "world/cMapObject.h"
#include "world/cMapPictures.h"

namespace {

// Test-only object types past the game's rows: a three-cell footprint and a wide automatic door.
// Found by name, so a table rebuilt by another test gets them again.
cMapObjectData* threeWide() {
    cMapObjectData* row = DBMapObject::getFromName("TestThreeWide");
    // The row is created once and then reused, since the table outlives a single test. cr hands
    // the new row back through its first argument, which is why row can be dereferenced right
    // after the call.
    if (!row) {
        DBMapObject::cr(row, {}, DBMapObject::BASETYPE_GENERIC, "dm_test", "", false, false, false, 0, 0, 8, 0, 1,
                        nullptr, "", "TestThreeWide", 0, 0, 0, 0, 0, false, DBMapObject::FLIPTYPE_LOAD_FROM_FILE);
        // This count decides how many cells the load turns into wall for one object, here three in
        // a line along x. The type also stores its mirroring in the file, so a test can choose the
        // side on which the two extra cells lie.
        row->mCollision_NumberOfTilesToSetAsPathFindingCollision_X = 3;
    }
    return row;
}
cMapObjectData* door(int width) {
    // The width is part of the name, so door(1) and door(2) are two separate rows and asking for
    // one never alters the footprint of the other.
    const std::string name = "TestDoor" + std::to_string(width);
    cMapObjectData* row = DBMapObject::getFromName(name);
    if (!row) {
        DBMapObject::cr(row, {}, DBMapObject::BASETYPE_AUTODOOR, "dm_door", "", true, false, false, 0, 0, 8, 0, 1,
                        nullptr, "", name, 0, 0, 0, 0, 0, false, DBMapObject::FLIPTYPE_ORIGINAL_ONLY);
        row->mCollision_NumberOfTilesToSetAsPathFindingCollision_X = width;
    }
    return row;
}

// Terrain is stored as one byte per cell, hence the narrowing of the row index. The index is
// looked up on each call and not cached, because the terrain table can be rebuilt between tests.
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
    // Terrain 200 does not make the load fail. The cell keeps a null terrain pointer and is baked
    // as wall, so it blocks walking and sight and also counts as a pit or invalid tile. Code that
    // reads mTerrainData therefore has to expect null even on a map that loaded.
    EXPECT_EQ(tile(6, 4)->mTerrainData, nullptr);
    EXPECT_EQ(tile(6, 4)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL);
    EXPECT_TRUE(cMapManager::isTile_PitOrInvalid_Safe(6, 4));
    EXPECT_TRUE(cMapManager::getTileSafe_IsLOSBlack_OR_Wall(6, 4));
}

TEST_F(MapReaderTest, ASmallerMapLeavesTheOuterCellsAsTheyWere) {
    cMapFileWriter big(600, static_cast<uint8_t>(DBTerrainBH::rSand->mIndexInContainer));
    ASSERT_TRUE(load(big));
    // The flag is set by hand on a cell beyond the second map's 500 side. It must survive that
    // load, which shows that the reader writes neither terrain nor track flags outside its own
    // square.
    tile(550, 10)->mIsMinecartTrack = true;
    cMapFileWriter small(500, ground());
    ASSERT_TRUE(load(small));
    // Cell 499 is the last index of a 500-wide map and takes the new dirt; index 500 is the first
    // one left alone on either axis and still holds sand from the 600-wide map.
    EXPECT_EQ(tile(499, 499)->mTerrainData, DBTerrainBH::rDirt);
    EXPECT_EQ(tile(500, 0)->mTerrainData, DBTerrainBH::rSand);
    EXPECT_EQ(tile(0, 500)->mTerrainData, DBTerrainBH::rSand);
    EXPECT_TRUE(tile(550, 10)->mIsMinecartTrack);
}

TEST_F(MapReaderTest, EntityRecordsStandInTheCellCentre) {
    cMapFileWriter w(40, ground());
    // The record gives whole cells, 10 and 20, and the reader adds half a cell to each, giving
    // 10.5 and 20.5. The map index 7 comes from the load call and not from the file.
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
        // The fractional position is cut down to its cell, so 10.7 belongs to cell 10. That cell
        // is always part of the footprint: flipped, it covers 8 to 10, and unflipped, 10 to 12.
        // The loop below looks at cells 6 to 14 so that a footprint one cell too long or shifted
        // also shows up.
        w.addObject(threeWide()->mIndexInContainer, 10.7f, 5.2f, flipped);
        ASSERT_TRUE(load(w));
        SCOPED_TRACE(flipped);
        for (int x = 6; x <= 14; ++x) {
            const bool blocked = flipped ? (x >= 8 && x <= 10) : (x >= 10 && x <= 12);
            EXPECT_EQ(tile(x, 5)->mBakedCollisionType_Final, blocked ? DBTerrain::COLLISION_WALL : 0) << x;
            // An object changes the final collision kind and leaves the kind from the terrain
            // untouched. The base value has to stay as loaded so that a cell can later get its own
            // kind back when the object stops blocking.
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
    // The cell of the one-wide door stays open, so path finding can lead through it. With a width
    // of two, both cells, 20 and 21, become wall even though the base type is the same.
    EXPECT_EQ(tile(5, 5)->mBakedCollisionType_Final, 0);
    EXPECT_EQ(tile(20, 5)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL);
    EXPECT_EQ(tile(21, 5)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL);
}

TEST_F(MapReaderTest, WaterNeverBecomesWall) {
    cMapFileWriter w(40, water());
    // All three ways to place a blocker are covered: a one-position crate, a footprint spanning
    // cells 10 to 12, and an object from the second list. Each would wall dry ground or share the
    // same baking, but a water cell has to keep its water kind.
    w.addObject(DBMapObjectBH::rCrate_L->mIndexInContainer, 5.5f, 5.5f);
    w.addObject(threeWide()->mIndexInContainer, 10.5f, 5.5f);
    w.addObjectSecondList(DBMapObjectBH::rCrate_L->mIndexInContainer, 20.5f, 5.5f);
    ASSERT_TRUE(load(w));
    for (int x : {5, 10, 11, 12, 20})
        EXPECT_EQ(tile(x, 5)->mBakedCollisionType_Final, DBTerrain::COLLISION_WATER) << x;
}

TEST_F(MapReaderTest, OnlyFlipTypeTwoReadsTheFlipByte) {
    // The bed refers to lock 2, so the lock table must hold at least rows 0 to 2 before the load.
    // Rows are added only up to four, which leaves a table filled by another test as it is.
    if (DBLock::mData.size() < 4)
        while (DBLock::mData.size() < 4)
            DBLock::cr();
    cMapFileWriter w(40, ground());
    w.addObject(DBMapObjectBH::rBed_1->mIndexInContainer, 3.5f, 3.5f, true, 2, 77);       // flip byte, lock, flag
    // The writer is asked for a flipped crate, yet the crate's type stores no flip byte, so the
    // request has no effect on the file. The reader must make the same decision from the type; if
    // the two disagreed, the lock and flag bytes would be read one byte off.
    w.addObject(DBMapObjectBH::rCrate_L->mIndexInContainer, 8.5f, 3.5f, true, -1, 5);     // no flip byte
    w.addObject(DBMapObjectBH::rCrate_L->mIndexInContainer, 9.5f, 3.5f, false, 9999, -1); // lock names none
    const std::vector<uint8_t> bytes = w.toBytes();
    // The bed's record is 4+4+4 + flip 1 + lock 1+4 + flag 1+4; the crate's has no flip byte.
    const size_t terrainEnd = 8 + 40 * 40 + 4;
    // With a side of 40, terrainEnd is 8 + 1600 + 4 = 1612, the start of the first object record.
    // Type, x and y take 12 bytes, so the flip byte is at 1624.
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
    // Lock number 9999 matches no row and leaves the object without a lock; the load itself still
    // succeeds. A flag of -1 means that no flag is attached, which is why hasFlag has to be asked
    // before mFlag is used.
    EXPECT_EQ(cMapObjectPlaceholder::mStaticArray[2]->mLock, nullptr);
    EXPECT_FALSE(cMapObjectPlaceholder::mStaticArray[2]->hasFlag());
}

TEST_F(MapReaderTest, EveryFlipTypeOfTheCatalogueReadsBackInPlace) {
    // Every type that stores its mirroring, each followed by a type without the byte, so a byte read or missed
    // in the wrong place shifts everything after it; then the always-mirrored mirror.
    cMapFileWriter w(120, ground());
    std::vector<std::pair<int, bool>> placed;
    int n = 0;
    for (int type = 0; type < 671; ++type) { // the game's rows, not the test rows after them
        if (DBMapObject::get(type)->mFlipType != DBMapObject::FLIPTYPE_LOAD_FROM_FILE) continue;
        // Alternating the mirroring makes a reader that ignores the byte, or always reads the same
        // value, fail on half of the records. The running number n is also stored as the flag, so
        // each placeholder can be matched to the record it came from.
        const bool flipped = n % 2 == 0;
        w.addObject(type, 2.5f + static_cast<float>(n), 10.5f, flipped, -1, n);
        w.addObject(DBMapObjectBH::rCrate_L->mIndexInContainer, 2.5f + static_cast<float>(n), 12.5f);
        placed.push_back({type, flipped});
        ++n;
    }
    // A fixed count guards against the loop passing on an empty or shrunken selection. It has to
    // be changed together with the catalogue when a type gains or loses the stored flip, as does
    // the limit of 671 when rows are added.
    ASSERT_EQ(n, 47);
    w.addObject(DBMapObjectBH::rMirrorSpecial->mIndexInContainer, 60.5f, 60.5f);
    ASSERT_TRUE(load(w));
    ASSERT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 2 * 47 + 1);
    for (int i = 0; i < n; ++i) {
        // Objects were written in pairs, so the typed one with number i is at 2 * i and its crate
        // at 2 * i + 1. For i = 3 that means entries 6 and 7; the mirror comes after 47 pairs, at
        // 94.
        const cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(2 * i)];
        SCOPED_TRACE(placed[static_cast<size_t>(i)].first);
        EXPECT_EQ(p->mMapObjectData, DBMapObject::get(placed[static_cast<size_t>(i)].first));
        EXPECT_EQ(p->mFlipScale.x, placed[static_cast<size_t>(i)].second ? -1.0f : 1.0f);
        ASSERT_TRUE(p->hasFlag());
        EXPECT_EQ(p->mFlag->mInt1, i);
        EXPECT_EQ(cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(2 * i + 1)]->mFlipScale.x, 1.0f);
    }
    const cMapObjectPlaceholder* mirror = cMapObjectPlaceholder::mStaticArray[2 * 47];
    EXPECT_EQ(mirror->mMapObjectData, DBMapObjectBH::rMirrorSpecial);
    EXPECT_EQ(mirror->mFlipScale.x, -1.0f);
}

TEST_F(MapReaderTest, LaddersGoOnTheLadderListAndOffsetsApply) {
    cMapFileWriter w(40, ground());
    w.addObject(DBMapObjectBH::rLadder_Wood_D->mIndexInContainer, 4.5f, 4.5f, false, -1, 3);
    w.addObject(DBMapObjectBH::rJugsAndPots->mIndexInContainer, 6.5f, 6.5f);
    w.addObjectSecondList(DBMapObjectBH::rLadder_Wood_U->mIndexInContainer, 8.5f, 8.5f);
    w.addMinecartCell(12, 13);
    ASSERT_TRUE(load(w, 9));
    // Two ladders are placed, but just the one from the first list is expected among the map's
    // ladders. The second one still becomes a placeholder, as the chunk total of 3 below shows.
    EXPECT_EQ(cMapManager::mLaddersOnMap_Total, 1);
    EXPECT_EQ(cMapManager::mLaddersOnMap[0]->mMapObjectData, DBMapObjectBH::rLadder_Wood_D);
    EXPECT_EQ(cMapManager::mLaddersOnMap[0]->mMapPosition.mMapIndex, 9);
    // The jugs are the second record, so they are entry 1. Their type moves them up by 0.33 from
    // the stored y of 6.5, which gives 6.17; the position in the placeholder is therefore not the
    // raw value in the file.
    EXPECT_FLOAT_EQ(cMapObjectPlaceholder::mStaticArray[1]->mMapPosition.mY, 6.5f - 0.33f);
    EXPECT_TRUE(tile(12, 13)->mIsMinecartTrack);
    EXPECT_EQ(cChunkManager::get(0, 0)->mMapObjectPlaceholderTotal, 3);
}

TEST_F(MapReaderTest, AnotherVersionReadsNothingAndKeepsTheTerrain) {
    cMapFileWriter first(30, static_cast<uint8_t>(DBTerrainBH::rSand->mIndexInContainer));
    ASSERT_TRUE(load(first));
    cMapFileWriter w(30, ground());
    // The writer puts this number at the head of the file. The reader has to stop there, before it
    // touches the grid, so the sand of the first map remains, and the crate written after the
    // terrain must not appear in the pool.
    w.mVersion = 7;
    w.addObject(DBMapObjectBH::rCrate_L->mIndexInContainer, 5.5f, 5.5f);
    testsupport::LogCapture log;
    cMapManager::reset_PrepareForNewMapLoad_MapData();
    EXPECT_FALSE(load(w, 12));
    EXPECT_EQ(tile(1, 1)->mTerrainData, DBTerrainBH::rSand);
    EXPECT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 0);
    EXPECT_TRUE(log.contains("Map=12"));
}

// Every way a file can break gives one line naming the map and the reason, an empty grid and empty
// pools, and false.
TEST_F(MapReaderTest, BrokenFilesFailCleanly) {
    // The vector is taken by value, so each call patches its own copy and the good bytes stay
    // intact for the next case and for the reload before it. memcpy is used because the offset
    // need not be aligned for an int.
    auto withInt = [](std::vector<uint8_t> b, size_t at, int32_t v) {
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };
    // Each of the four lists gets exactly one entry, so every count and record sits at a fixed
    // offset. With a side of 10 the first count is at 108, the barrel at 112, the entity count at
    // 126, the rat at 130, the track count at 142, its cell at 146 and the second object count at
    // 154. Changing an entry here, or giving the barrel a lock or flag, moves everything behind
    // it.
    cMapFileWriter good(10, ground());
    good.addObject(DBMapObjectBH::rBarrel_S->mIndexInContainer, 2.5f, 2.5f);
    good.addEntity(DBEntityBH::de_Rat_S->mIndexInContainer, 3, 3);
    good.addMinecartCell(1, 1);
    good.addObjectSecondList(DBMapObjectBH::rCrate_L->mIndexInContainer, 4.5f, 4.5f);
    const std::vector<uint8_t> bytes = good.toBytes();
    const size_t c1At = 8 + 100, obj = c1At + 4, c2At = obj + 14, ent = c2At + 4, c3At = ent + 12, cell = c3At + 4,
                 c4At = cell + 8;
    // The unpatched bytes must load first. Otherwise each broken case below could fail for a
    // reason that has nothing to do with its patch.
    ASSERT_TRUE(loadBytes(bytes));

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    cMapFileWriter tooBig(1, ground());
    std::vector<uint8_t> nan = bytes;
    const float notANumber = std::nanf("");
    // Offset 4 within the record skips the type and hits x. A NaN makes every ordered comparison
    // false, so a range check written as two tests for being too small or too large would let it
    // through.
    std::memcpy(nan.data() + obj + 4, &notANumber, 4);
    // The side is rejected at both ends of its range, and counts are rejected when negative or
    // larger than the remaining bytes could hold. 0x7fffffff is a deliberate extreme: multiplied
    // by a record size of 14 it no longer fits in 32 bits, so the check must not rely on such a
    // product.
    const std::vector<Case> cases = {
        {"side 0", withInt(bytes, 4, 0), "side 0"},
        {"side 1001", withInt(bytes, 4, 1001), "side 1001"},
        {"negative side", withInt(bytes, 4, -5), "side -5"},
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
        // The capture starts after the good load, so the count of one failure line covers the
        // broken load alone.
        testsupport::LogCapture log;
        EXPECT_FALSE(loadBytes(c.bytes, 33));
        EXPECT_EQ(log.countHolding("MAP LOAD FAILED! Map=33"), 1u);
        EXPECT_TRUE(log.contains(c.reason)) << log.text();
        EXPECT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 0);
        EXPECT_EQ(cEntityPlaceholder::mStaticArrayTotal, 0);
        EXPECT_EQ(cMapManager::mLaddersOnMap_Total, 0);
        EXPECT_EQ(cChunkManager::get(0, 0)->mMapObjectPlaceholderTotal, 0);
        // An empty file ends before its version can be read, so nothing is asserted about the grid
        // for it. The other cases get past the version, and for them the terrain of the good map
        // must be gone, the cell must be wall and the track flag set by the good map at 1, 1 must
        // be cleared.
        if (c.bytes.size() > 4) {
            EXPECT_EQ(tile(0, 0)->mTerrainData, nullptr);
            EXPECT_EQ(tile(0, 0)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL);
            EXPECT_FALSE(tile(1, 1)->mIsMinecartTrack);
        }
    }
}

TEST_F(MapReaderTest, ObjectsOfUnknownTypesAreLeftOutAndTheRestLoads) {
    cMapFileWriter good(10, ground());
    good.addObject(DBMapObjectBH::rBarrel_S->mIndexInContainer, 2.5f, 2.5f, false, -1, 7);
    good.addObject(DBMapObjectBH::rBed_1->mIndexInContainer, 3.5f, 2.5f, true);
    good.addObjectSecondList(DBMapObjectBH::rCrate_L->mIndexInContainer, 4.5f, 4.5f);
    good.addObjectSecondList(DBMapObjectBH::rCrate_S->mIndexInContainer, 5.5f, 4.5f);
    const std::vector<uint8_t> bytes = good.toBytes();
    // The barrel starts at 112. Its record has 18 bytes (type, position, lock marker, flag marker,
    // flag value) and the bed's has 15 (type, position, flip, two markers), which leads to 145.
    // Three counts of 4 bytes follow, for the entities, the tracks and the second list, so the
    // first crate is at 157.
    const size_t first = 8 + 100 + 4, second = first + 4 + 8 + 1 + 1 + 4 + 4 + 8 + 1 + 1 + 1 + 4 + 4 + 4;
    for (int32_t bad : {699, -1, 5000}) {
        SCOPED_TRACE(bad);
        std::vector<uint8_t> b = bytes;
        // An unknown type has no row that could say whether a flip byte follows. The barrel has
        // none but does carry a flag, so the bed behind it reads correctly only if the skipped
        // record's flag bytes are consumed as well.
        std::memcpy(b.data() + first, &bad, 4);  // the flagged barrel
        std::memcpy(b.data() + second, &bad, 4); // the first crate of the second list
        testsupport::LogCapture log;
        ASSERT_TRUE(loadBytes(b, 33));
        // Two records are bad, one in each list, yet a single line is expected that sums them up
        // and names the first bad number. A map full of unknown objects thus does not flood the
        // log.
        EXPECT_EQ(log.countHolding("placed objects name no object type"), 1u);
        EXPECT_TRUE(log.contains(fmt::format("the first names {}", bad)));
        // The left-out objects take no slot, so the survivors move up: the bed becomes entry 0 and
        // the small crate entry 1. An index in the pool is therefore not the index of the record
        // in the file.
        ASSERT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 2);
        EXPECT_EQ(cMapObjectPlaceholder::mStaticArray[0]->mMapObjectData, DBMapObjectBH::rBed_1);
        EXPECT_EQ(cMapObjectPlaceholder::mStaticArray[0]->mFlipScale.x, -1.0f);
        EXPECT_EQ(cMapObjectPlaceholder::mStaticArray[1]->mMapObjectData, DBMapObjectBH::rCrate_S);
        EXPECT_EQ(tile(0, 0)->mTerrainData, DBTerrainBH::rDirt);
    }
}

TEST_F(MapReaderTest, EveryTruncationFailsCleanly) {
    // A side of 6 keeps the terrain at 36 bytes, since the loop loads the file once for each
    // possible length. The bed has its flip, lock and flag all present, so the cuts also fall
    // inside those optional parts.
    cMapFileWriter w(6, ground());
    w.addObject(DBMapObjectBH::rBed_1->mIndexInContainer, 2.5f, 2.5f, true, 0, 4);
    w.addEntity(DBEntityBH::de_Rat_S->mIndexInContainer, 3, 3);
    w.addMinecartCell(1, 1);
    w.addObjectSecondList(DBMapObjectBH::rCrate_L->mIndexInContainer, 4.5f, 4.5f);
    const std::vector<uint8_t> bytes = w.toBytes();
    // Length 0 up to one byte short of the whole file are all tried. Even a cut inside the last
    // record must empty the pools, although the objects before it had already been read
    // completely.
    for (size_t n = 0; n < bytes.size(); ++n) {
        testsupport::LogCapture log;
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(loadBytes(cut)) << n;
        EXPECT_EQ(log.countHolding("MAP LOAD FAILED!"), 1u) << n;
        EXPECT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 0) << n;
        EXPECT_EQ(cEntityPlaceholder::mStaticArrayTotal, 0) << n;
    }
    // Bytes after the second list are ignored.
    std::vector<uint8_t> longer = bytes;
    longer.insert(longer.end(), {1, 2, 3});
    EXPECT_TRUE(loadBytes(longer));
}

// Gives each test its own resource root on disk, so that loadMap finds files by map index there in
// place of the game's maps.
class MapLoadTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The process id keeps test binaries running side by side from overwriting or deleting
        // each other's maps.
        mDir = std::filesystem::temp_directory_path() / ("lorwyck_maps_" + std::to_string(::getpid()));
        std::filesystem::create_directories(mDir / "Map_Files");
        mSavedRoot = pf::Resources::root();
        pf::Resources::setRoot(mDir.string());
    }
    void TearDown() override {
        // The root is a process-wide setting, so it goes back to its former value before the
        // directory it points to is deleted.
        pf::Resources::setRoot(mSavedRoot);
        std::filesystem::remove_all(mDir);
    }
    // Writes a map under the name that loadMap looks up, such as Map_Files/bc3 for index 3. An
    // ASSERT in a helper leaves just the helper: the test is marked as failed but goes on running
    // after the call.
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
    testsupport::LogCapture log;
    // The tile -1000, -1000 stands for no destination, so carried entities would keep the position
    // they have.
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
    // The values cover a negative index, two moderate ones past the end of the table and one so
    // large that using it as an offset would go far out of bounds. After each refusal, map 3 and
    // its single barrel must still be in place.
    for (int bad : {-1, 102, 250, 1 << 30}) {
        testsupport::LogCapture log;
        EXPECT_FALSE(cMapManager::loadMap(bad, true, -1000, -1000, false)) << bad;
        EXPECT_TRUE(log.contains("MAP LOAD REFUSED"));
        EXPECT_EQ(cMapManager::mCurrentMapIndex, 3);
        EXPECT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 1);
    }
}

// The fade's completion action reaches the map change through the dispatcher's table.
TEST_F(MapLoadTest, AFadedMapChangeLoadsItsMapWhenTheFadeRunsItsAction) {
    // Map 0 is also on disk because a failed change falls back to it. Ending on index 3 thus shows
    // that the requested map itself was read.
    cMapFileWriter zero(20, ground());
    put(0, zero);
    cMapFileWriter three(20, ground());
    put(3, three);
    cMapManager::loadMap_RequestWithFade(5, 5, 3, 1);
    ASSERT_NE(cFadeManager::mAction_OnFadedToBlackComplete, nullptr);
    // The action is run directly, without stepping the fade, so this checks the link from the
    // stored action to the map change by itself. A fulfilled request clears its target position,
    // which keeps it from being carried out twice.
    EXPECT_TRUE(cActionManager::processAction(cFadeManager::mAction_OnFadedToBlackComplete.get(), nullptr, nullptr,
                                              nullptr, 1, nullptr, nullptr, nullptr));
    EXPECT_EQ(cMapManager::mCurrentMapIndex, 3);
    EXPECT_EQ(cMapManager::mChangingMapWithFade_TargetMapPosition, nullptr);
}

// The new map's picture and rows are asked for from the map update after the request's frame, not on it (a ladder's
// autosave already fills that frame); a load that comes first reads them itself and leaves nothing waiting.
TEST_F(MapLoadTest, AFadedChangeAsksForTheMapAheadFromTheFrameAfterItsRequest) {
    cMapFileWriter zero(20, ground());
    put(0, zero);
    cMapFileWriter three(20, ground());
    put(3, three);
    cMapPictures::resetAllForTest();
    // The frame number is pinned to 500 so that the request and the first update share a frame.
    // Moving it to 501 is what allows the second update to start the preparation; without pinned
    // frames the result would depend on the test's timing.
    pf::Time::setFrameTimesForTest(1.0f / 60.0f, 500);
    cMapManager::loadMap_RequestWithFade(5, 5, 3, 1);
    cMapManager::updateManual();
    EXPECT_FALSE(cMapPictures::hasTried(3)) << "asked for on the request's own frame";
    pf::Time::setFrameTimesForTest(1.0f / 60.0f, 501);
    cMapManager::updateManual();
    EXPECT_TRUE(cMapPictures::hasTried(3));
    EXPECT_EQ(cMapManager::mPrepareAhead_MapIndex, -1);
    EXPECT_TRUE(cMapManager::loadMap_RequestWithFade_Fulfil());
    EXPECT_EQ(cMapManager::mCurrentMapIndex, 3);

    // Fulfilled before any map update: loaded all the same, and no later update asks for that map again.
    cMapPictures::resetAllForTest();
    cMapManager::loadMap_RequestWithFade(5, 5, 0, 1);
    // No update ran between the request and this call, so nothing was prepared and the load must
    // do all the reading. The picture state is then reset, so that hasTried(0) could become true
    // only through a leftover request in the update on frame 502.
    EXPECT_TRUE(cMapManager::loadMap_RequestWithFade_Fulfil());
    EXPECT_EQ(cMapManager::mCurrentMapIndex, 0);
    cMapPictures::resetAllForTest();
    pf::Time::setFrameTimesForTest(1.0f / 60.0f, 502);
    cMapManager::updateManual();
    EXPECT_FALSE(cMapPictures::hasTried(0));
    cMapManager::waitForRowsAheadForTest();
    cMapPictures::resetAllForTest();
    pf::Time::setFrameTimesForTest(0, 0);
}

TEST_F(MapLoadTest, AFailedFadedMapChangeSendsThePlayersBackToMapZero) {
    cMapFileWriter zero(20, ground());
    put(0, zero);
    cMapFileWriter broken(20, ground());
    broken.addEntity(4000, 1, 1); // a body that does not exist
    put(5, broken);
    cEntity player;
    // The list is static and may hold entries from an earlier test. It keeps the address of the
    // local player, so it is emptied again at the end, before the player goes out of scope.
    cMapManager::carryOverEntityList_Reset();
    cMapManager::carryOverEntityList_Add(&player);
    testsupport::LogCapture log;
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

// The whole faded change through the real fade and the real action dispatcher: the map is read in the frame
// the screen is found black, and the fade then turns back.
TEST_F(MapLoadTest, AFadedMapChangeLoadsTheMapOnceTheScreenIsBlack) {
    cMapFileWriter w(20, ground());
    w.addObject(DBMapObjectBH::rBarrel_S->mIndexInContainer, 2.5f, 2.5f);
    put(3, w);
    cEntity player;
    cMapManager::carryOverEntityList_Reset();
    cMapManager::carryOverEntityList_Add(&player);
    cMapManager::loadMap_RequestWithFade(4, 6, 3, 1);
    int frames = 0;
    // The limit of 30 steps ends the loop if the fade never finishes. The index is checked before
    // each step, so a map read at any moment ahead of the last step is caught.
    while (cFadeManager::isCurrentlyFadingToBlack() && frames < 30) {
        EXPECT_NE(cMapManager::mCurrentMapIndex, 3) << "read before the screen was black";
        cFadeManager::updateManualWithDelta(0.1f);
        frames++;
    }
    // Steps of 0.1 make the exact number part of the contract: the load happens inside the
    // eleventh update. Changing the fade's length or the moment it counts as black changes this
    // number.
    EXPECT_EQ(frames, 11);
    EXPECT_EQ(cMapManager::mCurrentMapIndex, 3);
    EXPECT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 1);
    EXPECT_EQ(cMapManager::mChangingMapWithFade_TargetMapPosition, nullptr);
    EXPECT_EQ(cFadeManager::mCurrentState, cFadeManager::STATE_FADE_FROMBLACK);
    cMapManager::carryOverEntityList_Reset();
}

// After the reader, the carried entities either keep the position the fade gave them (tile -1000) and
// only change map, or stand at the given tile.
TEST_F(MapLoadTest, CarriedEntitiesKeepTheirPlaceOrMoveToTheGivenTile) {
    cMapFileWriter w(20, ground());
    put(3, w);
    const float savedW = cGameSettings::ORMET_TILEW, savedH = cGameSettings::ORMET_TILEH;
    // With a tile size of 1, world positions equal tile positions and the numbers below can be
    // compared directly. Both values are global and are put back at the end.
    cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1; // what the presenter measures in the game
    struct Case {
        float tileX, tileY;
        pf::Vec2 want;
    };
    // The third case gives x as -1000 but a real y of 2, and the entity still stays at 4.5, 6.5.
    // The x value alone decides whether the entities are moved.
    for (Case c : {Case{-1000, -1000, {4.5f, 6.5f}}, Case{7, 9, {7, 9}}, Case{-1000, 2, {4.5f, 6.5f}}}) {
        SCOPED_TRACE(testing::Message() << c.tileX << ", " << c.tileY);
        cEntity carried;
        carried.mMapPosition->set(4.5f, 6.5f, 0);
        cMapManager::carryOverEntityList_Reset();
        cMapManager::carryOverEntityList_Add(&carried);
        ASSERT_TRUE(cMapManager::loadMap(3, true, c.tileX, c.tileY, false));
        // The carried entity starts on map 0, and its map index must become 3 in all cases, even
        // when its place does not change.
        EXPECT_EQ(carried.mMapPosition->mMapIndex, 3);
        EXPECT_FLOAT_EQ(carried.mMapPosition->mX, c.want.x);
        EXPECT_FLOAT_EQ(carried.mMapPosition->mY, c.want.y);
        if (c.tileX != -1000) {
            // World y runs opposite to map y, so tile 7, 9 puts the object at 7, -9. This is
            // checked just for the moved case, because setting mMapPosition by hand above does not
            // place the object itself.
            EXPECT_EQ(carried.getPosition(), pf::Vec2(c.want.x, -c.want.y));
        }
        cMapManager::carryOverEntityList_Reset();
    }
    cGameSettings::ORMET_TILEW = savedW;
    cGameSettings::ORMET_TILEH = savedH;
}

// The map reader and the manual spawn give an enemy the health formula's value for the current map's
// difficulty, from rows the body table built with the same formulas.
TEST_F(MapReaderTest, EnemiesGetTheFormulasHealthForTheCurrentDifficulty) {
    {
        cFormulaManagerBH formulas;
        DBEntity::resetAllForTest();
        respack::loadWorldTablesForTools();
        cDifficultySettings tough(2, 1);
        cDifficultySettings::setDifficulty(&tough);
        struct Case {
            bool hard;
            float want; // level 2 rat: stored 56
        };
        // The stored 56 is doubled to 112 at this difficulty, and hard mode triples that to 336.
        // The mode is set before the load because health is fixed when the placeholder is made,
        // and the manual spawn must arrive at the same number.
        for (Case c : {Case{false, 112}, Case{true, 336}}) {
            cGameSettings::MODE_HARDMODE = c.hard;
            cMapFileWriter w(40, ground());
            w.addEntity(DBEntityBH::de_Rat_S->mIndexInContainer, 10, 20);
            ASSERT_TRUE(load(w, 7));
            ASSERT_EQ(cEntityPlaceholder::mStaticArrayTotal, 1);
            EXPECT_EQ(cEntityPlaceholder::mStaticArray[0]->mCurrentHP, c.want) << (c.hard ? "hard" : "normal");
            const cEntityPlaceholder* manual =
                cMapManager::spawnEntityPlaceholder_Manual(DBEntityBH::de_Rat_S, cMapPosition(3, 3, 7), nullptr);
            EXPECT_EQ(manual->mCurrentHP, c.want) << (c.hard ? "hard" : "normal");
        }
        cGameSettings::MODE_HARDMODE = false;
        // The setting points at the local tough object, so it is cleared before the block ends.
        // The hard mode flag is global too and would otherwise raise the health in later tests.
        cDifficultySettings::setDifficulty(nullptr);
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        DBEntity::resetAllForTest();
    }
    // The rest of the binary's tests share rows built the usual way.
    respack::loadWorldTablesForTools();
}

// The reader says what a file came to, so its caller never looks at the bytes itself.
TEST_F(MapReaderTest, TheReaderReportsLoadedWrongVersionOrBroken) {
    using R = cMapManager::LoadResult;
    cMapFileWriter good(12, ground());
    good.addEntity(DBEntityBH::de_Rat_S->mIndexInContainer, 3, 3);
    cMapFileWriter older = good;
    older.mVersion = cMapManager::MAP_FILE_VERSION - 1;
    std::vector<uint8_t> truncated = good.toBytes();
    // The file's last four bytes are the count of the empty second object list. Cutting them off
    // leaves every record whole, so the reader has to notice that a count is absent and not treat
    // it as zero.
    truncated.resize(truncated.size() - cMapFileWriter::COUNT_BYTES);
    std::vector<uint8_t> tooManyEntities = good.toBytes();
    // The entity count sits after the version, the side, the terrain and an empty first object list.
    const size_t entityCountAt = 4 + cMapFileWriter::SIDE_BYTES + 12 * 12 + cMapFileWriter::COUNT_BYTES;
    // The file holds one entity record, so a count of 1000 asks for far more bytes than remain.
    const int32_t many = 1000;
    std::memcpy(tooManyEntities.data() + entityCountAt, &many, 4);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        R want;
    };
    const Case cases[] = {
        {"written by our writer", good.toBytes(), R::Loaded},
        {"another version", older.toBytes(), R::WrongVersion},
        {"cut short", truncated, R::Broken},
        {"shorter than a version", {8, 0}, R::Broken},
        {"a count past the end", tooManyEntities, R::Broken},
    };
    for (const Case& c : cases) {
        // This calls the reader directly, so the pools are emptied by hand first. An entity total
        // of 1 can then come from the current case alone.
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        EXPECT_EQ(cMapManager::loadMap_FromBytes(5, c.bytes.data(), c.bytes.size()), c.want) << c.name;
        EXPECT_EQ(cEntityPlaceholder::mStaticArrayTotal, c.want == R::Loaded ? 1 : 0) << c.name;
    }
}

// The steps after a load run in their fixed order; the same-map paths run their shorter lists without
// reading a file.
TEST_F(MapLoadTest, PostLoadSequencesRunTheirStepsInOrder) {
    std::vector<std::string> steps;
    // The prefix has nine characters, so substr(9) leaves the bare step name. Each name is copied
    // into a string because a view need not outlive the call. The lambda refers to the local list,
    // so it must not be called after this test returns.
    cStepTrace::setListener([&](std::string_view s) {
        if (s.rfind("postload:", 0) == 0) steps.emplace_back(s.substr(9));
    });
    cMapFileWriter w(20, ground());
    put(3, w);
    ASSERT_TRUE(cMapManager::loadMap(3, true, 5, 5, false));
    const std::vector<std::string> full = {"personal portals",
                                           "carried entities",
                                           "fast-travel points",
                                           "players left behind",
                                           "random mini-boss",
                                           "named characters",
                                           "camera to targets",
                                           "sight map",
                                           "game layer",
                                           "boss bar",
                                           "presenter redraw",
                                           "default music",
                                           "weather",
                                           "region at the camera",
                                           "time-of-day light",
                                           "minimap",
                                           "default or requested music",
                                           "clouds",
                                           "darkness",
                                           "seat input and interactions",
                                           "close windows"};
    EXPECT_EQ(steps, full);

    steps.clear();
    // With the last argument true, the steps for carried entities, fast-travel points and players
    // left behind drop out, and the mini-boss moves from fifth place to second, right after the
    // personal portals.
    cMapManager::postLoadProcess(5, 5, true);
    EXPECT_EQ(steps.at(1), "random mini-boss") << "the roguelike loader places its own entities";

    const std::vector<std::string> respawn = {"weather",
                                              "boss bar",
                                              "presenter redraw",
                                              "default music",
                                              "region at the camera",
                                              "minimap",
                                              "default or requested music",
                                              "darkness",
                                              "close windows"};
    steps.clear();
    cMapManager::postLoadProcess_SAMEMAP_RESPAWN();
    EXPECT_EQ(steps, respawn);
    std::vector<std::string> sameMap = respawn;
    // The same-map change is the respawn list with three steps put in after the weather, twelve in
    // all. Deriving one list from the other ties them together: a step added to the respawn path
    // is expected here too.
    sameMap.insert(sameMap.begin() + 1,
                   {"live map objects", "personal portals marked for deletion", "players to the entry point"});
    steps.clear();
    cMapManager::postLoadProcess_SAMEMAP(6, 6, true);
    EXPECT_EQ(steps, sameMap);
    cStepTrace::resetAllForTest();
}

// A new map takes its default music from its row and plays it once the load is done.
TEST_F(MapLoadTest, TheMapsMusicBecomesTheDefaultAfterTheLoad) {
    cMapFileWriter w(20, ground());
    put(3, w);
    cAudioClipGroup music;
    // The group holds a single clip, so the choice of track is certain and the path of the playing
    // music can be compared exactly.
    music.music_SetSize(1)->music_Add("02_Travel_00_001b", 1);
    cMapData* row = DBMap::get(3);
    // The row belongs to the shared map table and is pointed at a local group. It gets its old
    // music back, and the audio state is reset, before that group is destroyed.
    cAudioClipGroup* saved = row->mMapMusic;
    row->mMapMusic = &music;
    ASSERT_TRUE(cMapManager::loadMap(3, true, 5, 5, false));
    EXPECT_EQ(cAudioMusic::mMusicDefaultOnCurrentMapOrLevel.mAudioClipGroup, &music);
    EXPECT_FALSE(cAudioMusic::mIsLoadingMapRightNow);
    // Nothing played before, so the map's track starts at once at full volume.
    EXPECT_TRUE(cAudioMusic::mMusicCurrent.mIsActive);
    EXPECT_EQ(cAudioMusic::mMusicCurrent.mAudioClipGroup, &music);
    EXPECT_EQ(pf::Music::current(), "Audio/Music/02_Travel_00_001b");
    row->mMapMusic = saved;
    cAudioMusic::resetAllForTest();
}

// A live object whose collision follows its state walls its one cell while alive and gives the cell back its
// loaded kind otherwise; other objects leave the cell to the load.
TEST_F(MapReaderTest, AnObjectComingIntoScopeBakesItsCellsCollision) {
    cMapObjectData* gate = DBMapObject::getFromName("TestGate");
    if (!gate) {
        DBMapObject::cr(gate, {}, DBMapObject::BASETYPE_GENERIC, "dm_test", "", false, false, false, 0, 0, 8, 0, 1,
                        nullptr, "", "TestGate", 0, 0, 0, 0, 0, false, DBMapObject::FLIPTYPE_ORIGINAL_ONLY);
        gate->mCollision_DoesChangeVaryingOnState = true;
        gate->mCollision_NumberOfTilesToSetAsPathFindingCollision_X = 0; // the load blocks nothing
    }
    cMapFileWriter w(20, ground());
    w.addObject(gate->mIndexInContainer, 4.5f, 6.5f);
    ASSERT_TRUE(load(w));
    // The kind is taken from the tile after the load and not assumed. The check that it differs
    // from wall matters, as the later comparisons could not tell a restored cell from a blocked
    // one otherwise.
    const uint8_t loaded = tile(4, 6)->mBakedCollisionType_Final;
    ASSERT_NE(loaded, DBTerrain::COLLISION_WALL);
    pf::App::initHeadlessForTest();
    cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[0];
    auto* live = pf::Object::create("gate")->addComponent<cMapObject>();
    live->initFromJustSpawned();
    live->initFromNewData(p);
    EXPECT_EQ(tile(4, 6)->mBakedCollisionType_Final, loaded) << "a type that blocks no cells bakes nothing";
    // The same live object is initialised again after its type has been given one cell. The row is
    // read at that moment, so the cell turns to wall at once, without a new load.
    gate->mCollision_NumberOfTilesToSetAsPathFindingCollision_X = 1;
    live->initFromNewData(p);
    EXPECT_EQ(tile(4, 6)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL);
    // Any state other than alive makes the object stop blocking. The cell then returns to the kind
    // it had from the load, not to a fixed open value, so a gate over special ground would not
    // erase it.
    p->mCurrentState = cMapObjectPlaceholder::STATE_ALIVE + 1;
    cMapManager::bake_HandleMapObject_Changed_Or_ComeIntoScope_Collision_AlreadyChecked(live);
    EXPECT_EQ(tile(4, 6)->mBakedCollisionType_Final, loaded);
    // This variant writes the given kind without asking for the object's state: the gate is still
    // not alive here, yet its cell becomes wall.
    cMapManager::bake_HandleMapObject_Changed_Or_ComeIntoScope_Collision_AlreadyChecked_SetAs(
        live, DBTerrain::COLLISION_WALL);
    EXPECT_EQ(tile(4, 6)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL);
    p->mCurrentState = cMapObjectPlaceholder::STATE_ALIVE;
    // The row stays in the table after the test and is found by name on a repeated run, which
    // again expects the load to block nothing.
    gate->mCollision_NumberOfTilesToSetAsPathFindingCollision_X = 0;
    pf::App::shutdownForTest();
}
