// The floor generator: floors are rebuilt from their seeds, so the layout is pinned like a file format, and the
// build leaves the game's own random sequence where it was.
#include <cstdlib>
#include <string>

#include "RogueFixture.h"
#include "rogue/cRoguePath.h"
#include "support/LogCapture.h"
#include "world/DBMap.h"
#include "world/cChunk.h"

namespace {

// A floor number and the floorHash it must give under the fixture's seeds, 7919 * f + 13: floor 1
// is built from 7932 and floor 5 from 39608.
struct Golden {
    int floor;
    uint64_t hash;
};

class RogueGoldenFloor : public RogueTest, public ::testing::WithParamInterface<Golden> {};

// Changing one of these changes every saved run's floors: it is a save-format change.
TEST_P(RogueGoldenFloor, LayoutIsPinned) {
    // The hash mixes in the table indices of terrains and map objects. Renumbering those tables
    // changes it too, even when the floor looks the same.
    build(GetParam().floor);
    EXPECT_EQ(floorHash(), GetParam().hash) << "floor " << GetParam().floor;
}

// The values hold only together with the fixture's seed formula. Each floor is its own test with
// its own set-up, so no floor depends on one built before it.
INSTANTIATE_TEST_SUITE_P(Floors, RogueGoldenFloor,
                         ::testing::Values(Golden{1, 260375500758173600ull}, Golden{5, 5254103262673066959ull},
                                           Golden{50, 9123637368918357965ull}, Golden{99, 13340300396470572338ull},
                                           Golden{100, 14177882119843375113ull}));

TEST_F(RogueTest, ABuildRepeatsItselfAndLeavesTheGameSequenceWhereItWas) {
    // The global generator is put in a known state and that state is kept. A build that drew from
    // it without restoring it would leave a different state behind.
    pf::Random::global().seed(424242);
    const pf::Random::State before = pf::Random::global().state();
    build(3);
    EXPECT_EQ(pf::Random::global().state(), before);
    const uint64_t first = floorHash();
    // Copied by value, because the next build overwrites the static entry point.
    const cMapPosition entry = cRogueManager::mMapPosition_EntryPoint;
    // Another floor is built in between, so the second build of floor 3 cannot match just because
    // the first one's tiles are still in the grid.
    build(4);
    EXPECT_NE(floorHash(), first);
    build(3);
    EXPECT_EQ(floorHash(), first);
    // The entry point is not part of floorHash, so it needs its own comparison.
    EXPECT_TRUE(cRogueManager::mMapPosition_EntryPoint.isSameAs(entry));
    EXPECT_EQ(pf::Random::global().state(), before);
}

TEST_F(RogueTest, TheEntryLiesInTheMiddleSquareOnItsOwnFloor) {
    for (int f : {1, 2, 33, 81, 100}) {
        SCOPED_TRACE(f);
        build(f);
        const cMapPosition& e = cRogueManager::mMapPosition_EntryPoint;
        EXPECT_EQ(e.mMapIndex, f);
        // Positions are tile centres: 300.5 to 579.5 means tiles 300 to 579. The cast below drops
        // the half, so 300.5 looks up tile 300.
        EXPECT_GE(e.mX, 300.5f);
        EXPECT_LE(e.mX, 579.5f);
        EXPECT_GE(e.mY, 300.5f);
        EXPECT_LE(e.mY, 579.5f);
        EXPECT_EQ(type(static_cast<int>(e.mX), static_cast<int>(e.mY)), RT::path);
        // Holds exactly when the deepest floor found is at least f, so building a floor must count
        // as finding it.
        EXPECT_EQ(cRogueManager::mHighestFloorFound, std::max(f, cRogueManager::mHighestFloorFound));
    }
}

TEST_F(RogueTest, PortalsStandOnlyOnEveryFifthFloorThreeTilesAlongTheFirstCorridor) {
    for (int f : {1, 2, 4, 5, 6, 9, 10, 15, 99, 100}) {
        SCOPED_TRACE(f);
        build(f);
        const auto portals = linked(DBMapObjectBH::rPortal);
        // Asserted because the first portal is read below. Floors that are not multiples of five
        // stop at the next line.
        ASSERT_EQ(portals.size(), f % 5 == 0 ? 1u : 0u);
        if (portals.empty()) continue;
        const cMapObjectPlaceholder* p = portals[0];
        EXPECT_FALSE(p->hasFlag()) << "a floor's portal always leads to the hub";
        const int dx = std::abs(static_cast<int>(p->mMapPosition.mX) -
                                static_cast<int>(cRogueManager::mMapPosition_EntryPoint.mX));
        const int dy = std::abs(static_cast<int>(p->mMapPosition.mY) -
                                static_cast<int>(cRogueManager::mMapPosition_EntryPoint.mY));
        // Taking the larger and the smaller distance makes the check independent of the corridor's
        // direction: a corridor running east gives (3, 1), one running south gives (1, 3), and
        // both mean three tiles along and one to the side.
        EXPECT_EQ(std::max(dx, dy), 3);
        EXPECT_EQ(std::min(dx, dy), 1);
        EXPECT_EQ(p->mMapPosition.mMapIndex, f);
    }
}

TEST_F(RogueTest, LaddersLeadDownFromEveryWalkAndUpOnlyFromTheEntryBelowFloorOne) {
    for (int f : {1, 2, 7, 100}) {
        SCOPED_TRACE(f);
        build(f);
        const auto up = linked(DBMapObjectBH::rLadder_Iron_U);
        if (f == 1) {
            EXPECT_TRUE(up.empty());
        } else {
            ASSERT_EQ(up.size(), 1u) << "only the main walk places a ladder up";
            // A ladder's flag holds the floor it leads to. On floor 7 the ladder up carries 6 and
            // the ladders down carry 8.
            EXPECT_EQ(up[0]->mFlag->mInt1, f - 1);
            EXPECT_EQ(static_cast<int>(up[0]->mMapPosition.mX),
                      static_cast<int>(cRogueManager::mMapPosition_EntryPoint.mX));
            EXPECT_EQ(static_cast<int>(up[0]->mMapPosition.mY),
                      static_cast<int>(cRogueManager::mMapPosition_EntryPoint.mY));
        }
        const auto down = linked(DBMapObjectBH::rLadder_Iron_D);
        ASSERT_FALSE(down.empty());
        bool endIsALadder = false;
        // A floor may have several ladders down, all leading to the next floor. At least one has
        // to stand exactly on the end point, compared by position and not by tile.
        for (const cMapObjectPlaceholder* d : down) {
            EXPECT_EQ(d->mFlag->mInt1, f + 1);
            endIsALadder = endIsALadder || (d->mMapPosition.mX == cRogueManager::mMapPosition_EndPoint.mX &&
                                            d->mMapPosition.mY == cRogueManager::mMapPosition_EndPoint.mY);
        }
        EXPECT_TRUE(endIsALadder) << "arriving from below lands on the last walk's ladder down";
    }
}

// Walks the same corridor twice for each of 20 seeds, once from the edge and once from the middle.
// The middle walks show that the missing rooms come from leaving the grid and not from the walk's
// arguments.
TEST_F(RogueTest, ACorridorThatLeavesTheGridEndsThereWithoutARoom) {
    cRogueManager::mCurrentFloor = 1;
    int middleRooms = 0;
    for (int32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        for (bool atEdge : {true, false}) {
            // The reset comes first so that the room count belongs to this walk alone. The seed is
            // set before the tilesets are made, so the edge and middle walks start from the same
            // sequence.
            cRogueManager::reset_CurrentMap();
            pf::Random::global().seed(seed);
            cRogueManager::generate_Map_V001___GenerateTilesets();
            // Two short of the grid size is the last column but one. One step east reaches the
            // last column, where the walk must stop.
            const int x0 = atEdge ? cMapManager::MAPPING_TILESINMAP - 2 : 500;
            cRoguePath walk;
            // One corridor east, long enough to leave the grid from the edge.
            walk.generate_Map_V001(x0, 500, 1, 0, true, 1, 0, 0, false);
            if (atEdge) {
                EXPECT_EQ(cRogueManager::mRooms_Total, 0);
                EXPECT_EQ(walk.mCurrX, cMapManager::MAPPING_TILESINMAP - 1);
            } else {
                // Summed over all seeds, since one seed on its own is not required to give a room.
                middleRooms += cRogueManager::mRooms_Total;
            }
        }
    }
    EXPECT_GT(middleRooms, 0) << "a completed corridor does end in rooms";
}

TEST_F(RogueTest, RoomsAndCavernsAtTheGridsCornersStayOnTheGrid) {
    cRogueManager::mCurrentFloor = 1;
    pf::Random::global().seed(5);
    // The cavern below takes its ground from the current floor terrains, so the tilesets have to
    // exist before it is made.
    cRogueManager::generate_Map_V001___GenerateTilesets();
    const int last = cMapManager::MAPPING_TILESINMAP - 1;
    for (auto [x, y] : {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last}}) {
        cRoguePath walk;
        // The position is set by hand, so the room and the cavern are built around the corner with
        // no corridor leading there. Around a corner they would reach past the grid on two sides.
        walk.mCurrX = x;
        walk.mCurrY = y;
        walk.generate_Map_V001_CreateRoom();
        walk.generate_Map_V001_CreateCavern(cRogueManager::mTerrain_Floor_Dungeon_CURRENT[0]);
        // The corner tile must have changed its class, which shows that something was built there
        // and not dropped altogether.
        EXPECT_EQ(type(x, y) == RT::empty, false) << x << "," << y;
    }
}

