// The world map laid out for the place table: every dungeon with a map has its ladder to that map at its cursor with
// a marker naming its row, every other settlement stands walled in its rectangle, and players arrive on open ground.
#include <gtest/gtest.h>

#include <memory>

#include "content/DBMapObjectBH.h"
#include "content/DBPOIBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/StandInMaps.h"
#include "world/cMapObjectData.h"
#include "world/cTerrainData.h"

namespace {

// The place rows live in static storage shared by the whole process, so the fixture clears them on
// both sides of a test: before, against rows left by an earlier one, and after, so that none are
// left for the next.
class PlaceMap : public ::testing::Test {
protected:
    std::unique_ptr<DBPOIBH> table;
    void SetUp() override {
        DBPOI::resetAllForTest();
        DBPOIBH::resetNamedRowsForTest();
        table = std::make_unique<DBPOIBH>();
        table->loadDatabase();
    }
    void TearDown() override {
        // The table object goes first, then the shared rows and the named pointers to them.
        table.reset();
        DBPOI::resetAllForTest();
        DBPOIBH::resetNamedRowsForTest();
    }
};

TEST_F(PlaceMap, LaddersSettlementsAndArrivalsFollowTheTable) {
    const cMapFileWriter m = respack::makeStandInMap(0, respack::STANDIN_MAP_SEED);
    // Matches on whole tiles by dropping fractions, so an object at 12.5 is found for a cursor at
    // 12. The pointer leads into the map's own object list and is good only while that list stays
    // unchanged.
    auto objectAt = [&](cMapObjectData* row, const cMapPosition& at) -> const cMapFileWriter::Object* {
        for (const auto& o : m.mObjects)
            if (o.type == row->mIndexInContainer && int(o.x) == int(at.mX) && int(o.y) == int(at.mY)) return &o;
        return nullptr;
    };
    auto terrain = [&](int x, int y) { return m.terrain(x, y); };
    // Narrowed to a byte to compare directly with the cells the map returns.
    const uint8_t wall = uint8_t(DBTerrainBH::rWallBrick1->mIndexInContainer);
    const uint8_t dirt = uint8_t(DBTerrainBH::rDirt->mIndexInContainer);
    const uint8_t path = uint8_t(DBTerrainBH::rPath->mIndexInContainer);
    int ladders = 0, walled = 0, arrivals = 0;
    for (int i = 0; i < DBPOI::mTotal; i++) {
        const cPOIData* p = DBPOI::get(i);
        SCOPED_TRACE(i);
        // Map 0 is the world map itself, so only a discovery entry for another map gives a dungeon
        // somewhere for its ladder to lead.
        const bool ownMap = std::any_of(p->mDiscovery_ItemArray.begin(), p->mDiscovery_ItemArray.end(),
                                        [](const cPOIData_DiscoveryItem& d) {
                                            return d.mType == cPOIData_DiscoveryItem::TYPE_MAPINDEX && d.mMapIndex != 0;
                                        });
        const bool dungeon = p->mType == DBPOI::BASETYPE_DUNGEON_COMPLETEABLE || p->mType == DBPOI::BASETYPE_DUNGEON;
        if (dungeon && ownMap) {
            const cMapPosition& at = *p->getMapPositionForWorldMap();
            const cMapFileWriter::Object* ladder = objectAt(DBMapObjectBH::rLadder_Wood_D, at);
            const cMapFileWriter::Object* marker = objectAt(DBMapObjectBH::rPOIDiscoveryInvisible, at);
            ASSERT_NE(ladder, nullptr);
            ASSERT_NE(marker, nullptr);
            // A ladder's flag holds the map it leads to, whereas the marker's flag holds the row
            // number in the place table.
            EXPECT_TRUE(p->discovery_IsHere(ladder->flag)) << "the ladder leads to the dungeon's map";
            EXPECT_EQ(marker->flag, i) << "the marker names its place";
            ++ladders;
        }
        if (p->mType == DBPOI::BASETYPE_SETTLEMENT && p != DBPOIBH::rSettlement_Ashwick) {
            const cPOIData_DiscoveryItem& r = p->mDiscovery_ItemArray.front();
            // Two opposite corners stand for the wall, and the middle of the top side must be
            // open: with left 10 and right 20, column 15 is the gate.
            EXPECT_EQ(terrain(r.mBoundary_LeftX, r.mBoundary_TopY), wall);
            EXPECT_EQ(terrain(r.mBoundary_RightX, r.mBoundary_BottomY), wall);
            EXPECT_NE(terrain((r.mBoundary_LeftX + r.mBoundary_RightX) / 2, r.mBoundary_TopY), wall) << "a gate";
            ++walled;
        }
        const bool arrives = p->mType == DBPOI::BASETYPE_FASTTRAVEL || p->mType == DBPOI::BASETYPE_PORTAL ||
                             p->mType == DBPOI::BASETYPE_BLOODSPAWN;
        // Arrival points on other maps are skipped, since only the world map was built here.
        if (arrives && p->mMapPosition_NonDiscovery.mMapIndex == 0) {
            const uint8_t under = terrain(int(p->mMapPosition_NonDiscovery.mX), int(p->mMapPosition_NonDiscovery.mY));
            EXPECT_TRUE(under == dirt || under == path) << int(under);
            ++arrivals;
        }
    }
    // The totals prove the checks above really ran: if a filter matched no rows, the loop would
    // pass without testing anything. A change to the place table that adds or removes such rows
    // has to change these numbers too.
    EXPECT_EQ(ladders, 47);
    EXPECT_EQ(walled, 9);
    EXPECT_EQ(arrivals, 10 + 8 + 19);
    EXPECT_GE(m.mSide, 826) << "the farthest cursor lies inside the map";
}

} // namespace
