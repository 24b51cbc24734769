/*
 * Drives ownerless inventories, drop quantities and shop prices through their edge cases: full
 * slot ranges, short removals, empty stacks, null arguments and prices of zero. Item kinds are
 * built on the stack before the inventories whose entries point at them. Price calls return the
 * total and write the price of one piece through a reference, so both are checked after each call.
 * Hard mode is a static setting that one test switches on and must switch off again.
 */
#include <gtest/gtest.h>

#include "core/cGameSettings.h"
#include "entities/cCharacterData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/trade/cShopData.h"
#include "rules/cGameChanger.h"
#include "support/LogCapture.h"
#include "world/cItemDrop.h"
#include "world/cMapPosition.h"

namespace {
// An item kind as the table's registration would set it up.
struct PKind : cItemData {
    // Stacking follows from the base type: a consumable stacks, while equipment takes one entry
    // per piece.
    explicit PKind(int baseType) {
        mBaseType = baseType;
        mDoesStack = DBItem::calcDoesStackBasedOnItemBaseType(baseType);
    }
};
} // namespace

TEST(InventoryEdges, SlotSearchesBoundsPlacementAndShortRemovals) {
    PKind potion{cItemData::BASETYPE_CONSUMABLE};
    PKind sword{cItemData::BASETYPE_EQUIPMENT};
    cInventory inv{nullptr, false, 10};
    EXPECT_EQ(inv.getEmptySlotIndex(), 0);
    // The start index is passed by reference and slots run from 0 to 299999. Searching from 300000
    // gives -1 and leaves the variable as it was.
    int start = 300000;
    EXPECT_EQ(inv.getEmptySlotIndex(start), -1);
    EXPECT_EQ(start, 300000);
    start = 299999;
    EXPECT_EQ(inv.getEmptySlotIndex(start), 299999);
    EXPECT_EQ(start, 299999);
    // A non-stacking quantity at a given slot: only the last entry takes it.
    cItem* last = inv.addItem_AtSpecificSlot(&sword, 3, 7, false);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->mInventory_SlotPosition, 7);
    // Three swords make three entries; the first two keep slot -1, which means not placed yet.
    EXPECT_EQ(inv.mTotalInArray, 3);
    EXPECT_EQ(inv.mItem[0]->mInventory_SlotPosition, -1);
    EXPECT_EQ(inv.mItem[1]->mInventory_SlotPosition, -1);
    // The unplaced entries are placed from slot 0; the answer is the larger of the highest slot and the count.
    EXPECT_EQ(inv.getHighestSlotIndex(), 7);
    // Asking for the highest slot is not a plain read: it gave the two unplaced swords slots 0 and
    // 1. The answer was 7 because that exceeds the count of 3.
    EXPECT_EQ(inv.mItem[0]->mInventory_SlotPosition, 0);
    EXPECT_EQ(inv.mItem[1]->mInventory_SlotPosition, 1);
    // The found entry is handed back even when the quantity falls short.
    inv.addItem(&potion, 2, false, false);
    cItem* found = nullptr;
    EXPECT_FALSE(inv.hasItem(&potion, 5, found));
    EXPECT_NE(found, nullptr);
    // A removal that runs short takes what there is and says it fell short.
    EXPECT_FALSE(inv.removeQuantity(static_cast<const cItemData*>(&potion), 10, false, false));
    // Asking for 10 of 2 potions returns false yet still removes both, so a caller that wants all
    // or nothing has to check the quantity first.
    EXPECT_EQ(inv.getQuantity(&potion), 0);
    EXPECT_FALSE(inv.removeQuantity(static_cast<cItem*>(nullptr), 1, false, false));
    EXPECT_EQ(inv.addItem(static_cast<cItemData*>(nullptr), 1, false, false), nullptr);
    // An index past the end or below zero gives null instead of reading outside the array.
    EXPECT_EQ(inv.getItemSafe_MUSTBEVALID(99), nullptr);
    EXPECT_EQ(inv.getItemSafe_MUSTBEVALID(-1), nullptr);
}

TEST(InventoryEdges, BuffSlotsMergingAndAnEmptyFirstEntry) {
    PKind potion{cItemData::BASETYPE_CONSUMABLE};
    PKind sword{cItemData::BASETYPE_EQUIPMENT};
    sword.mUnique_Buffs_MaxSlots_Default = 3;
    cInventory inv{nullptr, false, 10};
    cItem* s = inv.addItem(&sword, 1, false, false);
    EXPECT_EQ(s->mUnique_Buffs_MaxSlots, 3);
    EXPECT_EQ(s->calcFreeBuffSlotsLeft(), 3);
    auto buffs = std::make_unique<std::vector<cBuff>>();
    // Five buffs on a sword with 3 slots would leave -2 free; the result is held at 0.
    buffs->resize(5);
    s->uniqueBuff_Set(std::move(buffs));
    EXPECT_EQ(s->calcFreeBuffSlotsLeft(), 0);
    cItem* a = inv.addItem(&potion, 1, false, false);
    cItem* b = inv.addItem(&potion, 1, true, false);
    EXPECT_TRUE(a->canMerge(b));
    // An empty buff list still counts as one, so its presence, not its size, stops the merge.
    b->uniqueBuff_Set(std::make_unique<std::vector<cBuff>>());
    EXPECT_FALSE(a->canMerge(b));
    EXPECT_FALSE(a->isSameAs_ReturnFalseIfAnyUniqueBuffDetected(nullptr));
    // An entry of the kind holding nothing is no stack to merge into.
    cInventory inv2{nullptr, false, 10};
    // Adding a quantity of 0 still creates an entry. The 4 potions added next must get an entry of
    // their own instead of joining it.
    cItem* z = inv2.addItem(&potion, 0, false, false);
    ASSERT_NE(z, nullptr);
    cItem copy{nullptr, 0};
    copy.set(&potion, 4);
    cItem* r = inv2.addItem(&copy, false, false);
    EXPECT_NE(r, z);
    EXPECT_EQ(r->mQuantity, 4);
}

