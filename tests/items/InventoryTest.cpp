/*
 * Drives item containers, the chest table and item drops directly and checks which pool entries
 * result. The fixture gives each of its tests an empty inventory plus a stacking and a
 * non-stacking kind, and turns the pool into a list of quantities. The ground-item tests build
 * their own container instead. Expectations name entries by pool index, so the order of the adds
 * in a test is part of what it checks. Chests and random draws live in process-wide state, so the
 * chest test clears its table first and the falling test seeds the generator.
 */
#include <gtest/gtest.h>

#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "items/trade/DBTreasure.h"
#include "items/trade/cTreasureData.h"
#include "platform/Random.h"
#include "world/cItemDrop.h"
#include "world/cMapManager.h"

namespace {
// An item kind as the table's registration would set it up.
struct Kind : cItemData {
    // The stacking flag comes from the table's own rule for the base type, so a change to that
    // rule shows up in these tests.
    explicit Kind(int baseType) {
        mBaseType = baseType;
        mDoesStack = DBItem::calcDoesStackBasedOnItemBaseType(baseType);
    }
};

// GoogleTest builds a new fixture for each test, so nothing carries over. The kinds are declared
// before the inventory and so outlive it; its entries are made from their addresses.
struct Inventories : ::testing::Test {
    Kind potion{cItemData::BASETYPE_CONSUMABLE};
    Kind sword{cItemData::BASETYPE_EQUIPMENT};
    cInventory inv{nullptr, false, 10};

    // Walks the used part of the pool, not its capacity. A freed entry shows as -1 and keeps its
    // place: {-1, 8, 10} means entry 0 was freed and the later two did not move down.
    std::vector<int64_t> quantities() const {
        std::vector<int64_t> out;
        for (int i = 0; i < inv.mTotalInArray; i++)
            out.push_back(inv.mItem[static_cast<size_t>(i)]->mPooled_IsActive
                              ? inv.mItem[static_cast<size_t>(i)]->mQuantity
                              : -1);
        return out;
    }
};
} // namespace

