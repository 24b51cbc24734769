// Mining on the engine's seeded generator: the strike chance, the item a rock gives, the quality step of the
// better pickaxes and the quantities, with ore and charcoal rows registered in the real item table.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "ambience/cQuickEffectTemplates.h"
#include "ambience/cQuickEffect_DebrisBurst.h"
#include "combat/cProjectile.h"
#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "content/DBTerrainBH.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "items/DBItem.h"
#include "items/ItemsFixture.h"
#include "items/cItemData.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/SortingGroup.h"
#include "rules/cGameChangerBH.h"
#include "text/cLanguage.h"
#include "world/cMapItem_FallingExtension.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"
#include "world/cMapPresenterTile.h"
#include "world/cTerrainData.h"

namespace {
using G = cGameChangerBH;

// Gives each test a fresh item table with small rows of ores, charcoal and two pickaxes, and
// points the DBItemBH and DBTerrainBH handles that the mining rules read at them. The tests then
// call the static functions of cGameChangerBH directly, one step at a time, or run the whole
// strike through the projectile hook. Items and terrains are compared by address. The handles are
// global, so TearDown has to undo what SetUp sets.
class Mining : public ::testing::Test {
protected:
    // No field of these terrains is filled in; what makes one a rock is that a DBTerrainBH handle
    // points at it. grass gets no handle and so stands for ground that can't be mined.
    cTerrainData mountain, desert, grass;
    cItemData* iron[3] = {};
    cItemData* warm[3] = {};
    cItemData* dark[3] = {};
    cItemData* charcoal[3] = {};
    cItemData* magic = nullptr;
    cItemData* legendary = nullptr;

