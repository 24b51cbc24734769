#include <gtest/gtest.h>

#include "items/DBItem.h"
#include "items/DBTreasure.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "items/cTreasureData.h"

TEST(Inventory, AddStacksUpToTheLimitThenTakesNewSlots) {
    cItemData potion;
    potion.mMaxStack = 10;
    cInventory inv(nullptr, false, 2);
    inv.addItem(&potion, 7, false, false);
    cItem* last = inv.addItem(&potion, 8, false, false);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(inv.getQuantity(&potion), 15);
    EXPECT_EQ(inv.mTotalInArray, 2);
    EXPECT_EQ(last->mQuantity, 5);
    EXPECT_EQ(last->mInventory_Linked, &inv);

    // A full pool grows rather than losing the item.
    inv.addItem(&potion, 1, true, false);
    EXPECT_EQ(inv.mTotalInArray, 3);
    EXPECT_EQ(inv.getQuantity(&potion), 16);
}

TEST(Inventory, RefusesNoKindAndNonPositiveQuantities) {
    cItemData d;
    cInventory inv(nullptr, false, 4);
    EXPECT_EQ(inv.addItem(nullptr, 3, false, false), nullptr);
    EXPECT_EQ(inv.addItem(&d, 0, false, false), nullptr);
    EXPECT_EQ(inv.addItem(&d, -5, false, false), nullptr);
    EXPECT_EQ(inv.mTotalInArray, 0);
    EXPECT_FALSE(inv.removeQuantity(nullptr, 1, false, false));
}

TEST(Inventory, RemoveTakesInSlotOrderEmptiesSlotsAndCanSpareEquipped) {
    cItemData sword;
    sword.mMaxStack = 1;
    cInventory inv(nullptr, false, 4);
    inv.addItem(&sword, 3, false, false);
    inv.mItem[0]->mEquipSlot = 2;
    EXPECT_TRUE(inv.hasItem(&sword, 3));
    EXPECT_FALSE(inv.hasItem(&sword, 4));

    EXPECT_TRUE(inv.removeQuantity(&sword, 2, false, true));
    EXPECT_EQ(inv.getQuantity(&sword), 1);
    EXPECT_TRUE(inv.mItem[0]->mPooled_IsActive);
    EXPECT_EQ(inv.mTotalInArray, 1);

    // The freed slots are reused before the pool grows.
    inv.addItem(&sword, 1, false, false);
    EXPECT_EQ(inv.mItem.size(), 3u);
}

TEST(Inventory, GroundItemsExpireOnlyWithoutALiveView) {
    cItemData d;
    cInventory ground(nullptr, false, 10);
    cItem* a = ground.addItem_AsDroppedOnGround(&d, 1, cMapPosition(), 0.0);
    cItem* b = ground.addItem_AsDroppedOnGround(&d, 1, cMapPosition(), 0.0);
    b->mLinkedMapItem = reinterpret_cast<cMapItem*>(b); // any non-null view
    ground.update_AsMapInventory(95.0f, 95.0);
    EXPECT_TRUE(a->mPooled_IsActive);
    ground.update_AsMapInventory(1.0f, 96.0);
    EXPECT_FALSE(a->mPooled_IsActive);
    EXPECT_TRUE(b->mPooled_IsActive);
    EXPECT_NEAR(b->mMapTimeSinceCreated, 9.6f, 1e-4f);
    EXPECT_EQ(ground.mTotalInArray, 1);
}

TEST(ItemTable, SafeGetterBoundsAndRowIds) {
    cItemData* r0 = DBItem::cr();
    cItemData* r1 = DBItem::cr();
    EXPECT_EQ(r0->mIndexInDatabase, 0);
    EXPECT_EQ(r1->mIndexInDatabase, 1);
    EXPECT_EQ(DBItem::mTotal, 2);
    for (auto [index, want] : std::vector<std::pair<int, cItemData*>>{{-1, nullptr}, {0, r0}, {1, r1}, {2, nullptr}})
        EXPECT_EQ(DBItem::getSafe(index), want) << index;
    r1->mItemName = "Rope";
    EXPECT_EQ(DBItem::getNameSafe(1), "Rope");
    for (int index : {-1, 2})
        EXPECT_EQ(DBItem::getNameSafe(index), "NULL ITEM") << index;
    DBItem::resetAllForTest();
    EXPECT_EQ(DBItem::getSafe(0), nullptr);
}

TEST(TreasureTable, DefaultContentIsCopiedUnlessALoadedGameSetIt) {
    cItemData gem;
    cTreasureData* fresh = DBTreasure::cr();
    fresh->mReward_Inventory_Default = std::make_unique<cInventory>(nullptr, false, 1);
    fresh->mReward_Inventory_Default->addItem(&gem, 2, false, false);
    cTreasureData* loaded = DBTreasure::cr();
    loaded->mReward_Inventory_Default = std::make_unique<cInventory>(nullptr, false, 1);
    loaded->mReward_Inventory_Default->addItem(&gem, 2, false, false);
    loaded->mReward_Inventory_CurrentGame = std::make_unique<cInventory>(nullptr, false, 10);
    loaded->mReward_Inventory_CurrentGame_FromLoadedGame = true;
    cTreasureData* empty = DBTreasure::cr();

    DBTreasure::reset_FinallyCopyAllDefaultInvToCurrent();
    ASSERT_NE(fresh->mReward_Inventory_CurrentGame, nullptr);
    EXPECT_EQ(fresh->mReward_Inventory_CurrentGame->getQuantity(&gem), 2);
    EXPECT_EQ(loaded->mReward_Inventory_CurrentGame->getQuantity(&gem), 0);
    EXPECT_EQ(empty->mReward_Inventory_CurrentGame, nullptr);
}