TEST_F(RogueTest, APlacedObjectStandsOnTheFloorsRecordAtItsTileAndClaimsItWhenLinked) {
    // The spawned objects must report this number as their map, so it comes from the map record.
    // The test never sets mCurrentFloor.
    cRogueManager::mMapData->mIndexInDatabase = 12;
    struct Case {
        bool randomOffset, linked;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.randomOffset) + std::to_string(c.linked));
        cTile* t = cMapManager::getTile(40, 60);
        t->mRogueLinkedMapObjectPlaceholder = nullptr;
        // All twenty objects go on the same tile. In the linked cases each new one must take the
        // tile over from the one before, as the tile can point to only one.
        for (int k = 0; k < 20; ++k) {
            const cMapObjectPlaceholder* p =
                cRogueManager::mapObject_SpawnFinal(40, 60, DBMapObjectBH::rPortal, t, c.randomOffset, c.linked);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->mMapObjectData, DBMapObjectBH::rPortal);
            EXPECT_EQ(p->mMapPosition.mMapIndex, 12);
            // A random offset keeps the object at least 0.2 from the tile's border, so cutting its
            // position to whole numbers still finds its tile. Without an offset it stands exactly
            // at the centre.
            if (c.randomOffset) {
                EXPECT_GE(p->mMapPosition.mX, 40.2f);
                EXPECT_LE(p->mMapPosition.mX, 40.8f);
                EXPECT_GE(p->mMapPosition.mY, 60.2f);
                EXPECT_LE(p->mMapPosition.mY, 60.8f);
            } else {
                EXPECT_EQ(p->mMapPosition.mX, 40.5f);
                EXPECT_EQ(p->mMapPosition.mY, 60.5f);
            }
            EXPECT_EQ(t->mRogueLinkedMapObjectPlaceholder == p, c.linked);
            // Filed in its chunk, where finds near a point look.
            const cChunk* chunk = cChunkManager::getSafe(p->mMapPosition.getChunkX(), p->mMapPosition.getChunkY());
            ASSERT_NE(chunk, nullptr);
            bool filed = false;
            for (int i = 0; i < chunk->mMapObjectPlaceholderTotal; ++i)
                filed = filed || chunk->mMapObjectPlaceholderData[static_cast<size_t>(i)] == p;
            EXPECT_TRUE(filed);
        }
    }
}

