// A floor's objects and enemies over many seeds: chests and coins by room entrances with their claim flags, doors
// in wall gaps never crowding, queued objects only where they may stand, enemies of the floor's level window and
// none near the entry; the same again when the floor is rebuilt.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "RogueFixture.h"
#include "content/DBEntityBH.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"

namespace {
using R = cRogueManager;

// A small body table: a capturable body at every level from 0 to 90, so even a one-level window holds a kind, and
// one that can never be captured.
class RoguePlacement : public RogueTest {
protected:
    // Owns the bodies, while the manager's override table holds bare pointers to them. TearDown
    // must empty that table before the fixture is destroyed.
    std::vector<std::unique_ptr<cEntityData>> mBodies;
    void SetUp() override {
        RogueTest::SetUp();
        // A body's position in the table equals its level, so mBodies[2] is the body of level 2.
        // The tests rely on this when they pick bodies by index.
        for (int level = 0; level <= 90; ++level) {
            auto d = std::make_unique<cEntityData>();
            d->mIndexInContainer = static_cast<int>(mBodies.size());
            d->mRogueLevel = level;
            d->mCreature_CaptureDefence = 1.0f;
            d->mLevel = level;
            mBodies.push_back(std::move(d));
        }
        // The wild body keeps the default capture defence. Its level of 1 lies inside the window
        // of floors 1 and 2, so there only the capture rule can keep it out.
        auto wild = std::make_unique<cEntityData>();
        wild->mRogueLevel = 1;
        mBodies.push_back(std::move(wild));
        for (auto& d : mBodies)
            R::mEntity_BodyTableOverride.push_back(d.get());
    }
    void TearDown() override {
        R::mEntity_BodyTableOverride.clear();
        RogueTest::TearDown();
    }
    // The tests count over the whole static arrays, so placeholders left from an earlier build
    // have to go first or they would be counted with the new floor's.
    void buildFresh(int floorIn) {
        cMapObjectPlaceholder::container_ClearAll();
        cEntityPlaceholder::container_ClearAll();
        // The load names the floor as the current map before it places the carried entities.
        cMapManager::mCurrentMapIndex = floorIn;
        build(floorIn);
    }
    // Searches all placed objects by base type, linked to their tile or not. The fixture's
    // linked() sees only the one object each tile points to.
    static std::vector<const cMapObjectPlaceholder*> placed(int32_t baseTypeIn) {
        std::vector<const cMapObjectPlaceholder*> out;
        for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; ++i) {
            const cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
            if (p->mMapObjectData && p->mMapObjectData->mBaseType == baseTypeIn) out.push_back(p);
        }
        return out;
    }
    static std::vector<const cMapObjectPlaceholder*> placedOf(const cMapObjectData* typeIn) {
        std::vector<const cMapObjectPlaceholder*> out;
        for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; ++i) {
            const cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
            if (p->mMapObjectData == typeIn) out.push_back(p);
        }
        return out;
    }
    // Cutting the position to whole numbers finds the tile for objects with a random offset too,
    // since the offset stays within the tile.
    static cTile* tileOf(const cMapObjectPlaceholder* p) {
        return cMapManager::getTile(static_cast<int>(p->mMapPosition.mX), static_cast<int>(p->mMapPosition.mY));
    }
    static bool inGroup(const cRogueMapObjectGroup& g, const cMapObjectData* d) {
        for (const cMapObjectData* e : g.mMapObjectData)
            if (e == d) return true;
        return false;
    }
};

class RoguePlacementFloors : public RoguePlacement, public ::testing::WithParamInterface<int> {};

