// What the catalogue's barrels, crates, baskets and minecarts drop: the tables on the real catalogue built
// over the real item table, and breaking them through the rule hub with the seeded generator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "content/DBElementBH.h"
#include "content/DBItemBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBStatusBH.h"
#include "platform/App.h"
#include "platform/Random.h"
#include "saves/cGameSaveManager.h"
#include "tools/respack/StandInMaps.h"
#include "world/DBMapObject.h"
#include "world/cItemDrop.h"
#include "world/cMapItem.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapPresenter.h"
#include "world/cWorldTemplates.h"

namespace {
using O = DBMapObjectBH;
using I = DBItemBH;

// Indexes the map inventories, so it must stay below the 102 that SetUp creates; the hero's
// position, the current map and ground() all use it.
constexpr int MAP = 3;

// Sets up enough of a running game for drops to land: loaded tables, an inventory for each map, a
// synced camera tile and a hero in the first player slot. Most of this is static state, which is
// why TearDown undoes it.
class BreakableDrops : public ::testing::Test {
protected:
    itemsfixture::ItemWorld world;
    DBElementBH elements;
    DBStatusBH statuses;
    DBItemBH items;
    cMapPosition here{10.5f, 20.5f, MAP};

    void SetUp() override {
        elements.loadDatabase();
        statuses.loadDatabase();
        items.loadDatabase();
        // The catalogue after the item table, as the loading stages build them.
        cWorldTemplates::registerAll();
        // Emptied before loading, so no rows from an earlier test remain and the row numbers
        // checked below hold.
        DBMapObject::resetAllForTest();
        respack::loadWorldTablesForTools();
        pf::App::initHeadlessForTest();
        cMapManager::mMapInventory.clear();
        // The list is cleared just before, so the position in it equals the map index.
        for (int i = 0; i < 102; i++)
            cMapManager::mMapInventory.push_back(std::make_unique<cInventory>(nullptr, false, 10));
        cMapManager::mCurrentMapIndex = MAP;
        // The camera tile is the one the hero and the broken objects stand on: 10.5 and 20.5 lie
        // in tiles 10 and 20.
        cMapPresenter::mSync_LastSyncedCameraTileX = 10;
        cMapPresenter::mSync_LastSyncedCameraTileY = 20;
        world.hero.mMapPosition->set(here);
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = &world.hero;
    }
    void TearDown() override {
        // The slots hold a plain pointer to the fixture's hero, which would dangle once the
        // fixture is gone.
        cGameSaveManager::mPlayerEntitiesInGameSave.fill(nullptr);
        cMapItem::container_ClearAll();
        cMapManager::mMapInventory.clear();
        pf::App::shutdownForTest();
        DBMapObject::resetAllForTest();
    }
    cInventory& ground() { return *cMapManager::mMapInventory[MAP]; }
};

TEST_F(BreakableDrops, SeventeenRowsCarryTheirOwnTablesInRollOrder) {
    struct Entry {
        cItemData* item;
        float chance;
    };
    struct Row {
        cMapObjectData* type;
        int number;
        std::vector<Entry> entries;
    };
    // Chances are fractions of 1, and one above 1, such as the 1.3 in the next list, makes the
    // drop certain. This list and the next each serve two rows.
    const std::vector<Entry> brokenL = {
        {I::rPotato, 0.39f}, {I::rSalt, 0.13f}, {I::rRawMeat_S, 0.325f}, {I::rWater, 0.39f}};
    const std::vector<Entry> minecart = {
        {I::rSmithing_Charcoal, 0.4f}, {I::rSmithing_Ingot_Iron_S, 0.65f}, {I::rSmithing_Ore_Iron_S, 1.3f}};
    // Entries are compared position by position, so their order counts as well as their contents;
    // the number is the row's expected index in the catalogue.
    const std::vector<Row> rows = {
        {O::rBarrel_S, 0, {{I::rApple, 0.65f}}},
        {O::rBarrel_M, 1, {{I::rPotato, 0.845f}, {I::rRawMeat_S, 0.65f}}},
        {O::rBarrel_L, 2, {{I::rPotato, 0.65f}, {I::rSalt, 0.195f}, {I::rRawMeat_S, 1.3f}, {I::rWater, 0.78f}}},
        {O::rBarrel_M_Broken, 8, {{I::rPotato, 0.195f}, {I::rRawMeat_S, 0.39f}}},
        {O::rBarrel_L_Broken, 9, brokenL},
        {O::rBarrelIron_1_Broken, 11, brokenL},
        {O::rBarrelGold_1_Broken,
         12,
         {{I::rPotato, 0.65f}, {I::rSeasoning_S, 0.13f}, {I::rPear, 0.325f}, {I::rPotatoBrew, 0.39f}}},
        {O::rCrate_S, 13, {{I::rBandage_S, 0.65f}}},
        {O::rCrate_M,
         14,
         {{I::rBandage_M, 0.13f}, {I::rCabbage, 1.04f}, {I::rCarrot, 0.39f}, {I::rSmithing_Charcoal, 0.13f}}},
        {O::rCrate_S_Broken, 16, {{I::rBandage_S, 0.65f}}},
        {O::rCrate_M_Broken,
         17,
         {{I::rBandage_M, 0.0975f}, {I::rCabbage, 0.52f}, {I::rCarrot, 0.195f}, {I::rSmithing_Charcoal, 0.0845f}}},
        {O::rBasket_1, 69, {{I::rApple, 0.65f}, {I::rPear, 0.13f}, {I::rCabbage, 0.26f}}},
        {O::rBasket_2, 70, {{I::rApple, 0.65f}, {I::rBreadRoll_S, 0.13f}, {I::rCabbage, 0.26f}}},
        {O::rBasket_3, 71, {{I::rBreadRoll_S, 0.65f}, {I::rPear, 0.13f}, {I::rPeach, 0.065f}}},
        {O::rBasket_4, 72, {{I::rCabbage, 0.65f}, {I::rRedBerries, 0.13f}, {I::rPear, 0.26f}}},
        {O::rMinecart_D, 376, minecart},
        {O::rMinecart_Toppled, 377, minecart},
    };
    // Counts over the whole catalogue, so a table on a row that is not listed here fails the test
    // too.
    int withDrops = 0;
    for (int i = 0; i < DBMapObject::mTotal; ++i)
        withDrops += !DBMapObject::get(i)->mDropData.empty();
    EXPECT_EQ(withDrops, 17);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        ASSERT_EQ(r.type->mIndexInContainer, r.number);
        // The sizes must agree before the loop below indexes both lists with the same k.
        ASSERT_EQ(r.type->mDropData.size(), r.entries.size());
        for (size_t k = 0; k < r.entries.size(); ++k) {
            const cItemDrop& d = r.type->mDropData[k];
            ASSERT_NE(d.mItemData, nullptr) << k;
            EXPECT_EQ(d.mItemData, r.entries[k].item) << k;
            EXPECT_FLOAT_EQ(d.mChance, r.entries[k].chance) << k;
            EXPECT_EQ(d.getRandomQuantity(), 1) << k;
        }
    }
    // Rows sharing a list still roll and mark their own copies.
    EXPECT_NE(&O::rMinecart_D->mDropData, &O::rMinecart_Toppled->mDropData);
    // The other breakables drop only what every map object may.
    for (cMapObjectData* none : {O::rBarrel_S_Broken, O::rBarrel_Laydown_Broken})
        EXPECT_TRUE(none->mDropData.empty()) << none->mIndexInContainer;
}