    // DBItem::cr hands the new row back through its first argument. The names q0 to q2 repeat for
    // each kind, so only the pointer tells an iron row from a charcoal one.
    static cItemData* row(const std::string& name) {
        cItemData* r = nullptr;
        DBItem::cr(r, "", cItemData::BASETYPE_CRAFTBUFF, nullptr, 0.5f, 10, nullptr, name, std::nullopt, nullptr,
                   nullptr, nullptr, 0, false);
        return r;
    }
    void SetUp() override {
        DBItem::resetAllForTest();
        // Each kind's three qualities in consecutive rows, small first.
        for (auto* kind : {iron, warm, dark, charcoal})
            for (int q = 0; q < 3; q++)
                kind[q] = row("q" + std::to_string(q));
        magic = row("magic pickaxe");
        legendary = row("legendary pickaxe");
        // Only the small size of each ore has a handle here. The better sizes must be reached from
        // the small one through the item table, which is why the order of creation above matters.
        DBItemBH::rSmithing_Ore_Iron_S = iron[0];
        DBItemBH::rSmithing_Ore_Warm_S = warm[0];
        DBItemBH::rSmithing_Ore_Dark_S = dark[0];
        DBItemBH::rSmithing_Charcoal = charcoal[0];
        DBItemBH::rSmithing_Charcoal_Quality = charcoal[1];
        DBItemBH::rSmithing_Charcoal_Legendary = charcoal[2];
        DBItemBH::rPickaxe_Magic = magic;
        DBItemBH::rPickaxe_Legendary = legendary;
        // The handles point at members of the fixture, which die with it, so they must not outlive
        // the test.
        DBTerrainBH::rMountainLarge = &mountain;
        DBTerrainBH::rMountainLargeDesert = &desert;
    }
    void TearDown() override {
        DBItemBH::rSmithing_Ore_Iron_S = DBItemBH::rSmithing_Ore_Warm_S = DBItemBH::rSmithing_Ore_Dark_S = nullptr;
        DBItemBH::rSmithing_Charcoal = DBItemBH::rSmithing_Charcoal_Quality = DBItemBH::rSmithing_Charcoal_Legendary =
            nullptr;
        DBItemBH::rPickaxe_Magic = DBItemBH::rPickaxe_Legendary = nullptr;
        DBTerrainBH::rMountainLarge = DBTerrainBH::rMountainLargeDesert = nullptr;
        DBItem::resetAllForTest();
    }
    // Collects the different items that turn up over 300 seeds. Seeding before each call makes the
    // result repeatable, and since callers compare the whole set, an expected item that is never
    // drawn fails the test just as an unexpected one does.
    std::set<cItemData*> itemsOf(const cTerrainData* t, float mult) {
        std::set<cItemData*> seen;
        for (int seed = 1; seed <= 300; seed++) {
            pf::Random::global().seed(seed);
            seen.insert(G::mining_ChooseItem(t, mult));
        }
        return seen;
    }
};

TEST_F(Mining, TheStrikeChanceJumpsAtLevelNinetyEightAndPickaxesMultiplyIt) {
    // 97 and 98 pin both sides of the jump; 0, 10 and 150 show that the chance is flat away from
    // it.
    for (auto [level, want] :
         std::vector<std::pair<int, float>>{{0, 0.45f}, {10, 0.45f}, {97, 0.45f}, {98, 1.05f}, {150, 1.05f}})
        EXPECT_NEAR(G::mining_BaseChance(level), want, 1e-5f) << level;
    EXPECT_FLOAT_EQ(G::mining_PickaxeMultiplier(nullptr), 1.0f);
    EXPECT_FLOAT_EQ(G::mining_PickaxeMultiplier(magic), 1.15f);
    EXPECT_FLOAT_EQ(G::mining_PickaxeMultiplier(legendary), 1.25f);
    // An item that is not one of the two pickaxes counts like no pickaxe at all.
    EXPECT_FLOAT_EQ(G::mining_PickaxeMultiplier(iron[0]), 1.0f);
}

TEST_F(Mining, EachRockGivesItsOresOrCharcoal) {
    EXPECT_EQ(itemsOf(&mountain, 1.0f), (std::set<cItemData*>{iron[0], charcoal[0]}));
    EXPECT_EQ(itemsOf(&desert, 1.0f), (std::set<cItemData*>{warm[0], dark[0], charcoal[0]}));
    // A rock whose ore has no row gives charcoal.
    DBItemBH::rSmithing_Ore_Iron_S = nullptr;
    // The iron row is still in the table; clearing its handle alone is enough to take iron out of
    // the draw.
    EXPECT_EQ(itemsOf(&mountain, 1.0f), (std::set<cItemData*>{charcoal[0]}));
}

TEST_F(Mining, BetterPickaxesStepTheQualityAndTheQuantitiesFollowTheirFactor) {
    // lo and hi are inclusive, and both must really occur among the seeds.
    struct Case {
        int level;
        cItemData* pickaxe;
        cItemData* in;
        cItemData* want;
        int64_t lo, hi;
    };
    // Each quantity is a fixed 3 plus a whole-number draw from 0 up to, but not including, the
    // limit. A limit of 2 gives 3 or 4, a limit of 6 gives 3 to 8, and charcoal's extra 5 turns 3
    // or 4 into 8 or 9.
    const std::vector<Case> cases = {
        // 0.45 x 6 = 2.7: a draw below 2.
        {10, nullptr, iron[0], iron[0], 3, 4},
        // Level 35 with the magic pickaxe: the medium ore, a draw below max(2, 0.45 x 4) = 2.
        {35, magic, iron[0], iron[1], 3, 4},
        // Too low a level for the step.
        {29, magic, iron[0], iron[0], 3, 4},
        {60, legendary, iron[0], iron[2], 3, 4},
        // Charcoal steps too and comes 5 more.
        {60, legendary, charcoal[0], charcoal[2], 8, 9},
        {10, nullptr, charcoal[0], charcoal[0], 8, 9},
        // From level 98 the chance is 1.05: 1.05 x 6 = 6.3, a draw below 6.
        {98, nullptr, iron[0], iron[0], 3, 8},
    };
    for (const auto& c : cases) {
        std::set<int64_t> seen;
        for (int seed = 1; seed <= 200; seed++) {
            pf::Random::global().seed(seed);
            // The call replaces the item through this variable, so each seed needs a fresh copy;
            // otherwise the second pass would start from an ore already stepped up.
            cItemData* item = c.in;
            // The chance passed in is the one for the level alone, without the pickaxe's
            // multiplier, so every case below level 98 works with 0.45.
            const int64_t q = G::mining_QualityAndQuantity(item, c.level, c.pickaxe, G::mining_BaseChance(c.level));
            EXPECT_EQ(item, c.want) << c.level;
            seen.insert(q);
        }
        // The set is sorted, so its first and last entries are the smallest and largest quantity
        // seen.
        EXPECT_EQ(*seen.begin(), c.lo) << c.level;
        EXPECT_EQ(*seen.rbegin(), c.hi) << c.level;
    }
}

// Both calls pass no projectile, and the second no tile either; each must come back false.
// Strikers who are not players are covered at the end of the next test.
TEST_F(Mining, OnlyMountainRockStruckByAPlayerIsMined) {
    cMapPresenterTile tile;
    tile.mCurrentLinkedTerrainData = &grass;
    EXPECT_FALSE(G::mining_ProcessProjectileHitTerrain_ReturnTrueToDestroy(nullptr, &tile));
    EXPECT_FALSE(G::mining_ProcessProjectileHitTerrain_ReturnTrueToDestroy(nullptr, nullptr));
}

// A player's pickaxe strike through the real hook: each strike gives mining experience, a success lays the item at
// the struck tile's centre flying to the miner, a failure says so; every large mountain is rock, and only a player
// character mines.
TEST_F(Mining, AStrikeGivesExperienceAndOreFliesFromTheTileToTheMinerOrTheFailureIsSaid) {
    // Installs itself as the game changer instance for the length of the test and records the
    // amount of each mining experience notice given with a multiplier of 1. Other notices are
    // dropped. The destructor clears the instance so that nothing calls a dead object.
    struct Heard : cGameChanger {
        std::vector<float> exp;
        Heard() { mInstance = this; }
        ~Heard() override { mInstance = nullptr; }
        void notify_SkillGiveExp(cEntity*, cSkillData* s, float amountIn, float multIn) override {
            if (s == DBSkillBH::rCraft_Mining && multIn == 1.0f) exp.push_back(amountIn);
        }
    } heard;
    itemsfixture::ItemWorld world;
    cMapManager::mMapInventory.clear();
    // Inventories are found by map index, so the list must reach past the hero's map, 3, whose
    // entry is the ground looked at below.
    for (int i = 0; i < 102; i++)
        cMapManager::mMapInventory.push_back(std::make_unique<cInventory>(nullptr, false, 10));
    world.hero.mMapPosition->set(10.5f, 20.5f, 3);
    cTerrainData snow, sinrock, lava;
    // Saves the three handles that SetUp does not touch. They are about to point at locals of this
    // test, and are put back in this same order at the end.
    cTerrainData* const was[] = {DBTerrainBH::rMountainLargeSnow, DBTerrainBH::rMountainLargeSinrock,
                                 DBTerrainBH::rMountainLargeLava};
    DBTerrainBH::rMountainLargeSnow = &snow;
    DBTerrainBH::rMountainLargeSinrock = &sinrock;
    DBTerrainBH::rMountainLargeLava = &lava;
    cProjectile pick;
    pick.mSourceEntity_PlayerOnly = &world.hero;
    cMapPresenterTile tile;
    tile.mGridLocX = 12;
    tile.mGridLocY = 30;
    tile.mCurrentLinkedTerrainData = &mountain;
    const cInventory& ground = *cMapManager::mMapInventory[3];
    int struck = 0, failed = 0;
    for (int seed = 1; seed <= 40; seed++) {
        SCOPED_TRACE(seed);
        pf::Random::global().seed(static_cast<uint32_t>(seed));
        heard.exp.clear();
        cVisualLogManager::mData.clear();
        // ground refers to the live inventory, so a total above this one after the strike means
        // that an item was laid, and the old total is its index.
        const int before = ground.mTotalInArray;
        // True comes back for a failed strike as well: it says that a rock was mined at, not that
        // it gave anything.
        ASSERT_TRUE(G::mining_ProcessProjectileHitTerrain_ReturnTrueToDestroy(&pick, &tile));
        ASSERT_EQ(heard.exp.size(), 1u);
        if (ground.mTotalInArray > before) {
            struck++;
            const cItem& got = *ground.mItem[static_cast<size_t>(before)];
            EXPECT_GE(heard.exp[0], 70.0f);
            EXPECT_LE(heard.exp[0], 150.0f);
            EXPECT_FALSE(got.mPlacedAsTrap);
            ASSERT_TRUE(got.mFallingExtension);
            // The tile at 12, 30 has its centre half a tile further on each axis, at 12.5, 30.5.
            // The fall ends at the hero's own position.
            EXPECT_FLOAT_EQ(got.mFallingExtension->mMapPosition_FallingFrom.mX, 12.5f);
            EXPECT_FLOAT_EQ(got.mFallingExtension->mMapPosition_FallingFrom.mY, 30.5f);
            EXPECT_FLOAT_EQ(got.mFallingExtension->mMapPosition_FallingTo.mX, 10.5f);
            EXPECT_FLOAT_EQ(got.mFallingExtension->mMapPosition_FallingTo.mY, 20.5f);
            EXPECT_EQ(got.mMapPosition.mMapIndex, 3);
        } else {
            failed++;
            // A failure earns a fifth of the range for a success: 70 / 5 = 14 and 150 / 5 = 30.
            EXPECT_GE(heard.exp[0], 14.0f);
            EXPECT_LE(heard.exp[0], 30.0f);
            ASSERT_FALSE(cVisualLogManager::mData.empty());
            EXPECT_EQ(cVisualLogManager::mData[0].mText, cLanguage::MINING_FAILED);
        }
    }
    // A level 0 strike lands 0.45 of the time.
    EXPECT_GT(struck, 8);
    // Of 40 strikes about 18 should succeed and 22 fail, so a floor of 9 each leaves wide room
    // while still proving that both branches above ran.
    EXPECT_GT(failed, 8);
    for (cTerrainData* rock : {&desert, &snow, &sinrock, &lava}) {
        tile.mCurrentLinkedTerrainData = rock;
        EXPECT_TRUE(G::mining_ProcessProjectileHitTerrain_ReturnTrueToDestroy(&pick, &tile));
    }
    tile.mCurrentLinkedTerrainData = &grass;
    EXPECT_FALSE(G::mining_ProcessProjectileHitTerrain_ReturnTrueToDestroy(&pick, &tile));
    // Back to a real rock, so that the two refusals below can only come from the striker.
    tile.mCurrentLinkedTerrainData = &mountain;
    cEntity creature;
    pick.mSourceEntity_PlayerOnly = &creature;
    EXPECT_FALSE(G::mining_ProcessProjectileHitTerrain_ReturnTrueToDestroy(&pick, &tile)) << "no player data";
    pick.mSourceEntity_PlayerOnly = nullptr;
    EXPECT_FALSE(G::mining_ProcessProjectileHitTerrain_ReturnTrueToDestroy(&pick, &tile)) << "no striker";
    DBTerrainBH::rMountainLargeSnow = was[0];
    DBTerrainBH::rMountainLargeSinrock = was[1];
    DBTerrainBH::rMountainLargeLava = was[2];
    cMapManager::mMapInventory.clear();
}

// Every strike, struck or failed, bursts debris at the tile's scene position under the map's ambience node, sorted by
// the tile's row.
TEST_F(Mining, AStrikeBurstsDebrisAtTheTileUnderTheAmbienceNode) {
    // The headless app comes up before any scene object is made and goes down after all of them
    // are destroyed.
    pf::App::initHeadlessForTest();
    itemsfixture::ItemWorld world;
    cQuickEffectTemplates::registerAll();
    // Empties the pool of bursts first, so that the count of 1 below belongs to this strike alone.
    cQuickEffect_DebrisBurst::resetAllForTest();
    cQuickEffect_DebrisBurst::mStatic_Prefab = fmt::format("{}DebrisBurst", cSpawnManager::RESOURCEPATH_QUICKEFFECTS);
    cMapPresenter::mParentNode_Ambience = pf::Object::create("ambience");
    cMapPresenterTile* tile = pf::Object::create("tile")->addComponent<cMapPresenterTile>();
    // Scene height runs opposite to map rows: row 30 has its centre at 30.5 on the map and at
    // -30.5 in the scene. The sorting order checked below is worked out from the positive map
    // value.
    tile->object()->setPosition({12.5f, -30.5f});
    tile->mGridLocX = 12;
    tile->mGridLocY = 30;
    tile->mCurrentLinkedTerrainData = &mountain;
    cProjectile pick;
    pick.mSourceEntity_PlayerOnly = &world.hero;
    // No seed is set because the burst does not depend on whether the strike succeeds.
    ASSERT_TRUE(G::mining_ProcessProjectileHitTerrain_ReturnTrueToDestroy(&pick, tile));
    ASSERT_EQ(cQuickEffect_DebrisBurst::mStatic_Container_Total, 1);
    cQuickEffect_DebrisBurst* burst = cQuickEffect_DebrisBurst::mStatic_Container[0];
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->mIsActive);
    EXPECT_EQ(burst->object()->parent(), cMapPresenter::mParentNode_Ambience);
    EXPECT_FLOAT_EQ(burst->object()->position().x, 12.5f);
    EXPECT_FLOAT_EQ(burst->object()->position().y, -30.5f);
    ASSERT_NE(burst->mSortingGroup, nullptr);
    EXPECT_EQ(burst->mSortingGroup->sortingOrder(), cUtil::calcSortingOrderFromMapPosition(30.5f));
    cQuickEffect_DebrisBurst::mStatic_Prefab.clear();
    cQuickEffect_DebrisBurst::resetAllForTest();
    // The node is destroyed two lines further down, so the static pointer to it is cleared first.
    cMapPresenter::mParentNode_Ambience = nullptr;
    cMapManager::mMapInventory.clear();
    pf::Object::destroyAllNow();
    pf::App::shutdownForTest();
}

} // namespace