// A generated floor's load through the manager: the floor becomes current and deepest, and the developer log
// follows the build step by step, the seed it sets being the floor's own.
TEST_F(RogueTest, ALoadOfAGeneratedFloorLogsEachStepOfItsBuild) {
    struct Case {
        int floor;
        bool fromLadderDown;
        const char* loadLine;
    };
    for (const Case& c : {Case{3, true, "Rogue: Loading Rogue map=3, isFromLadderDown=True"},
                          Case{4, false, "Rogue: Loading Rogue map=4, isFromLadderDown=False"}}) {
        // A new capture for each case, so a line logged by the load of floor 3 cannot satisfy the
        // check for floor 4.
        testsupport::LogCapture log;
        cRogueManager::loadMap(c.floor, c.fromLadderDown);
        EXPECT_EQ(cRogueManager::mCurrentFloor, c.floor);
        // The floors are loaded in rising order, so the deepest floor is the one just loaded.
        EXPECT_EQ(cRogueManager::mHighestFloorFound, c.floor);
        EXPECT_EQ(cRogueManager::mMapData->mIndexInDatabase, c.floor);
        EXPECT_EQ(cRogueManager::mMapData->mBaseType, DBMap::BASETYPE_DUNGEON);
        // Built from the fixture's seed for the floor: floor 3 must log 7919 * 3 + 13 = 23770.
        const std::string seedLine =
            "Rogue: SETTING SEED val=" + std::to_string(cRogueManager::mFloorSeeds[static_cast<size_t>(c.floor)]);
        // The last three entries stop before any value, so they pin that the step was logged but
        // not its result.
        for (const std::string& s : {"Rogue: mCurrentFloor=" + std::to_string(c.floor), std::string(c.loadLine),
                                     seedLine, std::string("Rogue: Start pos="), std::string("Rogue: DOING TREASURES"),
                                     std::string("Rogue: mEntityGroup total=")})
            EXPECT_TRUE(log.contains(s)) << c.floor << ": " << s;
    }
}

} // namespace
