// The census of the stand-in world: the pack's maps as the game loads them, counted by the guide's own collection
// pass over the real tables, so what the guide and the hunting journal show is what the maps hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "content/DBItemBH.h"
#include "content/DBTerrainBH.h"
#include "entities/DBEntity.h"
#include "entities/cEntityData.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "items/trade/DBTreasure.h"
#include "items/trade/cTreasureData.h"
#include "saves/SaveWorld.h"
#include "story/DBPOI.h"
#include "story/cPOIData.h"
#include "tools/guide/cGuideMaker.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/StandInBestiary.h"
#include "tools/respack/StandInChests.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "tools/respack/StandInMap0_Firlun.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/StandInWaypoints.h"
#include "world/DBMap.h"
#include "world/DBMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapPosition.h"

namespace {

class WorldCensus : public ::testing::Test {
protected:
    // The whole game as the splash loads it; the test listener resets every table between tests.
    void SetUp() override {
        mWorld = std::make_unique<savesfixture::SaveWorld>();
        cGuideMaker::request_CollectAll();
    }
    void TearDown() override {
        cGuideMaker::resetAllForTest();
        mWorld.reset();
    }
    static bool isExcluded(const cEntityData& e) {
        for (const respack::BestiaryExclusion& x : respack::bestiaryExclusions())
            if (e.mName == x.body) return true;
        return false;
    }
    std::unique_ptr<savesfixture::SaveWorld> mWorld;
};

TEST_F(WorldCensus, EveryJournalKindButTheExcludedStandsOnAMap) {
    int kinds = 0, placedKinds = 0, total = 0;
    for (int i = 0; i < DBEntity::mTotal; i++) {
        const cEntityData* e = DBEntity::getSafe(i);
        if (!e || !e->mHuntingJournal_IncludedInHuntingJournal) continue;
        SCOPED_TRACE(e->mName);
        kinds++;
        const int found = e->mExtension_GuideMaker.mTotalInGame;
        total += found;
        placedKinds += found > 0;
        if (isExcluded(*e)) {
            EXPECT_EQ(found, 0);
        } else {
            EXPECT_GT(found, 0);
        }
    }
    EXPECT_EQ(kinds, 271);
    EXPECT_EQ(placedKinds, kinds - static_cast<int>(respack::bestiaryExclusions().size()));
    EXPECT_GT(total, placedKinds);
}

TEST_F(WorldCensus, EveryExclusionNamesAJournalKind) {
    for (const respack::BestiaryExclusion& x : respack::bestiaryExclusions()) {
        bool named = false;
        for (int i = 0; i < DBEntity::mTotal; i++)
            if (const cEntityData* e = DBEntity::getSafe(i); e && e->mName == x.body)
                named = e->mHuntingJournal_IncludedInHuntingJournal;
        EXPECT_TRUE(named) << x.body;
        EXPECT_FALSE(x.reason.empty());
    }
}

// Each ground carries its place's level, and a world ground lies inside its place's area, where the guide files its
// creatures.
TEST_F(WorldCensus, TheHuntingGroundsStandInTheirPlacesAtTheirLevels) {
    for (const respack::HuntingGround& g : respack::huntingGrounds()) {
        SCOPED_TRACE(std::string(g.name));
        if (g.place < 0) continue;
        const cPOIData* p = DBPOI::getSafe(g.place);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->mDungeonLevel, g.level);
        if (g.map > 0) {
            EXPECT_TRUE(p->discovery_IsHere(g.map));
            continue;
        }
        for (auto [x, y] : {std::pair{g.x0, g.y0}, {g.x1, g.y0}, {g.x0, g.y1}, {g.x1, g.y1}}) {
            cMapPosition at;
            at.set(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0);
            EXPECT_EQ(DBPOI::getRegionFrom_ForGuideMaker_WorldMapSpecific_MapPosition(&at, false), p) << x << "," << y;
        }
    }
}

// The opening road (up from the sewer, through Ashwick, north-west to Firlun and north through the pass) is left to
// its rats and its scripted scenes: no hunting ground of the world comes near it.
TEST_F(WorldCensus, NoHuntingGroundComesNearTheOpeningRoad) {
    using namespace respack;
    constexpr int MARGIN = 25;
    const int roadX0 = static_cast<int>(FIRLUN_GATE_X) - 10, roadX1 = ASHWICK_X1;
    const int roadY0 = static_cast<int>(FIRLUN_GATE_Y) - 10, roadY1 = ASHWICK_SEWER_ARRIVAL_Y + 5;
    for (const HuntingGround& g : huntingGrounds()) {
        if (g.map != 0) continue;
        SCOPED_TRACE(std::string(g.name));
        const bool apart =
            g.x1 + MARGIN < roadX0 || g.x0 - MARGIN > roadX1 || g.y1 + MARGIN < roadY0 || g.y0 - MARGIN > roadY1;
        EXPECT_TRUE(apart);
    }
}

