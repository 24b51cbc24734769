// The game's shop table as the game loads it: the quest rows made in advance, the item table, then the shops,
// then the quests' stages. The census pins what keepers sell, in order; the rules run against the real found
// flags (set by picking an item up) and the real quest stages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "app/cCore.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBShopBH.h"
#include "items/DBItem.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/trade/DBShop.h"
#include "items/trade/cShopData.h"
#include "story/cQuestData.h"
#include "support/LogCapture.h"

namespace {

class ShopTable : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    itemsfixture::ItemWorld world;
    DBQuestBH quests;
    DBItemBH items;
    DBShopBH shops;

    void SetUp() override {
        items.loadDatabase();
        shops.loadDatabase();
        quests.loadDatabase();
        cCore::mAppState_QuickBool_IsInGame = true;
    }
    void TearDown() override { cCore::mAppState_QuickBool_IsInGame = false; }

    static std::vector<cItemData*> stock(const cShopData* s) {
        std::vector<cItemData*> out;
        for (int i = 0; i < s->mTotalItems; ++i)
            out.push_back(s->getSafe(i)->mItemData);
        return out;
    }
    static std::vector<bool> locks(const cShopData* s) {
        std::vector<bool> out;
        for (int i = 0; i < s->mTotalItems; ++i)
            out.push_back(s->isShopItemLocked(s->getSafe(i)));
        return out;
    }
};

TEST_F(ShopTable, HoldsEveryShopInOrderWithItsStockAndRules) {
    using S = DBShopBH;
    using I = DBItemBH;
    ASSERT_EQ(DBShop::mTotal, S::TOTAL_SHOPS);
    EXPECT_EQ(DBShop::mData.size(), 101u);
    EXPECT_EQ(log.countHolding("Database shop BH loaded! Total=58"), 1u);
    EXPECT_EQ(log.countHolding("Shop needed a resize"), 0u);
    EXPECT_EQ(log.countHolding("Warning: shop"), 0u);

    // Entries per row, in row order: each row's capacity is exactly its stock.
    const std::vector<int> wantCounts = {6,  2, 15, 22, 4, 4,  12, 12, 2,  10, 4,  17, 5,  15, 13, 9,  6,  2, 18, 5,
                                         11, 7, 20, 12, 5, 10, 2,  14, 15, 12, 9,  14, 8,  5,  3,  10, 15, 5, 5,  16,
                                         17, 4, 18, 8,  5, 12, 15, 7,  18, 3,  16, 10, 21, 15, 9,  12, 3,  9};
    ASSERT_EQ(wantCounts.size(), 58u);
    int entries = 0, foundFirst = 0, questRules = 0;
    for (int i = 0; i < DBShop::mTotal; ++i) {
        const cShopData* s = DBShop::getSafe(i);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->mIndexInDatabase, i);
        EXPECT_EQ(s->mTotalItems, wantCounts[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(s->mItemArray.size(), static_cast<size_t>(s->mTotalItems)) << i;
        for (int e = 0; e < s->mTotalItems; ++e) {
            ASSERT_NE(s->getSafe(e)->mItemData, nullptr) << i << " " << e;
            // No owner inventory: the entries are the shop's offer, not things someone carries.
            EXPECT_EQ(s->getSafe(e)->mInventory_Linked, nullptr);
        }
        entries += s->mTotalItems;
        foundFirst += s->mShopRule_HasToHaveFoundItemBeforeSelling;
        questRules += s->mShopRule_LockedBehindQuestAt != nullptr;
    }
    EXPECT_EQ(entries, 583);
    EXPECT_EQ(foundFirst, 14);
    EXPECT_EQ(questRules, 1);
    for (int i = DBShop::mTotal; i < 101; ++i)
        EXPECT_EQ(DBShop::getSafe(i), nullptr) << i;

    // Named rows land at their ids; the first and the last of each part of the table.
    struct Named {
        cShopData* row;
        int id;
    };
    for (auto [row, id] :
         {Named{S::rShop_Ashwick_Foddy_Kitchen, 0}, Named{S::rShop_Ashwick_Henroth_WeaponShop, 2},
          Named{S::rElmson_Vlendo, 14}, Named{S::rLorwyck_FeastMaker, 32}, Named{S::rShop_LorwyckLibrary, 42},
          Named{S::rRaderer_Mundurl, 49}, Named{S::rRogue_Alchemy, 50}, Named{S::rRogue_CreatureShop, 57}}) {
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->mIndexInDatabase, id);
    }

    // A kind named twice is two entries.
    const std::vector<cItemData*> henroth = stock(S::rShop_Ashwick_Henroth_WeaponShop);
    EXPECT_EQ(henroth[4], I::rIron_Sword);
    EXPECT_EQ(henroth[12], I::rIron_Sword);
    EXPECT_EQ(henroth.front(), I::rWoodenArrow);
    EXPECT_EQ(henroth.back(), I::rIron_ShortSword);
    const std::vector<cItemData*> dhortu = stock(S::rCoulstell_Dhortu);
    EXPECT_EQ(dhortu[3], I::rSteelArrow);
    EXPECT_EQ(dhortu[5], I::rSteelArrow);
    EXPECT_EQ(stock(S::rLorwyck_FeastMaker),
              (std::vector<cItemData*>{I::rWater, I::rSeasoning_S, I::rSeasoning_M, I::rSalt, I::rLemon, I::rCabbage,
                                       I::rPear, I::rPeach}));

    const std::vector<cShopData*> wantFoundFirst = {S::rShop_Firlun_FishyTim_FishMerchant,
                                                    S::rShop_Firlun_Hoppson_Blacksmith,
                                                    S::rElmson_Pleon,
                                                    S::rRhunden_Troutman,
                                                    S::rRhunden_Thenoth,
                                                    S::rRaderer_HotJohn,
                                                    S::rRaderer_Dlenfin,
                                                    S::rLorwyck_SheechanFisher,
                                                    S::rLorwyck_Flelsin,
                                                    S::rLorwyck_Ilsul,
                                                    S::rShop_LorwyckLibrary,
                                                    S::rCoulstell_Wetfish,
                                                    S::rCoulstell_Dhortu,
                                                    S::rRogue_Cooking};
    for (cShopData* s : wantFoundFirst)
        EXPECT_TRUE(s->mShopRule_HasToHaveFoundItemBeforeSelling) << s->mIndexInDatabase;
    EXPECT_EQ(S::rElmson_Vlendo->mShopRule_LockedBehindQuestAt, DBQuestBH::rElmson_Vlendo);
    EXPECT_EQ(S::rElmson_Vlendo->mShopRule_LockedBehindQuestAt_Value, 1);
}