// Builds one floor and checks its rules group by group: chests, coins, doors, linked objects, then
// enemies. The checks read the static arrays the build filled and compare them with the tiles and
// the run records.
TEST_P(RoguePlacementFloors, ChestsCoinsDoorsAndEnemiesKeepTheirRules) {
    const int f = GetParam();
    buildFresh(f);

    const auto chests = placed(DBMapObject::BASETYPE_CHEST);
    EXPECT_LE(chests.size(), 5u);
    // The manager's own count must agree with the chests really placed.
    EXPECT_EQ(static_cast<int>(chests.size()), R::mTreasure_OnFloor);
    std::set<int> chestIndices;
    for (const cMapObjectPlaceholder* p : chests) {
        ASSERT_TRUE(p->hasFlag());
        EXPECT_TRUE(inGroup(R::mMapObjects_TreasureChests, p->mMapObjectData));
        // Chest numbers start at f * 5 and run on without gaps: three chests on floor 7 are 35, 36
        // and 37. The upper bound here and the set's size below prove this together, since a
        // repeated number would make the set smaller.
        const int index = p->mFlag->mInt1;
        EXPECT_GE(index, f * 5);
        EXPECT_LT(index, f * 5 + static_cast<int>(chests.size()));
        chestIndices.insert(index);
        const cTreasureData* t = R::treasure_GetSafe(index);
        ASSERT_NE(t, nullptr) << "a placed chest has its record";
        EXPECT_FALSE(t->mHasBeenClaimed);
        // A seed lies from 0 up to, but not including, RANDOM_MAX_SEED_INT.
        EXPECT_GE(t->mRogueSeedGen, 0);
        EXPECT_LT(t->mRogueSeedGen, R::RANDOM_MAX_SEED_INT);
        cTile* tl = tileOf(p);
        // The tile must point back to this chest, so nothing else placed on the floor has claimed
        // it.
        EXPECT_EQ(tl->mRogueLinkedMapObjectPlaceholder, p);
        EXPECT_EQ(static_cast<RT>(tl->mRogueType), RT::floor);
        EXPECT_TRUE(R::util_IsNextToPath(tl->mGridLoc_X, tl->mGridLoc_Y)) << "a chest stands by a room's entrance";
    }
    EXPECT_EQ(chestIndices.size(), chests.size());

    const auto coins = placedOf(DBMapObjectBH::rAbilityCoin);
    EXPECT_LE(coins.size(), 4u);
    for (const cMapObjectPlaceholder* p : coins) {
        ASSERT_TRUE(p->hasFlag());
        // Coins have four numbers to a floor, so floor 7 uses 28 to 31. The flag's second number
        // is the amount the coin pays on that floor.
        EXPECT_GE(p->mFlag->mInt1, f * 4);
        EXPECT_LT(p->mFlag->mInt1, f * 4 + 4);
        EXPECT_EQ(p->mFlag->mInt2, R::abilityCoin_AmountForFloor(f));
        EXPECT_EQ(static_cast<RT>(tileOf(p)->mRogueType), RT::floor);
    }

    // Doors: in a wall gap, and never another door within two tiles outside their own column.
    const auto doors = placed(DBMapObject::BASETYPE_AUTODOOR);
    for (const cMapObjectPlaceholder* a : doors) {
        const cTile* t = tileOf(a);
        const int x = t->mGridLoc_X, y = t->mGridLoc_Y;
        EXPECT_EQ(t->mRogueLinkedMapObjectPlaceholder, a);
        // A gap has walls on both opposite sides, left and right or above and below. Walls on two
        // neighbouring sides are a corner and do not count.
        const bool gap = (R::isWall(R::tile(x - 1, y)) && R::isWall(R::tile(x + 1, y))) ||
                         (R::isWall(R::tile(x, y - 1)) && R::isWall(R::tile(x, y + 1)));
        EXPECT_TRUE(gap) << x << "," << y;
        for (const cMapObjectPlaceholder* b : doors) {
            const cTile* u = tileOf(b);
            // Doors in the same column are left out of the distance rule. With a door at (10, 10),
            // one at (12, 11) fails, while (13, 10) is far enough away and (10, 12) is not
            // compared.
            if (a == b || u->mGridLoc_X == x) continue;
            EXPECT_FALSE(std::abs(u->mGridLoc_X - x) <= 2 && std::abs(u->mGridLoc_Y - y) <= 2)
                << "doors at " << x << "," << y << " and " << u->mGridLoc_X << "," << u->mGridLoc_Y;
        }
    }

    // Every linked object stands off corridors and walls unless it is a door.
    for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; ++i) {
        const cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
        const cTile* t = tileOf(p);
        // Objects their tile does not point to are passed over. Doors, portals and ladders are
        // left out as well, because they may stand in corridors or wall gaps.
        if (t->mRogueLinkedMapObjectPlaceholder != p ||
            p->mMapObjectData->mBaseType == DBMapObject::BASETYPE_AUTODOOR ||
            p->mMapObjectData == DBMapObjectBH::rPortal || p->mMapObjectData == DBMapObjectBH::rLadder_Iron_U ||
            p->mMapObjectData == DBMapObjectBH::rLadder_Iron_D)
            continue;
        const RT type = static_cast<RT>(t->mRogueType);
        EXPECT_NE(type, RT::wall);
        if (!chestIndices.empty() || !coins.empty()) {
            EXPECT_NE(type, RT::path) << p->mMapObjectData->mName;
        }
    }

    // Enemies: of the level window, on ground, none within 5 tiles of the entry.
    // Floors 99 and 100 find no body of their window in the small table (their fallback has its own test).
    if (f < 99) {
        ASSERT_GT(R::mEntityGroup.mTotal, 0);
    }
    for (int i = 0; i < cEntityPlaceholder::mStaticArrayTotal; ++i) {
        const cEntityPlaceholder* e = cEntityPlaceholder::mStaticArray[static_cast<size_t>(i)];
        ASSERT_NE(e->mEntityData, nullptr);
        // Measured as a radius around the entry point, so the party does not arrive next to an
        // enemy.
        EXPECT_FALSE(R::mMapPosition_EntryPoint.isInRangeRadius(e->mMapPosition, 5.0f));
        // Enemies must carry the number of the floor being built, which is why buildFresh sets the
        // current map before the build.
        EXPECT_EQ(e->mMapPosition.mMapIndex, f) << e->mMapPosition.mX << "," << e->mMapPosition.mY;
        EXPECT_EQ(e->mMapPosition_FromMapLoad.mX, e->mMapPosition.mX);
        const cTile* t =
            cMapManager::getTile(static_cast<int>(e->mMapPosition.mX), static_cast<int>(e->mMapPosition.mY));
        ASSERT_NE(t->mTerrainData, nullptr);
        // An enemy needs ground under it and a tile that no linked object has claimed.
        EXPECT_EQ(t->mTerrainData->mBaseType, DBTerrain::BASETYPE_GROUND);
        EXPECT_EQ(t->mRogueLinkedMapObjectPlaceholder, nullptr);
        // The window includes its lower level and excludes its upper one: 39 to 41 admits levels
        // 39 and 40.
        if (f < 99) {
            EXPECT_GE(e->mEntityData->mRogueLevel, R::mEntity_LevelLower);
            EXPECT_LT(e->mEntityData->mRogueLevel, R::mEntity_LevelUpper);
        }
    }
    if (f < 99) {
        EXPECT_GT(cEntityPlaceholder::mStaticArrayTotal, 0) << "floor " << f << " has enemies";
    }
}