// Off the roads and out of the towns, out of a creature's sight: the world's hunting grounds as the pack writes them.
TEST_F(WorldCensus, TheWorldsCreaturesWaitOffTheRoads) {
    using namespace respack;
    const cMapFileWriter m = makeStandInMap(0, STANDIN_MAP_SEED);
    const uint8_t path = t(DBTerrainBH::rPath);
    int checked = 0;
    for (const cMapFileWriter::Entity& e : m.mEntities) {
        const int ground = bestiaryGroundOf(e.body);
        if (ground < 0 || huntingGrounds()[static_cast<size_t>(ground)].map != 0) continue;
        checked++;
        const int x = static_cast<int>(e.x), y = static_cast<int>(e.y);
        for (int dy = -9; dy <= 9; ++dy)
            for (int dx = -9; dx <= 9; ++dx)
                ASSERT_NE(m.terrain(x + dx, y + dy), path)
                    << DBEntity::getSafe(e.body)->mName << " at " << x << "," << y;
    }
    EXPECT_GT(checked, 100);
}

// Every treasure row's chest stands on one map, once: the pack's maps as it writes them.
TEST_F(WorldCensus, EveryTreasureRowStandsOnAMapOnce) {
    using namespace respack;
    std::map<int, std::vector<std::string>> where;
    for (int i = 0; i < DBMap::mTotal; ++i) {
        // The roguelike's maps number the run's own chests.
        if (i == 50 || i == 51) continue;
        const cMapFileWriter m = makeStandInMap(i, STANDIN_MAP_SEED);
        for (const cMapFileWriter::Object& ob : m.mObjects) {
            const cMapObjectData* d = DBMapObject::getSafe(ob.type);
            if (d && d->mBaseType == DBMapObject::BASETYPE_CHEST && ob.hasFlag && ob.flag > 0)
                where[ob.flag].push_back(std::to_string(i) + " at " + std::to_string(static_cast<int>(ob.x)) + "," +
                                         std::to_string(static_cast<int>(ob.y)));
        }
    }
    EXPECT_EQ(DBTreasure::mTotal, 299);
    for (int row = 1; row < DBTreasure::mTotal; ++row) {
        SCOPED_TRACE(row);
        const int place = standInChestPlace(row);
        ASSERT_EQ(where[row].size(), 1u) << (where[row].empty() ? "on no map" : where[row].front()) << "; its place "
                                         << (place >= 0 ? std::string(huntingGrounds()[static_cast<size_t>(place)].name)
                                                        : std::to_string(place));
    }
}

// Every family of the map object catalogue that rows of this game carry stands on a map at least once, so each
// works somewhere a player can walk to; the families listed here have rows but no place in this game's world.
TEST_F(WorldCensus, EveryCatalogueFamilyStandsSomewhere) {
    using namespace respack;
    std::set<int32_t> carried, placed;
    for (int i = 0; i < DBMapObject::mTotal; ++i)
        if (const cMapObjectData* d = DBMapObject::getSafe(i)) carried.insert(d->mBaseType);
    for (int i = 0; i < DBMap::mTotal; ++i) {
        const cMapFileWriter m = makeStandInMap(i, STANDIN_MAP_SEED);
        for (const cMapFileWriter::Object& ob : m.mObjects)
            if (const cMapObjectData* d = DBMapObject::getSafe(ob.type)) placed.insert(d->mBaseType);
    }
    // The hero's own portal, which the game opens where the hero casts it.
    const std::set<int32_t> unplaced = {DBMapObject::BASETYPE_PORTAL_PERSONAL};
    for (int32_t family : carried) {
        SCOPED_TRACE(family);
        EXPECT_NE(placed.count(family) > 0, unplaced.count(family) > 0);
    }
}

// A new hero meets the first rows on the way up from the cellar and in Ashwick's houses, and the deeper a dungeon,
// the richer its chests.
TEST_F(WorldCensus, TheChestsRiseWithThePlaces) {
    using namespace respack;
    for (int row = 1; row <= 16; ++row)
        if (const int place = standInChestPlace(row); place != CHEST_SCENE) {
            EXPECT_TRUE(place == CHEST_CELLAR || place == CHEST_HOUSE) << row;
        }
    const std::span<const HuntingGround> grounds = huntingGrounds();
    auto meanLevel = [&](int map) {
        const std::vector<int> rows = standInChestRows(map);
        int sum = 0;
        for (int row : rows)
            sum += standInChestLevel(row);
        return rows.empty() ? 0 : sum / static_cast<int>(rows.size());
    };
    // Ruby ruins, the Lairson crypt, the abyss.
    for (auto [shallow, deep] : {std::pair{2, 12}, {12, 43}}) {
        SCOPED_TRACE(std::to_string(shallow) + " before " + std::to_string(deep));
        EXPECT_GT(standInChestRows(shallow).size(), 0u);
        EXPECT_LT(meanLevel(shallow), meanLevel(deep));
    }
    for (size_t g = 0; g < grounds.size(); ++g)
        for (int row = 1; row < 299; ++row)
            if (standInChestPlace(row) == static_cast<int>(g)) {
                // Within a band of the ground's level: three chest levels to a creature level.
                EXPECT_LE(std::abs(grounds[g].level - std::min(3 * standInChestLevel(row), 250)), 60)
                    << grounds[g].name << " row " << row;
            }
}