// The first number is the upper bound and the second the lower. With 1, 1 there is nothing to draw
// from, and 2, 6 is reversed; both fall back to 1, not to either bound.
TEST(InventoryEdges, ADropWithoutARangeGivesOne) {
    PKind potion{cItemData::BASETYPE_CONSUMABLE};
    cItemDrop one{&potion, 1.0f, 1, 1};
    EXPECT_EQ(one.getRandomQuantity(), 1);
    cItemDrop inverted{&potion, 1.0f, 2, 6};
    EXPECT_EQ(inverted.getRandomQuantity(), 1);
}

TEST(PriceEdges, NoKeeperNoPriceAndASaleCappedByTheBuyPrice) {
    PKind ware{cItemData::BASETYPE_CONSUMABLE};
    ware.mShopPrice = 10;
    // Starts at a value no price can have, so the check for 10 proves the call wrote it.
    int each = -5;
    EXPECT_EQ(cGameChanger::shop_GetBuyPrice(nullptr, &ware, 3, each, nullptr), 30);
    EXPECT_EQ(each, 10);
    EXPECT_EQ(cGameChanger::shop_GetSellPrice(nullptr, &ware, 3, each, nullptr), 9);
    EXPECT_EQ(each, 3);
    // A free ware still costs 1 to buy, so two cost 2. Selling two pays 1 in total although each
    // is 0, so the total is not always the unit price times the quantity.
    ware.mShopPrice = 0;
    EXPECT_EQ(cGameChanger::shop_GetBuyPrice(nullptr, &ware, 2, each, nullptr), 2);
    EXPECT_EQ(each, 1);
    EXPECT_EQ(cGameChanger::shop_GetSellPrice(nullptr, &ware, 2, each, nullptr), 1);
    EXPECT_EQ(each, 0);
    // A best friend halves the buy price and doubles the sale, which is then held to what buying costs.
    cCharacterData keeper;
    keeper.mRelationship_WithPlayer_Current = 1.0f;
    ware.mShopPrice = 3;
    // Half of 3 is 1.5, which becomes 1 each, or 4 for four; the doubled sale may not go above
    // that.
    EXPECT_EQ(cGameChanger::shop_GetBuyPrice(nullptr, &ware, 4, each, &keeper), 4);
    EXPECT_EQ(each, 1);
    EXPECT_EQ(cGameChanger::shop_GetSellPrice(nullptr, &ware, 4, each, &keeper), 4);
    EXPECT_EQ(each, 1);
    // EXPECT carries on after a failure, so the reset below is reached; an ASSERT in between could
    // leave hard mode on for later tests.
    cGameSettings::MODE_HARDMODE = true;
    ware.mShopPrice = 10;
    EXPECT_EQ(cGameChanger::shop_GetBuyPrice(nullptr, &ware, 1, each, nullptr), 18);
    EXPECT_EQ(cGameChanger::shop_GetSellPrice(nullptr, &ware, 1, each, nullptr), 1);
    EXPECT_EQ(each, 1);
    cGameSettings::MODE_HARDMODE = false;
}

// Both calls must return after logging instead of using the null pointer. The second passes a real
// shop to get beyond the first check and reach the one for the player.
TEST(PriceEdges, ShopRequestsWithoutAShopOrAPlayerAreLogged) {
    testsupport::LogCapture log;
    cGameChanger::shop_Request(static_cast<cShopData*>(nullptr), nullptr, nullptr);
    EXPECT_EQ(log.countExactly("ERROR! shop_Request failed! shopDataIn == null"), 1u) << log.text();
    cShopData shop(5);
    cGameChanger::shop_Request(&shop, nullptr, nullptr);
    EXPECT_EQ(
        log.countExactly("ERROR! shop_Request failed! player == null or player shop window == null. Player=False"), 1u)
        << log.text();
}

// The copy from an instance has to come first: the flag would already be set once a kind had been
// placed.
TEST(InventoryEdges, AGroundCopyLeavesTheModifiedFlagAKindSetsIt) {
    PKind potion{cItemData::BASETYPE_CONSUMABLE};
    PKind sword{cItemData::BASETYPE_EQUIPMENT};
    cInventory ground{nullptr, false, 10};
    cItem src{nullptr, 0};
    src.set(&potion, 3);
    cItem* placed = ground.addItem_AsMapItem(&src, cMapPosition(3.5f, 3.5f, 0));
    ASSERT_NE(placed, nullptr);
    EXPECT_FALSE(ground.mHasBeenModified_TreasureOnly);
    EXPECT_EQ(placed->mQuantity, 3);
    EXPECT_FLOAT_EQ(placed->mMapTimeSinceCreated, 0.0f);
    cItem* last = ground.addItem_AsMapItem(&sword, 3, cMapPosition(3.5f, 3.5f, 0), nullptr, nullptr);
    EXPECT_TRUE(ground.mHasBeenModified_TreasureOnly);
    // One potion stack plus three single swords makes 4 entries, and the returned pointer is the
    // last of them, at index 3.
    EXPECT_EQ(ground.mTotalInArray, 4);
    EXPECT_EQ(last, ground.mItem[3].get());
}