// 1 and 2 are the thinly filled floors, 25 and 26 lie on both sides of a change in coin pay, 46
// and 71 begin the next bands, and 100 has no body of its window in the table.
INSTANTIATE_TEST_SUITE_P(Floors, RoguePlacementFloors, ::testing::Values(1, 2, 3, 7, 12, 25, 26, 46, 50, 71, 88, 100));

// Takes a snapshot of floor 9, builds floor 4 over it, builds floor 9 again and compares. The
// order in the lists counts as well, so the objects must be placed in the same sequence.
TEST_F(RoguePlacement, ARebuiltFloorPlacesTheSameObjectsAndEnemies) {
    using Obj = std::tuple<int, float, float, int, int>;
    auto snapshot = [] {
        std::vector<Obj> out;
        for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; ++i) {
            const cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
            out.emplace_back(p->mMapObjectData->mIndexInContainer, p->mMapPosition.mX, p->mMapPosition.mY,
                             p->hasFlag() ? p->mFlag->mInt1 : -1, p->hasFlag() ? p->mFlag->mInt2 : -1);
        }
        for (int i = 0; i < cEntityPlaceholder::mStaticArrayTotal; ++i) {
            // A body's index is stored as -2 minus the index, so index 5 becomes -7 and cannot be
            // mistaken for a map object in the same list.
            const cEntityPlaceholder* e = cEntityPlaceholder::mStaticArray[static_cast<size_t>(i)];
            out.emplace_back(-2 - e->mEntityData->mIndexInContainer, e->mMapPosition.mX, e->mMapPosition.mY, 0, 0);
        }
        return out;
    };
    buildFresh(9);
    const auto first = snapshot();
    // Floor 9 owns records 45 to 49. A number with no chest gives -1, so the later comparison also
    // notices a record that appears or vanishes.
    std::vector<int32_t> seeds;
    for (int i = 45; i < 50; ++i)
        seeds.push_back(R::treasure_GetSafe(i) ? R::treasure_GetSafe(i)->mRogueSeedGen : -1);
    // An opened chest stays opened when its floor is built again.
    if (cTreasureData* t = R::treasure_GetSafe(45)) t->mHasBeenClaimed = true;
    // Floor 4 replaces the tiles and both placeholder arrays, so nothing of the first floor 9 is
    // left there to match by accident.
    buildFresh(4);
    buildFresh(9);
    EXPECT_EQ(snapshot(), first);
    for (int i = 45; i < 50; ++i)
        EXPECT_EQ(R::treasure_GetSafe(i) ? R::treasure_GetSafe(i)->mRogueSeedGen : -1,
                  seeds[static_cast<size_t>(i - 45)]);
    // Checked only if the floor has a chest with its first number.
    if (const cTreasureData* t = R::treasure_GetSafe(45)) {
        EXPECT_TRUE(t->mHasBeenClaimed);
    }
}