TEST_F(Inventories, StackingKindsMergeUnlessANewSlotIsForced) {
    inv.addItem(&potion, 3, false, false);
    cItem* merged = inv.addItem(&potion, 5, false, false);
    EXPECT_EQ(quantities(), (std::vector<int64_t>{8}));
    EXPECT_EQ(merged, inv.mItem[0].get());
    inv.addItem(&potion, 5, true, false);
    EXPECT_EQ(quantities(), (std::vector<int64_t>{8, 5}));
    // A stack has no maximum.
    inv.addItem(&potion, 9'000'000'000LL, false, false);
    // 8 + 5 + 9,000,000,000. The sum is past the 32-bit range, so a quantity narrowed anywhere on
    // the way would fail here.
    EXPECT_EQ(inv.getQuantity(&potion), 9'000'000'013LL);
}

TEST_F(Inventories, NonStackingKindsTakeOneEntryEachAndStayUnplaced) {
    cItem* last = inv.addItem(&sword, 3, false, false);
    EXPECT_EQ(quantities(), (std::vector<int64_t>{1, 1, 1}));
    // Three entries come from one call, and the last one made is returned.
    EXPECT_EQ(last, inv.mItem[2].get());
    for (int i = 0; i < 3; i++) {
        // -1 means no grid slot yet; a slot is given later, when a lookup needs one.
        EXPECT_EQ(inv.mItem[static_cast<size_t>(i)]->mInventory_SlotPosition, -1);
        EXPECT_EQ(inv.mItem[static_cast<size_t>(i)]->mIndexInContainer, i);
        EXPECT_EQ(inv.mItem[static_cast<size_t>(i)]->mInventory_Linked, &inv);
    }
    EXPECT_EQ(inv.addItem(nullptr, 3, false, false), nullptr);
}

TEST_F(Inventories, AUniqueItemNeverMerges) {
    inv.addItem(&potion, 2, false, false);
    cInventory other(nullptr, false, 10);
    cItem* unique = other.addItem(&potion, 4, true, false);
    // An empty buff list is enough: having a list makes the item unique, not what the list holds.
    unique->uniqueBuff_Set(std::make_unique<std::vector<cBuff>>());
    // No new slot is forced here, so the separate entry is due to uniqueness alone; a merge would
    // give {6}.
    cItem* added = inv.addItem(unique, false, false);
    EXPECT_NE(added, inv.mItem[0].get());
    EXPECT_TRUE(added->isUnique());
    EXPECT_EQ(quantities(), (std::vector<int64_t>{2, 4}));
    EXPECT_FALSE(inv.mItem[0]->canMerge(added));
}

TEST_F(Inventories, AddsAndRemovesMarkTheContainerModified) {
    inv.addItem(&potion, 1, false, false);
    EXPECT_TRUE(inv.mHasBeenModified_TreasureOnly);
    // Cleared by hand so that the remove has to set it again.
    inv.mHasBeenModified_TreasureOnly = false;
    inv.removeQuantity(&potion, 1, false, false);
    EXPECT_TRUE(inv.mHasBeenModified_TreasureOnly);
}

TEST_F(Inventories, RemovingByKindTakesEntriesInPoolOrder) {
    inv.addItem(&potion, 4, true, false);
    inv.addItem(&potion, 10, true, false);
    inv.addItem(&potion, 10, true, false);
    EXPECT_TRUE(inv.removeQuantity(&potion, 6, false, false));
    // Entry 0 gives its 4 and is freed, entry 1 gives the other 2: 10 - 2 = 8.
    EXPECT_EQ(quantities(), (std::vector<int64_t>{-1, 8, 10}));
    // Not enough left: what is there is taken and the answer says so.
    EXPECT_FALSE(inv.removeQuantity(&potion, 30, false, false));
    EXPECT_EQ(inv.getQuantity(&potion), 0);
    // The cast picks the overload that takes a kind; a bare nullptr would also fit the one that
    // takes an item.
    EXPECT_FALSE(inv.removeQuantity(static_cast<const cItemData*>(nullptr), 1, false, false));
}

TEST_F(Inventories, RemovingFromAnItemSpillsOverToItsKind) {
    struct Case {
        int64_t take;
        std::vector<int64_t> left;
        bool complete;
    };
    // The entries hold 5 and 4. Taking 7 empties the first and takes 2 from the second, leaving 2.
    // Taking 12 exceeds the 9 there are, so both are emptied and the answer is false.
    const Case cases[] = {{3, {2, 4}, true}, {5, {-1, 4}, true}, {7, {-1, 2}, true}, {12, {-1, -1}, false}};
    for (const Case& c : cases) {
        // Starts each case with an empty pool, so the two adds land at indexes 0 and 1 again.
        inv.resetToEmpty_ForLoading();
        cItem* first = inv.addItem(&potion, 5, true, false);
        inv.addItem(&potion, 4, true, false);
        EXPECT_EQ(inv.removeQuantity(first, c.take, false, false), c.complete) << c.take;
        EXPECT_EQ(quantities(), c.left) << c.take;
    }
}

TEST_F(Inventories, WornItemsCanBeSparedByRemoves) {
    cItem* worn = inv.addItem(&potion, 5, true, false);
    worn->mEquippedToSlot = 2;
    inv.addItem(&potion, 6, true, false);
    // The last argument spares worn entries even when the worn item is the one named, so all 4
    // come from the second entry: 6 - 4 = 2.
    EXPECT_TRUE(inv.removeQuantity(worn, 4, false, true));
    EXPECT_EQ(quantities(), (std::vector<int64_t>{5, 2}));
    EXPECT_EQ(inv.getQuantity_EXCLUDEEQUIPPED(&potion), 2);
    EXPECT_EQ(inv.getQuantity(&potion), 7);
}

TEST_F(Inventories, QuantityTestNeedsOneEntryEvenForZero) {
    EXPECT_FALSE(inv.hasItem(&potion, 0));
    inv.addItem(&potion, 2, true, false);
    inv.addItem(&potion, 3, true, false);
    cItem* found = nullptr;
    EXPECT_TRUE(inv.hasItem(&potion, 0));
    // Quantities add up across entries: 2 + 3 covers 5 but not 6.
    EXPECT_TRUE(inv.hasItem(&potion, 5, found));
    EXPECT_FALSE(inv.hasItem(&potion, 6, found));
    // The first entry is handed back even when the answer is no.
    EXPECT_EQ(found, inv.mItem[0].get());
}

TEST_F(Inventories, FreedEntriesAreReusedBeforeThePoolGrows) {
    for (int i = 0; i < 10; i++)
        inv.addItem(&sword, 1, false, false);
    EXPECT_EQ(inv.mItem.capacity(), 10u);
    inv.addItem(&sword, 1, false, false);
    // The eleventh entry makes the pool grow, from room for 10 to room for 30.
    EXPECT_EQ(inv.mItem.capacity(), 30u);
    inv.removeQuantity(inv.mItem[3].get(), 1, false, false);
    // The freed entry stays in the pool, so the total remains 11 and index 3 is offered again.
    EXPECT_EQ(inv.findFreeItem(), inv.mItem[3].get());
    EXPECT_EQ(inv.mTotalInArray, 11);
}

TEST_F(Inventories, GridSlotsAreHandedOutLazily) {
    inv.addItem_AtSpecificSlot(&sword, 1, 0, false);
    inv.addItem_AtSpecificSlot(&sword, 1, 2, false);
    inv.addItem(&sword, 2, false, false);
    EXPECT_TRUE(inv.doesAnyItemHaveThisSlot(2));
    // Entries 0 and 1 hold slots 0 and 2 while entries 2 and 3 are unplaced, so the lowest free
    // slot is 1.
    EXPECT_EQ(inv.getEmptySlotIndex(), 1);
    int from = 3;
    EXPECT_EQ(inv.getEmptySlotIndex(from), 3);
    // An empty slot goes to the first unplaced item.
    cItem* at5 = inv.findItemWithSlotIndex(5);
    EXPECT_EQ(at5, inv.mItem[2].get());
    EXPECT_EQ(at5->mInventory_SlotPosition, 5);
    EXPECT_EQ(inv.getHighestSlotIndex(), 5);
    // By now entry 3 has been given slot 1, the lowest one free, though no call asked for it by
    // name. Slot lookups can therefore change entries.
    EXPECT_EQ(inv.mItem[3]->mInventory_SlotPosition, 1);
    // With no unplaced item left, an empty slot yields null.
    EXPECT_EQ(inv.findItemWithSlotIndex(9), nullptr);
    int beyond = cInventory::SLOTSEARCH_MAX + 1;
    EXPECT_EQ(inv.getEmptySlotIndex(beyond), -1);
    // A search that starts past the limit leaves the caller's variable as it was.
    EXPECT_EQ(beyond, cInventory::SLOTSEARCH_MAX + 1);
}

TEST_F(Inventories, TheSaveReaderCreatesEntriesUpToAnIndex) {
    // Asking for index 14 of an empty pool makes entries 0 to 14, hence a total of 15.
    cItem* it = inv.getItemIndex_CreateIfNull(14);
    EXPECT_EQ(inv.mTotalInArray, 15);
    EXPECT_EQ(it->mIndexInContainer, 14);
    EXPECT_FALSE(it->mPooled_IsActive);
    // The entry exists but is inactive until set() gives it a kind, so this getter treats it like
    // an index past the end.
    EXPECT_EQ(inv.getItemSafe_MUSTBEVALID(14), nullptr);
    it->set(&potion, 3);
    EXPECT_EQ(inv.getItemSafe_MUSTBEVALID(14), it);
    EXPECT_EQ(inv.getItemSafe_MUSTBEVALID(15), nullptr);
}

TEST_F(Inventories, DefaultContentsCopyOnlySlotsWhenTheyAlreadyMatch) {
    cInventory def(nullptr, false, 10);
    def.addItem_AtSpecificSlot(&potion, 3, 4, false);
    def.addItem_AtSpecificSlot(&sword, 1, 7, false);
    inv.copyInv_AsFastAsPossible_FromGameLoadDefault(def);
    EXPECT_EQ(quantities(), (std::vector<int64_t>{3, 1}));
    EXPECT_EQ(inv.mItem[1]->mInventory_SlotPosition, 7);
    cItem* kept = inv.mItem[0].get();
    // Kinds and quantities still match, so the next copy has only this slot to carry over.
    def.mItem[0]->mInventory_SlotPosition = 9;
    inv.copyInv_AsFastAsPossible_FromGameLoadDefault(def);
    EXPECT_EQ(inv.mItem[0].get(), kept);
    EXPECT_EQ(kept->mInventory_SlotPosition, 9);
    // A taken item makes the copy start over.
    inv.removeQuantity(&potion, 3, false, false);
    inv.copyInv_AsFastAsPossible_FromGameLoadDefault(def);
    // The taken potions are back, so this copy must not be run on contents whose changes should be
    // kept.
    EXPECT_EQ(quantities(), (std::vector<int64_t>{3, 1}));
}

TEST(TreasureTable, DefaultContentIsCopiedUnlessALoadedGameSetIt) {
    DBTreasure::resetAllForTest();
    Kind gem(cItemData::BASETYPE_MONSTERDROP);
    // Each chest takes ownership of its inventory, so each call builds a new one.
    auto withGems = [&] {
        auto inv = std::make_unique<cInventory>(nullptr, false, 1);
        inv->addItem(&gem, 2, false, false);
        return inv;
    };
    cTreasureData* fresh = DBTreasure::cr(0, nullptr, 1, withGems(), nullptr, "");
    cTreasureData* loaded = DBTreasure::cr(1, nullptr, 1, withGems(), nullptr, "");
    // The new-game reset marks every chest unchanged; the save reader then marks the ones it stored.
    DBTreasure::resetToEmpty_ForNewGame();
    // Plays the save reader's part. The stored inventory is empty while the default holds 2 gems,
    // so a wrongful copy would show as 2 instead of 0.
    loaded->mReward_Inventory_CurrentGame = std::make_unique<cInventory>(nullptr, false, 10);
    loaded->mLoadedDataType = DBTreasure::SAVETYPE_HASFULLDATA;
    cTreasureData* empty = DBTreasure::cr(2, nullptr, 1, nullptr, nullptr, "");

    DBTreasure::reset_FinallyCopyAllDefaultInvToCurrent();
    ASSERT_NE(fresh->mReward_Inventory_CurrentGame, nullptr);
    EXPECT_EQ(fresh->mReward_Inventory_CurrentGame->getQuantity(&gem), 2);
    EXPECT_EQ(loaded->mReward_Inventory_CurrentGame->getQuantity(&gem), 0);
    EXPECT_EQ(empty->mReward_Inventory_CurrentGame, nullptr);
}

TEST(GroundItems, ExpireOnlyWithoutALiveViewAndAgeByTheRound) {
    Kind d(cItemData::BASETYPE_MONSTERDROP);
    cInventory ground(nullptr, false, 10);
    cItem* a = ground.addItem_AsMapItem(&d, 1, cMapPosition(5, 5, 0), nullptr, nullptr);
    cItem* b = ground.addItem_AsMapItem(&d, 1, cMapPosition(6, 6, 0), nullptr, nullptr);
    b->mLinkedMapItem = reinterpret_cast<cMapItem*>(b); // any non-null view
    ground.update_AsMapInventory(102.0f);
    // One update is enough to free the item without a view; the other, just as old, stays.
    EXPECT_FALSE(a->mPooled_IsActive);
    EXPECT_TRUE(b->mPooled_IsActive);
    // The update adds a tenth of the time it is given: 102 / 10 = 10.2.
    EXPECT_NEAR(b->mMapTimeSinceCreated, 10.2f, 1e-4f);
}

TEST(GroundItems, TheTwoHundredAndFirstDropReplacesTheOldest) {
    Kind d(cItemData::BASETYPE_EQUIPMENT);
    cInventory ground(nullptr, false, 10);
    for (int i = 0; i < cInventory::ITEM_MAP_MAXITEMS; i++) {
        cItem* it = ground.addItem_AsMapItem(&d, 1, cMapPosition(50, 50, 0), nullptr, nullptr);
        // Two items tie as the oldest, so the test also settles that the lower index goes first.
        it->mMapTimeSinceCreated = i == 37 || i == 80 ? 90.0f : 1.0f;
    }
    cItem* reused = ground.addItem_AsMapItem(&d, 1, cMapPosition(50, 50, 0), nullptr, nullptr);
    EXPECT_EQ(ground.mTotalInArray, cInventory::ITEM_MAP_MAXITEMS);
    EXPECT_EQ(reused, ground.mItem[37].get());
    // The age has to restart, or the new drop would be the oldest one straight away.
    EXPECT_EQ(reused->mMapTimeSinceCreated, 0.0f);
}

TEST(GroundItems, ADropFallsNearbyWithinItsChunk) {
    Kind d(cItemData::BASETYPE_MONSTERDROP);
    cInventory ground(nullptr, false, 10);
    // The landing spot is drawn from the global generator; a fixed seed makes the fifty drops
    // repeatable.
    pf::Random::global().seed(11);
    for (int i = 0; i < 50; i++) {
        // x runs from 0.5 to 12.5 while y is held at 12.6, so even the smallest step down gives
        // 13.1.
        const cMapPosition from(static_cast<float>(i % 13) + 0.5f, 12.6f, 0);
        cItem* it = ground.addItem_AsMapItem(&d, 1, from, nullptr, nullptr);
        ASSERT_NE(it->mFallingExtension, nullptr);
        const cMapPosition& to = it->mFallingExtension->mMapPosition_FallingTo;
        EXPECT_LE(std::abs(to.mX - from.mX), 0.5f);
        EXPECT_EQ(to.getChunkX(), from.getChunkX());
        // y + 0.5..1 would leave chunk row 0, so y stays.
        EXPECT_EQ(to.mY, from.mY);
    }
    // A given target replaces the random landing spot.
    const cMapPosition target(3, 3, 0);
    cItem* thrown = ground.addItem_AsMapItem(&d, 1, cMapPosition(1, 1, 0), &target, nullptr);
    EXPECT_EQ(thrown->mFallingExtension->mMapPosition_FallingTo.mX, 3.0f);
}

TEST(ItemDrops, QuantityDrawsBelowTheExclusiveMaximum) {
    struct Case {
        int min, max;
        std::vector<int64_t> allowed;
    };
    // {2, 5} can give 2, 3 or 4. Equal or reversed bounds give 1, whatever their values: {3, 3}
    // does not give 3, nor {6, 2} a 6.
    const Case cases[] = {{2, 5, {2, 3, 4}}, {1, 1, {1}}, {1, 0, {1}}, {3, 3, {1}}, {0, 0, {1}}, {6, 2, {1}}};
    for (const Case& c : cases) {
        // The constructor takes the maximum before the minimum.
        cItemDrop drop(nullptr, 1.0f, c.max, c.min);
        for (int i = 0; i < 40; i++) {
            const pf::Random::State before = pf::Random::global().state();
            const int64_t q = drop.getRandomQuantity();
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), q), c.allowed.end()) << c.min << ".." << c.max;
            // No range to draw from: nothing is drawn.
            if (c.min >= c.max) {
                // A needless draw would shift each later result of the shared generator for the
                // same seed.
                EXPECT_EQ(pf::Random::global().state(), before) << c.min << ".." << c.max;
            }
        }
    }
}
