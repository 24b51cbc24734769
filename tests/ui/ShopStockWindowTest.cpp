// The game's own shops in the real shop window: the window's lock marks ask the shop's lock test, which reads
// the item-found flags a pickup sets and the quest stage the quest table holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUIFixture.h"
#include "app/cCore.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBShopBH.h"
#include "items/DBItem.h"
#include "items/ItemsFixture.h"
#include "items/trade/cShopData.h"
#include "items/trade/cWindow_Shop.h"
#include "platform/Label.h"
#include "story/cQuestData.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cGUIButtonCollection_ShopSlot.h"
#include "ui/messages/cGUIPageSystem.h"

namespace {

// The words of a name without its colour tags and quotes: the window and the item's own name colour it apart.
std::string plain(const std::string& textIn) {
    std::string out;
    bool inTag = false;
    for (char c : textIn) {
        if (c == '<') inTag = true;
        if (!inTag && c != '\'') out += c;
        if (c == '>') inTag = false;
    }
    return out;
}

class ShopStockWindow : public GUIFixture {
protected:
    itemsfixture::ItemWorld world;
    DBQuestBH quests;
    DBItemBH items;
    DBShopBH shops;
    cPlayerWindowCollection* set = nullptr;

    void SetUp() override {
        GUIFixture::SetUp();
        items.loadDatabase();
        shops.loadDatabase();
        quests.loadDatabase();
        cCore::mAppState_QuickBool_IsInGame = true;
        cPlayerWindowCollection::buildSet(cGUITemplates::windowParent(), false);
        set = cPlayerWindowCollection::staticContainer_GetForPlayer(world.seat);
        world.seat->mPlayerWindow = set;
    }
    void TearDown() override {
        cCore::mAppState_QuickBool_IsInGame = false;
        GUIFixture::TearDown();
    }
    // What the window shows for every entry, page by page: the kind's name, or "???" while it is locked.
    std::vector<std::string> names(const cShopData* s) {
        cGameChanger::shop_Request(&world.hero, s->mIndexInDatabase);
        cWindow_Shop* w = set->mWindow_Shop;
        EXPECT_TRUE(w->mIsActive);
        EXPECT_EQ(w->mCurrentlySyncedShopData, s);
        std::vector<std::string> out;
        const int pages = w->mPageSystem->getMaxPage();
        for (int p = 0; p < pages; ++p) {
            w->mPageSystem->page_Change(p - w->mPageSystem->getCurrentPage(), false);
            w->syncToShop();
            for (size_t i = 0; i < w->mButton_ShopSlot.size(); ++i) {
                cGUIButtonCollection_ShopSlot* e = w->mButton_ShopSlot[i].get();
                if (e->mGameObject->activeSelf()) out.push_back(plain(e->mTMP_Name->text()));
            }
        }
        return out;
    }
    static std::vector<std::string> stockNames(const cShopData* s) {
        std::vector<std::string> out;
        for (int i = 0; i < s->mTotalItems; ++i)
            out.push_back(plain(s->getSafe(i)->mItemData->getName()));
        return out;
    }
};

TEST_F(ShopStockWindow, HenrothsFifteenEntriesShowTwoIronSwords) {
    const cShopData* henroth = DBShopBH::rShop_Ashwick_Henroth_WeaponShop;
    const std::vector<std::string> shown = names(henroth);
    ASSERT_EQ(shown.size(), 15u);
    EXPECT_EQ(shown, stockNames(henroth));
    EXPECT_EQ(shown[4], "Iron Sword");
    EXPECT_EQ(shown[12], "Iron Sword");
}

TEST_F(ShopStockWindow, TheFishMerchantsEntriesOpenOneByOneAsTheKindsArePickedUp) {
    const cShopData* fish = DBShopBH::rShop_Firlun_FishyTim_FishMerchant;
    EXPECT_EQ(names(fish), std::vector<std::string>(4, "???"));
    world.give(DBItemBH::rFishingRod_Elm);
    const std::vector<std::string> after = names(fish);
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[1], "Fishing Rod Elm");
    for (size_t i : {0u, 2u, 3u})
        EXPECT_EQ(after[i], "???") << i;
    // The next game starts with nothing found.
    DBItem::resetToEmpty_ForNewGame();
    EXPECT_EQ(names(fish), std::vector<std::string>(4, "???"));
}

TEST_F(ShopStockWindow, VlendosStockShowsOnlyWhileHisQuestStandsAtStageOne) {
    const cShopData* vlendo = DBShopBH::rElmson_Vlendo;
    cQuestData* q = DBQuestBH::rElmson_Vlendo;
    EXPECT_EQ(names(vlendo), std::vector<std::string>(13, "???"));
    q->mQuestCurrentlyAtNode = q;
    EXPECT_EQ(names(vlendo), std::vector<std::string>(13, "???"));
    q->mQuestCurrentlyAtNode = q->findChild(1);
    EXPECT_EQ(names(vlendo), stockNames(vlendo));
}

TEST_F(ShopStockWindow, AShopFlagPastTheGamesShopsLogsOneLineAndOpensNothing) {
    // Rows 58 to 100 are room the table keeps, with no shop in them; the others lie outside it.
    for (int flag : {58, 100, 101, -1}) {
        mLog.lines.clear();
        cGameChanger::shop_Request(&world.hero, flag);
        EXPECT_EQ(mLog.countHolding("ERROR! shop_Request failed! no shop at index " + std::to_string(flag) + " of 101"),
                  1u)
            << flag;
        EXPECT_FALSE(set->mWindow_Shop->mIsActive) << flag;
    }
    // The game's own shops still open after it.
    cGameChanger::shop_Request(&world.hero, 57);
    EXPECT_TRUE(set->mWindow_Shop->mIsActive);
    EXPECT_EQ(set->mWindow_Shop->mCurrentlySyncedShopData, DBShopBH::rRogue_CreatureShop);
}

} // namespace