TEST_F(RoguePlacement, CoinsPayByFloorBand) {
    // Both ends of every band are listed, so moving a border by one floor fails the test.
    const std::vector<std::pair<int, int>> bands = {{1, 1},  {25, 1}, {26, 2}, {45, 2},
                                                    {46, 3}, {70, 3}, {71, 4}, {100, 4}};
    for (const auto& [floor, amount] : bands)
        EXPECT_EQ(R::abilityCoin_AmountForFloor(floor), amount) << floor;
}

TEST_F(RoguePlacement, LevelWindowsFollowTheFloorAndDeepFloorsFallBackToTheNamedBodies) {
    struct Case {
        int floor, lower, upperMin, upperMax;
        bool lowDensity;
    };
    // The upper level is (floor + 1 + extra) * 0.97 cut to a whole number, with an extra of 1 to
    // 4. For floor 40 that is 41 * 0.97 = 40.74 + up to 2.91, giving 40 to 43. Floors 1 and 2 have
    // the fixed window 0 to 2.
    for (const Case& c : {Case{1, 0, 2, 2, true}, Case{2, 0, 2, 2, true}, Case{3, 3, 4, 7, false},
                          Case{40, 39, 40, 43, false}, Case{100, 97, 98, 101, false}}) {
        SCOPED_TRACE(c.floor);
        buildFresh(c.floor);
        EXPECT_EQ(R::mEntity_LevelLower, c.lower);
        EXPECT_GE(R::mEntity_LevelUpper, c.upperMin);
        EXPECT_LE(R::mEntity_LevelUpper, c.upperMax);
        if (c.lowDensity) {
            EXPECT_FLOAT_EQ(R::mEntity_Density, 0.3f);
        } else {
            EXPECT_GE(R::mEntity_Density, 0.75f);
            EXPECT_LE(R::mEntity_Density, 1.0f);
        }
        // Every capturable body of the window is a treasure kind; the wild one never is.
        int inWindow = 0;
        // Counts the window's capturable bodies straight from the table. This gives the expected
        // size of the treasure list without using the manager's own selection.
        for (const auto& d : mBodies)
            if (d->captureDefence_CanBeCaptured() && d->mRogueLevel >= R::mEntity_LevelLower &&
                d->mRogueLevel < R::mEntity_LevelUpper)
                ++inWindow;
        for (int i = 0; i < R::mEntityGroup_All_ForTreasure.mTotal; ++i)
            EXPECT_TRUE(
                R::mEntityGroup_All_ForTreasure.mEntityData[static_cast<size_t>(i)]->captureDefence_CanBeCaptured());
        // The table ends at level 90 while floor 100's window starts at 97, so its lists are
        // filled by the fallback and these counts do not apply.
        if (c.floor < 99) {
            EXPECT_EQ(R::mEntityGroup_All_ForTreasure.mTotal, inWindow);
            EXPECT_GE(R::mEntityGroup.mTotal, 1);
            // The treasure list takes every body of the window; the spawn list may hold fewer, but
            // at least one.
            EXPECT_LE(R::mEntityGroup.mTotal, inWindow);
        }
    }
    // Floor 100 has no body of its window in the small table: the two named bodies stand in, king first.
    cEntityData* const king = DBEntityBH::de_Valchist_King;
    cEntityData* const knight = DBEntityBH::de_Valchist;
    // The bodies put in have levels 1 and 2, far below a window that starts at 97, so they can
    // reach the lists only through the fallback.
    DBEntityBH::de_Valchist_King = mBodies[1].get();
    DBEntityBH::de_Valchist = mBodies[2].get();
    buildFresh(100);
    // Put back before the first assert. A failed assert leaves the test at once, and the globals
    // would then point to bodies that die with the fixture.
    DBEntityBH::de_Valchist_King = king;
    DBEntityBH::de_Valchist = knight;
    ASSERT_NE(mBodies[1].get(), nullptr);
    ASSERT_EQ(R::mEntityGroup.mTotal, 2);
    EXPECT_EQ(R::mEntityGroup.mEntityData[0], mBodies[1].get());
    EXPECT_EQ(R::mEntityGroup.mEntityData[1], mBodies[2].get());
    EXPECT_EQ(R::mEntityGroup_All_ForTreasure.mTotal, 2);
}