TEST_F(BreakableDrops, ACertainEntryDropsAtEveryBreakAndTheSameSeedGivesTheSameGround) {
    struct Case {
        cMapObjectData* type;
        cItemData* certain;
    };
    // Each item named here has a chance above 1 in its row's table: 1.3 for the meat and the ore,
    // 1.04 for the cabbage.
    const Case cases[] = {{O::rBarrel_L, I::rRawMeat_S},
                          {O::rCrate_M, I::rCabbage},
                          {O::rMinecart_D, I::rSmithing_Ore_Iron_S},
                          {O::rMinecart_Toppled, I::rSmithing_Ore_Iron_S}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type->mName);
        cMapObject mo;
        mo.mMapObjectData = c.type;
        // The object borrows the fixture's position, so its drops go to the inventory that
        // ground() returns.
        mo.mMapPosition = &here;
        std::vector<int64_t> first;
        for (int run = 0; run < 2; ++run) {
            // Seeded once per run and not per break, so the 60 breaks use successive draws and
            // differ from each other, while the second run repeats the first.
            pf::Random::global().seed(4242);
            std::vector<int64_t> everyBreak;
            for (int i = 0; i < 60; ++i) {
                cGameChanger::itemDrops_HandleDropsFromDeadMapObject(&mo);
                // A chance of 1.3 still gives one item, not sometimes two. The count stays at 1 on
                // every pass because the ground is emptied at the end of each.
                EXPECT_EQ(ground().getQuantity(c.certain), 1) << i;
                int64_t total = 0;
                // Adds up everything on the ground, the uncertain drops included, since those are
                // what a different random sequence would change. Inactive pool entries are
                // skipped.
                for (int k = 0; k < ground().mTotalInArray; ++k)
                    if (ground().mItem[size_t(k)]->mPooled_IsActive) total += ground().mItem[size_t(k)]->mQuantity;
                everyBreak.push_back(total);
                ground().resetToEmpty_ForLoading();
                // Both the inventory and the map items are cleared, so the next break starts from
                // empty ground.
                cMapItem::container_ClearAll();
            }
            // The first run only records its 60 totals; the second must match them break by break.
            if (run == 0)
                first = everyBreak;
            else
                EXPECT_EQ(everyBreak, first);
        }
    }
}

} // namespace
