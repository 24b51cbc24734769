/*
 * Places map object records and checks how the chunk grid files them, how the searches by position
 * and type find them, and what a pooled record holds when it is used again. Records go in through
 * the map manager's manual spawn, and the chunks and placeholder searches are then asked about
 * them. These are static and outlive a single call, so a map reset has to come between placements
 * that must not see each other.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "content/DBMapObjectBH.h"
#include "story/DBLock.h"

class ChunkTest : public WorldTest {
protected:
    static cMapObjectPlaceholder* place(float x, float y, cMapObjectData* type = DBMapObjectBH::rBarrel_S) {
        return cMapManager::spawnMapObjectPlaceholder_Manual(type, cMapPosition(x, y, 0), -1);
    }
    // Takes cells inside the grid; the cases with -1 are checked through the sum over all chunks
    // instead.
    static int filed(int cx, int cy) { return cChunkManager::get(cx, cy)->mMapObjectPlaceholderTotal; }
};

// A cell is the coordinate / 13 cut towards zero: -12.5 / 13 = -0.96 still lands in column 0,
// while -13 gives -1 and is not filed. At the far end 1000.5 / 13 = 76.96 gives 76, the last cell,
// and 1001 gives 77, outside the grid.
TEST_F(ChunkTest, FilesByTruncatedCellAtTheThirteenCellBoundaries) {
    struct Case {
        float x, y;
        int cx, cy; // -1: not filed
    };
    for (const Case& c :
         {Case{12.9f, 0, 0, 0}, Case{13.0f, 0, 1, 0}, Case{-5, 3, 0, 0}, Case{-12.5f, 3, 0, 0}, Case{-13, 3, -1, -1},
          Case{1000.5f, 999, 76, 76}, Case{1001, 5, -1, -1}, Case{5, -13.5f, -1, -1}}) {
        // Drops the record of the previous case, or the totals would add up over the cases.
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        place(c.x, c.y);
        int total = 0;
        for (const cChunk& ch : cChunkManager::mChunkData)
            total += ch.mMapObjectPlaceholderTotal;
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        if (c.cx < 0) {
            EXPECT_EQ(total, 0);
        } else {
            EXPECT_EQ(total, 1);
            EXPECT_EQ(filed(c.cx, c.cy), 1);
        }
    }
    EXPECT_EQ(cChunkManager::getSafe(77, 0), nullptr);
    EXPECT_EQ(cChunkManager::getSafe(0, -1), nullptr);
}

TEST_F(ChunkTest, FindsExactlyOnlyTheLivingRecordAtThatPoint) {
    cMapObjectPlaceholder* a = place(20.5f, 20.5f);
    EXPECT_EQ(cMapObjectPlaceholder::container_FindFromPositionAndType_EXACTLY(cMapPosition(20.5f, 20.5f, 0),
                                                                               DBMapObjectBH::rBarrel_S),
              a);
    // This point is in the same chunk as the barrel, so it is the comparison without tolerance
    // that rejects it.
    EXPECT_EQ(cMapObjectPlaceholder::container_FindFromPositionAndType_EXACTLY(cMapPosition(20.5001f, 20.5f, 0),
                                                                               DBMapObjectBH::rBarrel_S),
              nullptr);
    EXPECT_EQ(cMapObjectPlaceholder::container_FindFromPositionAndType_EXACTLY(cMapPosition(20.5f, 20.5f, 0),
                                                                               DBMapObjectBH::rCrate_S),
              nullptr);
    for (int state : {cMapObjectPlaceholder::STATE_DELETINGANIMATION, cMapObjectPlaceholder::STATE_DELETED}) {
        a->mCurrentState = state;
        EXPECT_EQ(cMapObjectPlaceholder::container_FindFromPositionAndType_EXACTLY(cMapPosition(20.5f, 20.5f, 0),
                                                                                   DBMapObjectBH::rBarrel_S),
                  nullptr);
    }
    // Both names stand for one number, so the state alone cannot tell an open chest from an open
    // door.
    EXPECT_EQ(cMapObjectPlaceholder::STATE_CHEST_OPEN, cMapObjectPlaceholder::STATE_AUTODOOR_OPEN);
}

TEST_F(ChunkTest, NearbySearchHonoursTheStrictLimit) {
    cMapObjectPlaceholder* far = place(14.0f, 10.0f); // chunk (1, 0)
    const cMapPosition at(12.0f, 10.0f, 0);           // chunk (0, 0), distance exactly 2
    // The limit is held against the squared distance: 2 * 2 = 4 is not below 4, but it is below
    // 4.01.
    EXPECT_EQ(cMapObjectPlaceholder::container_FindFromPositionAndType_Nearby(at, DBMapObjectBH::rBarrel_S, 4),
              nullptr);
    EXPECT_EQ(cMapObjectPlaceholder::container_FindFromPositionAndType_Nearby(at, DBMapObjectBH::rBarrel_S, 4.01f),
              far);
    // A negative limit lifts the distance test, yet the search stays around its own chunk: from
    // (60, 60), chunk (4, 4), the barrel in chunk (1, 0) is not reached.
    EXPECT_EQ(cMapObjectPlaceholder::container_FindFromPositionAndType_Nearby(at, DBMapObjectBH::rBarrel_S, -1), far);
    EXPECT_EQ(cMapObjectPlaceholder::container_FindFromPositionAndType_Nearby(cMapPosition(60, 60, 0),
                                                                              DBMapObjectBH::rBarrel_S, -1),
              nullptr);
}

TEST_F(ChunkTest, PooledRecordsNeverKeepThePreviousMapsFlagLockOrMirroring) {
    if (DBLock::mData.empty()) DBLock::cr();
    cMapObjectPlaceholder* a =
        cMapManager::spawnMapObjectPlaceholder_Manual(DBMapObjectBH::rBarrel_S, cMapPosition(3, 3, 0), 0);
    ASSERT_TRUE(a->hasFlag());
    EXPECT_EQ(a->mFlag->mInt1, 0);
    // Dirties the fields a new spawn has to put back, then marks the record deleted before the
    // reset returns it to the pool.
    a->mLock = DBLock::getSafe(0);
    a->mFlipScale.x = -1;
    a->mCurrentState = cMapObjectPlaceholder::STATE_DELETED;
    cMapManager::reset_PrepareForNewMapLoad_MapData();
    cMapObjectPlaceholder* b =
        cMapManager::spawnMapObjectPlaceholder_Manual(DBMapObjectBH::rBarrel_S, cMapPosition(3, 3, 0), -1);
    EXPECT_EQ(a, b); // the same record, reused
    EXPECT_FALSE(b->hasFlag());
    EXPECT_EQ(b->mLock, nullptr);
    EXPECT_EQ(b->mFlipScale.x, 1);
    EXPECT_EQ(b->mCurrentState, cMapObjectPlaceholder::STATE_ALIVE);
}