// The floor's draws come in a fixed order (density, a whole extra span of 1 to 4 levels, the start row), so a
// seed gives one window and its first kind; over many seeds the top of the window takes each of its four values and
// no other.
TEST_F(RoguePlacement, TheLevelWindowFollowsTheFloorsDrawsInTheirOrder) {
    // The destructor puts the global sequence back on every way out, including a failed assert, so
    // the seeds set below do not reach later tests.
    struct RestoreRandom {
        pf::Random::State saved = pf::Random::global().state();
        ~RestoreRandom() { pf::Random::global().setState(saved); }
    } restore;
    struct Case {
        int floor;
        std::set<int> uppers;
    };
    for (const Case& c : {Case{3, {4, 5, 6, 7}}, Case{40, {40, 41, 42, 43}}}) {
        SCOPED_TRACE(c.floor);
        // The floor is built once for each case. After that only the enemy step is repeated, over
        // the same map and with a new seed each time.
        buildFresh(c.floor);
        std::set<int> seen;
        for (int32_t seed = 1; seed <= 40; ++seed) {
            // Without this the enemies of all 40 seeds would pile up in the static array.
            cEntityPlaceholder::container_ClearAll();
            pf::Random::global().seed(seed);
            R::entity_FinalCalcBasedOnMap();
            // A private generator with the same seed replays the draws. The three calls below must
            // stay in the order the manager draws in, or every later value differs.
            pf::Random want(seed);
            const float density = want.range(0.75f, 1.0f);
            // The upper end is left out, so this gives 1 to 4. The start row likewise lies from 0
            // to 91 for the table's 92 bodies.
            const int span = want.range(1, 5);
            const int start = want.range(0, static_cast<int>(mBodies.size()));
            EXPECT_FLOAT_EQ(R::mEntity_Density, density) << seed;
            // On floor 3 an extra of 1 gives 5 * 0.97 = 4.85, so 4, and an extra of 4 gives 8 *
            // 0.97 = 7.76, so 7.
            EXPECT_EQ(R::mEntity_LevelUpper, static_cast<int>(static_cast<float>(c.floor + 1 + span) * 0.97f)) << seed;
            seen.insert(R::mEntity_LevelUpper);
            // The first kind of the window met from the start row always joins the spawn list.
            const cEntityData* first = nullptr;
            // Searches from the start row and wraps round at the table's end. On floor 40 a start
            // at row 60 passes the levels above the window and the wild body, goes on from row 0
            // and stops at level 39.
            for (size_t n = 0; n < mBodies.size() && !first; ++n) {
                const cEntityData* d = mBodies[(static_cast<size_t>(start) + n) % mBodies.size()].get();
                if (d->captureDefence_CanBeCaptured() && d->mRogueLevel >= R::mEntity_LevelLower &&
                    d->mRogueLevel < R::mEntity_LevelUpper)
                    first = d;
            }
            ASSERT_NE(first, nullptr) << seed;
            ASSERT_GT(R::mEntityGroup.mTotal, 0) << seed;
            EXPECT_EQ(R::mEntityGroup.mEntityData[0], first) << seed;
        }
        // Equal sets mean that each expected value turned up at least once in the 40 seeds and
        // that no other did.
        EXPECT_EQ(seen, c.uppers);
    }
}