// The swamp holds the crowded field the frame-time goal names: a hundred of the maps' creatures round its middle,
// where a hero can stand.
TEST_F(WorldCensus, TheSwampIsAFieldOfAHundredCreatures) {
    using namespace respack;
    const cMapFileWriter m = makeStandInMap(0, STANDIN_MAP_SEED);
    int near = 0;
    for (const cMapFileWriter::Entity& e : m.mEntities)
        near += std::abs(e.x - CROWDED_FIELD_MIDDLE_X) <= CROWDED_FIELD_HALF_W + 1 &&
                std::abs(e.y - CROWDED_FIELD_MIDDLE_Y) <= CROWDED_FIELD_HALF_H + 1;
    EXPECT_GE(near, CROWDED_FIELD_CREATURES);
    EXPECT_TRUE(standInWalkable(m, static_cast<int>(CROWDED_FIELD_MIDDLE_X), static_cast<int>(CROWDED_FIELD_MIDDLE_Y)));
}

// What a new hero finds on the first road pays for the hunter's and the angler's tools the shops sell: the gold
// of the chests beside the start and in Ashwick's houses, with the purse a new game starts with, buys the smallest
// bait and snare, or a rod and its worms.
TEST_F(WorldCensus, TheFirstRoadsChestsPayForABaitAndASnare) {
    using namespace respack;
    int64_t gold = 0;
    int rows = 0;
    for (int row = 1; row < DBTreasure::mTotal; ++row) {
        const int place = standInChestPlace(row);
        if (place != CHEST_CELLAR && place != CHEST_HOUSE) continue;
        rows++;
        const cTreasureData* t = DBTreasure::getSafe(row);
        ASSERT_TRUE(t && t->mReward_Inventory_DefaultNewGame) << row;
        gold += t->mReward_Inventory_DefaultNewGame->getQuantity(DBItemBH::rGold);
    }
    EXPECT_EQ(rows, 12);
    constexpr int64_t NEW_GAME_PURSE = 100;
    const int64_t hunt = DBItemBH::rCreature_Bait_S->mShopPrice + DBItemBH::rCreature_SnareTrap_S->mShopPrice;
    const int64_t angle = DBItemBH::rFishingRod_Basic->mShopPrice + DBItemBH::rFishingBait_Worm->mShopPrice;
    EXPECT_GE(gold + NEW_GAME_PURSE, hunt) << "the chests hold " << gold;
    EXPECT_GE(gold + NEW_GAME_PURSE, angle) << "the chests hold " << gold;
}

struct RegionPin {
    int place;
    int kinds, total, levelLowest, levelHighest;
};

// What the guide counts for each place with creatures.
constexpr RegionPin REGION_PINS[] = {
#include "WorldCensusPins.inc"
};

TEST_F(WorldCensus, EachPlaceHoldsItsKindsCountAndLevelRange) {
    std::set<int> pinned;
    for (const RegionPin& pin : REGION_PINS) {
        pinned.insert(pin.place);
        const cGuideMaker_RegionEntry* r = cGuideMaker::getRegionEntrySafe(pin.place);
        ASSERT_NE(r, nullptr) << pin.place;
        SCOPED_TRACE(r->mRegion->getName());
        int kinds = 0;
        for (const cGuideMaker_EntityEntry& e : r->mEntityDataArray)
            kinds += e.mTotalFound > 0;
        EXPECT_EQ(kinds, pin.kinds);
        EXPECT_EQ(r->mEntity_Total, pin.total);
        EXPECT_EQ(r->mEntity_LevelLowest, pin.levelLowest);
        EXPECT_EQ(r->mEntity_LevelHighest, pin.levelHighest);
    }
    // No place counts creatures the table above leaves out.
    for (int i = 0; i < DBPOI::mTotal; i++)
        if (const cGuideMaker_RegionEntry* r = cGuideMaker::getRegionEntrySafe(i); r && r->mEntity_Total > 0) {
            EXPECT_TRUE(pinned.count(i)) << "place " << i << " counts " << r->mEntity_Total;
        }
}

} // namespace