TEST_F(ShopTable, AFoundFirstShopOpensAnEntryOnceThatKindIsPickedUpInThisGame) {
    cShopData* fish = DBShopBH::rShop_Firlun_FishyTim_FishMerchant;
    EXPECT_EQ(locks(fish), (std::vector<bool>{true, true, true, true}));
    // Picking up the elm rod opens its entry alone; the shop's other kinds wait for their own find.
    world.give(DBItemBH::rFishingRod_Elm);
    EXPECT_EQ(locks(fish), (std::vector<bool>{true, false, true, true}));
    // A new game forgets the finds of the last one.
    DBItem::resetToEmpty_ForNewGame();
    EXPECT_EQ(locks(fish), (std::vector<bool>{true, true, true, true}));
    // A shop without the rule never asks.
    EXPECT_EQ(locks(DBShopBH::rShop_Firlun_Coswin_Carpenter), std::vector<bool>(12, false));
}

TEST_F(ShopTable, VlendosStockIsOpenOnlyWhileHisQuestStandsAtStageOne) {
    cQuestData* q = DBQuestBH::rElmson_Vlendo;
    ASSERT_NE(q, nullptr);
    ASSERT_NE(q->findChild(1), nullptr);
    struct Case {
        const char* name;
        cQuestData* at;
        bool locked;
    };
    for (const Case& c : {Case{"not started", nullptr, true}, Case{"at its first node", q, true},
                          Case{"at stage 1", q->findChild(1), false}}) {
        q->mQuestCurrentlyAtNode = c.at;
        EXPECT_EQ(locks(DBShopBH::rElmson_Vlendo), std::vector<bool>(13, c.locked)) << c.name;
    }
}

} // namespace