// Queues seven objects on a row of tiles, one tile of each class, then places them all at once.
// What may stand where is judged from the tiles after that call.
TEST_F(RoguePlacement, QueuedObjectsStandOnlyOnFreeFloorAndTheFirstOnATileWins) {
    cMapObjectPlaceholder::container_ClearAll();
    R::reset_CurrentMap();
    R::mMapData->mIndexInDatabase = 6;
    struct Spot {
        int x, y;
        RT type;
    };
    const std::vector<Spot> spots = {
        {30, 30, RT::floor}, {31, 30, RT::path}, {32, 30, RT::wall}, {33, 30, RT::river}, {34, 30, RT::empty}};
    for (const Spot& s : spots)
        R::setType(cMapManager::getTile(s.x, s.y), s.type);
    cMapObjectData* barrel = DBMapObjectBH::rBarrel_S;
    cMapObjectData* torch = DBMapObjectBH::rFloorTorch_1;
    // Two objects for the same tile: the barrel was queued first and keeps it, and the torch is
    // dropped.
    R::mapObject_AddToPlace(30, 30, barrel, false);
    R::mapObject_AddToPlace(30, 30, torch, false);
    R::mapObject_AddToPlace(31, 30, torch, false);
    R::mapObject_AddToPlace(32, 30, torch, false);
    // The only entry with a random offset. It must stand on the river tile but away from the exact
    // centre, 33.5.
    R::mapObject_AddToPlace(33, 30, torch, true);
    R::mapObject_AddToPlace(34, 30, torch, false);
    // A position off the grid must be dropped without harm to the entries around it.
    R::mapObject_AddToPlace(-3, 30, torch, false);
    R::mapObject_SpawnAllPlaced();
    EXPECT_EQ(cMapManager::getTile(30, 30)->mRogueLinkedMapObjectPlaceholder->mMapObjectData, barrel);
    EXPECT_EQ(cMapManager::getTile(31, 30)->mRogueLinkedMapObjectPlaceholder, nullptr);
    EXPECT_EQ(cMapManager::getTile(32, 30)->mRogueLinkedMapObjectPlaceholder, nullptr);
    ASSERT_NE(cMapManager::getTile(33, 30)->mRogueLinkedMapObjectPlaceholder, nullptr);
    EXPECT_NE(cMapManager::getTile(33, 30)->mRogueLinkedMapObjectPlaceholder->mMapPosition.mX, 33.5f);
    EXPECT_NE(cMapManager::getTile(34, 30)->mRogueLinkedMapObjectPlaceholder, nullptr);
    // Of the seven entries the barrel, the river torch and the torch on the empty tile remain. The
    // total also shows that the dropped ones were not placed without a link.
    EXPECT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 3);
    // The grid is static, so the classes set by hand are taken back for the next test.
    for (const Spot& s : spots)
        R::setType(cMapManager::getTile(s.x, s.y), RT::empty);
}
} // namespace
