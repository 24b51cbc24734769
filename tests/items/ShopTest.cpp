/*
 * Runs the shop rules end to end: pricing, the confirmation window's quantity limits, purchases
 * and sales, entry locks, the stock container and the training a trade gives. The fixture builds a
 * hero, a currency kind and one confirmation window linked to the hero's seat, and the tests stock
 * shops and inventories on top of it. A trade takes two steps, a preconfirm request that fills the
 * window and a confirm request that trades, so the inventory can change in between and the second
 * step has to look again. Results are read from inventories, window fields, messages and the
 * captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "core/cGameSettings.h"
#include "entities/cCharacterData.h"
#include "entities/cSkillData.h"
#include "items/trade/DBShop.h"
#include "items/trade/cShopData.h"
#include "items/trade/cWindow_ShopConfirm.h"
#include "platform/Object.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"
#include "story/cQuestData.h"
#include "support/LogCapture.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message_Entry.h"
#include "ui/messages/cWindow_QuickMessage.h"

namespace {
using itemsfixture::ItemWorld;

// A shopkeeper with a relationship and, when asked, a region of some prosperity.
struct Keeper {
    cCharacterData character;
    cPOIData region;
    // A negative prosperity leaves the character without a region. Zero is a real value, the
    // poorest region, so the test is for zero or more and not for a positive number.
    explicit Keeper(float relationshipIn, float prosperityIn = -1) {
        character.mRelationship_WithPlayer_Current = relationshipIn;
        if (prosperityIn >= 0) {
            region.mProsperityData = std::make_unique<cProsperityData>();
            region.mProsperityData->mValue.setCurrentAndTarget_AsSame(prosperityIn);
            // The character points at the region member of this same object, so a Keeper has to
            // stay where it was built for as long as its character is used.
            character.mBelongsToRegion = &region;
        }
    }
};

// Part of what the shop code reads is static: the two mode flags, the currency kind and the window
// objects. SetUp installs its share before each test and TearDown takes it back, so a test may
// change the flags freely.
class Shop : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    itemsfixture::RecordingGameChanger rules;
    ItemWorld world;
    cItemData* coin = nullptr;
    cWindow_ShopConfirm* confirm = nullptr;
    pf::Object* root = nullptr;

    void SetUp() override {
        coin = ItemWorld::kind(cItemData::BASETYPE_PICKUP_NOTREALITEM, "Gold");
        coin->mDoesStack = true;
        // Tests count the hero's purse in this kind. The pointer is static and outlives the
        // fixture, which is why TearDown sets it back to null.
        DBItem::mCurrencyItemData = coin;
        // The seat's window set with its confirmation window, closed.
        cGUITemplates::createGUIRoot();
        cWindow_QuickMessage::createInScene();
        root = pf::Object::create("root");
        confirm = cWindow_ShopConfirm::createInScene(false, root);
        cPlayerWindowCollection* set = cPlayerWindowCollection::staticContainer_GetForPlayer(world.seat);
        // Seat and window are linked both ways: the seat leads to the set, the set to the
        // confirmation window, and that window back to the seat. The fixture puts no shop window
        // in the set, and the last error case of shop_Request depends on that.
        world.seat->mPlayerWindow = set;
        set->mWindow_ShopConfirm = confirm;
        confirm->mLinkedPlayer = world.seat;
    }
    void TearDown() override {
        cGameSettings::MODE_HARDMODE = false;
        cGameSettings::CHEAT_IMMORTAL = false;
        DBItem::mCurrencyItemData = nullptr;
        pf::Object::destroyAllNow();
    }
    // Each call makes a new kind, even for a price used before. Two kinds priced 100 share a name
    // but are counted apart in an inventory, as the ware and the tea are in the training test.
    cItemData* priced(int priceIn, int baseTypeIn = cItemData::BASETYPE_CONSUMABLE) {
        cItemData* d = ItemWorld::kind(baseTypeIn, "Ware" + std::to_string(priceIn));
        d->mShopPrice = priceIn;
        return d;
    }
    // Writes the level straight into the skill, without going through experience, so a price case
    // can start at any level.
    void setBartering(int levelIn) { world.data()->skill_Get(DBSkillBH::rBartering)->mLevel = levelIn; }
    // With no quick message on screen this gives an empty text, so a comparison fails cleanly and
    // no null pointer is followed.
    static std::string quick() {
        return cWindow_QuickMessage::mSpecificClassInstance ? cWindow_QuickMessage::mSpecificClassInstance->mText : "";
    }
    // Counts the captured lines that contain the text, one per line however often it occurs there.
    // Callers use the result both as an exact count and as a yes or no.
    int logged(const std::string& textIn) const {
        int n = 0;
        for (const auto& l : log.lines)
            n += l.second.find(textIn) != std::string::npos;
        return n;
    }
    int64_t coins() { return world.hero.mInventory->getQuantity(coin); }
};

// The expected numbers were worked per piece and then multiplied. In the plain row 100 sells for
// 35, and hard mode turns that into 180 to buy and 17 to sell. Pieces are whole numbers, so a ware
// priced 2 sells for 0 each, yet the whole sale still pays 1. A free ware costs 1 each, hence 3
// for three.
TEST_F(Shop, PricesFollowTheShopkeeperTheRegionTheBarteringAndTheMode) {
    struct Case {
        const char* name;
        int price;
        float relationship; // negative: no shopkeeper
        float prosperity;   // negative: no region
        int bartering;
        bool hard;
        int64_t quantity;
        int64_t buyTotal;
        int buyEach;
        int64_t sellTotal;
        int sellEach;
    };
    const Case cases[] = {
        {"plain", 100, -1, -1, 0, false, 1, 100, 100, 35, 35},
        {"plain hard", 100, -1, -1, 0, true, 1, 180, 180, 17, 17},
        {"friend: the sale is capped at the buy", 100, 1, -1, 0, false, 1, 50, 50, 50, 50},
        {"stranger", 100, 0, -1, 0, false, 1, 200, 200, 17, 17},
        {"middling", 100, 0.5f, 0.5f, 50, false, 1, 131, 131, 20, 20},
        {"ten at full bartering", 100, 0.5f, 0.5f, 100, false, 10, 1120, 112, 180, 18},
        {"no shopkeeper ignores bartering", 100, -1, -1, 100, false, 1, 100, 100, 35, 35},
        {"free costs one", 0, -1, -1, 0, false, 3, 3, 1, 1, 0},
        {"a cheap sale pays one for all", 2, -1, -1, 0, false, 5, 10, 2, 1, 0},
        {"rich region", 100, 0.5f, 1.0f, 0, false, 1, 100, 100, 35, 35},
        {"poor region", 100, 0.5f, 0.0f, 0, false, 1, 250, 250, 14, 14},
    };
    for (const Case& c : cases) {
        cGameSettings::MODE_HARDMODE = c.hard;
        setBartering(c.bartering);
        Keeper k(c.relationship, c.prosperity);
        // A negative relationship stands for a shop without a keeper. The Keeper object is still
        // built, but the price functions get null, and bartering then has no effect: at level 100
        // the price stays 100 and 35.
        cCharacterData* keeper = c.relationship >= 0 ? &k.character : nullptr;
        cItemData* ware = priced(c.price);
        // The price functions return the total and write the price of one piece here. Starting at
        // -1, which no row expects, shows up a buy call that leaves it unwritten.
        int each = -1;
        EXPECT_EQ(cGameChanger::shop_GetBuyPrice(world.data(), ware, c.quantity, each, keeper), c.buyTotal) << c.name;
        EXPECT_EQ(each, c.buyEach) << c.name;
        EXPECT_EQ(cGameChanger::shop_GetSellPrice(world.data(), ware, c.quantity, each, keeper), c.sellTotal) << c.name;
        EXPECT_EQ(each, c.sellEach) << c.name;
        // The short forms leave the each-price in the hub's scratch.
        cGameChanger::shop_GetBuyPrice(world.data(), ware, c.quantity, keeper);
        EXPECT_EQ(cGameChanger::mWorkingInt_ForItemPrice, c.buyEach) << c.name;
    }
    EXPECT_EQ(cGameChanger::shop_GetGenericDisplayedValuePrice_ForSmartbox(priced(99)), 39);
    // A region prices by the prosperity it is heading for, not by the value shown on the way there.
    Keeper rising(0.5f, 0.0f);
    // Only the target moves to 1; the current value stays at 0. Pricing by the current value would
    // give 250, as in the poor region row, while the target gives the 100 of the rich region.
    rising.region.mProsperityData->mValue.mTarget = 1.0f;
    cGameSettings::MODE_HARDMODE = false;
    int each = 0;
    // No buyer data is passed, so this price comes from the keeper and the region alone.
    EXPECT_EQ(cGameChanger::shop_GetBuyPrice(nullptr, priced(100), 1, each, &rising.character), 100);
}

TEST_F(Shop, TheConfirmationClampsItsQuantity) {
    cItemData* ware = priced(100);
    cShopData shop(1);
    shop.addItem(ware);
    struct Case {
        int64_t coins;
        int price;
        bool opens;
        int64_t max;
    };
    // The limit is what the purse can pay for, held to 999: 250 coins at 100 give 2, and a million
    // coins at 1 would give a million but stop at 999. A purse that cannot pay for one piece keeps
    // the window shut with a limit of 0.
    for (Case c : {Case{250, 100, true, 2}, Case{0, 100, false, 0}, Case{1000000, 1, true, 999}}) {
        // Empties the purse first, so each row starts from exactly its own coins and not from what
        // the row before left.
        world.hero.mInventory->removeQuantity(coin, coins(), false, false);
        if (c.coins) world.give(coin, c.coins);
        // The shop entry refers to the kind, so a new price on the kind reaches the entry already
        // in the shop.
        ware->mShopPrice = c.price;
        EXPECT_EQ(confirm->setData_Buy(&world.hero, &shop, shop.getSafe(0), -1, nullptr), c.opens) << c.coins;
        EXPECT_EQ(confirm->mCurrentMaxQuantity, c.max) << c.coins;
        // The requested quantity starts at 1 in every row, even in the one where the window is
        // refused and the limit is 0.
        EXPECT_EQ(confirm->mRequestedQuantity, 1);
    }
    // Steps: -10 at 4 gives 1; +100 at 950 of 999 gives 999.
    confirm->mRequestedQuantity = 4;
    confirm->modifyQuantity(-10);
    EXPECT_EQ(confirm->mRequestedQuantity, 1);
    confirm->mRequestedQuantity = 950;
    confirm->modifyQuantity(100);
    EXPECT_EQ(confirm->mRequestedQuantity, 999);
    // A sale counts every unequipped stack of the kind and is not capped at 999.
    cItemData* potion = priced(10);
    // Only this stack is handed to the window, but the limit covers the kind: 3 here and 7 in the
    // next stack give 10, and 4990 more give 5000.
    cItem* three = world.give(potion, 3);
    world.give(potion, 7);
    confirm->setData_Sell(&world.hero, three, nullptr);
    EXPECT_EQ(confirm->mCurrentMaxQuantity, 10);
    world.give(potion, 4990);
    confirm->setData_Sell(&world.hero, three, nullptr);
    EXPECT_EQ(confirm->mCurrentMaxQuantity, 5000);
}

// The window's limit is only a snapshot. The confirm request works out again what the purse can
// pay for, and buys fewer pieces or refuses.
TEST_F(Shop, ABuyPaysAndAddsAndIsCheckedAgainOnSubmit) {
    cItemData* ware = priced(100);
    cShopData shop(1);
    shop.addItem(ware);
    world.give(coin, 250);
    ASSERT_TRUE(cGameChanger::shop_Request_Preconfirm_Buy(&world.hero, &shop, shop.getSafe(0), nullptr, -1));
    EXPECT_EQ(confirm->mCurrentMaxQuantity, 2);
    // Two at 100 take 200 of the 250 coins.
    cGameChanger::shop_Request_Confirm_Buy(&world.hero, &shop, shop.getSafe(0), 2, -1, nullptr);
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(world.hero.mInventory->getQuantity(ware), 2);
    // Coins spent elsewhere while the window was open: only what is still paid for is bought.
    world.give(coin, 150);
    // The purse goes from 50 to 200 and then to 100, so a request for two can pay for only one.
    // That single piece takes the last coins and brings the ware from 2 to 3.
    world.hero.mInventory->removeQuantity(coin, 100, false, false);
    cGameChanger::shop_Request_Confirm_Buy(&world.hero, &shop, shop.getSafe(0), 2, -1, nullptr);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(world.hero.mInventory->getQuantity(ware), 3);
    // Nothing left to pay with: refused with the quick message, nothing changes.
    cGameChanger::shop_Request_Confirm_Buy(&world.hero, &shop, shop.getSafe(0), 1, -1, nullptr);
    EXPECT_EQ(world.hero.mInventory->getQuantity(ware), 3);
    EXPECT_EQ(quick(), cLanguage::GUI_SHOP_SELL_CANNOTAFFORD);
}

// One potion sells for 35, so the purse shows how many were really sold: 35 for one, and 105 once
// two more are gone.
TEST_F(Shop, ASaleIsPaidOnlyForWhatIsStillHeldOnSubmit) {
    cItemData* potion = priced(100);
    cItem* stack = world.give(potion, 3);
    cGameChanger::shop_Request_Preconfirm_Sell(&world.hero, stack, nullptr);
    ASSERT_TRUE(confirm->mIsActive);
    EXPECT_EQ(confirm->mConfirmType, cWindow_ShopConfirm::CONFIRMTYPE_SELL);
    EXPECT_EQ(confirm->mCurrentMaxQuantity, 3);
    // The window opened at 1, so adding 2 requests all three potions.
    confirm->modifyQuantity(2);
    // Two potions drunk from the hotbar before the confirmation for three was submitted.
    world.hero.mInventory->removeQuantity(stack, 2, false, true);
    // Submitting through the button runs the window's own path into the sale. One potion is left
    // of the three requested, so one is sold for 35.
    confirm->button_HandleClick(confirm->mButton_Submit, nullptr);
    EXPECT_FALSE(confirm->mIsActive);
    EXPECT_EQ(world.hero.mInventory->getQuantity(potion), 0);
    EXPECT_EQ(coins(), 35);
    // Sold out while open, and the freed entry taken by the next pickup: nothing is sold or paid.
    cItem* more = world.give(potion, 1);
    cGameChanger::shop_Request_Preconfirm_Sell(&world.hero, more, nullptr);
    world.hero.mInventory->removeQuantity(more, 1, false, true);
    // This pickup is a different kind on purpose. If the window went by the entry alone it would
    // sell the new ware, so the checks below want both the purse and that ware unchanged.
    world.give(priced(500), 1);
    confirm->button_HandleClick(confirm->mButton_Submit, nullptr);
    EXPECT_EQ(coins(), 35);
    // The kind made last sits at the end of the item table, so this looks up the ware priced 500
    // without keeping a pointer to it.
    EXPECT_EQ(world.hero.mInventory->getQuantity(DBItem::getSafe(DBItem::mTotal - 1)), 1);
    EXPECT_NE(quick().find("已不在你的背包中"), std::string::npos);
    // The rule itself sells no more than is held.
    cItem* two = world.give(potion, 2);
    // Nine are asked for and two are held, so 70 is paid on top of the 35.
    cGameChanger::shop_Request_Confirm_Sell(&world.hero, two, 9, nullptr);
    EXPECT_EQ(coins(), 105);
}

TEST_F(Shop, OnlyTheSellersOwnUnequippedNonQuestItemsAreOffered) {
    cInventory chest(nullptr, false, 2);
    // The chest has no owner, so its stack does not belong to the hero who tries to sell it.
    cItem* foreign = chest.addItem(priced(10), 4, true, false);
    cGameChanger::shop_Request_Preconfirm_Sell(&world.hero, foreign, nullptr);
    EXPECT_EQ(confirm->mConfirmType, cWindow_ShopConfirm::CONFIRMTYPE_NULL);
    // Goes past the window straight to the confirm request, which has to refuse the foreign stack
    // by itself. The chest keeps its four and no coins appear.
    cGameChanger::shop_Request_Confirm_Sell(&world.hero, foreign, 4, nullptr);
    EXPECT_EQ(chest.getQuantity(foreign->mItemData), 4);
    EXPECT_EQ(coins(), 0);

    struct Case {
        cItem* item;
        std::string text;
    };
    cItemData* quest = priced(10, cItemData::BASETYPE_QUEST);
    cItemData* sword = ItemWorld::equipment("Sword", 0);
    cItem* worn = world.give(sword);
    ASSERT_TRUE(cGameChanger::equip_RequestEquipItem(worn, &world.hero, 0, true, false, false, false));
    // Equipped wins over quest when both hold.
    cItemData* questSword = ItemWorld::equipment("Quest sword", 1);
    cItem* wornQuest = world.give(questSword);
    cGameChanger::equip_RequestEquipItem(wornQuest, &world.hero, 1, true, false, false, false);
    // The kind becomes a quest item only after the equip request, which therefore still sees
    // ordinary equipment. From here on the item is both equipped and a quest item.
    questSword->mBaseType = cItemData::BASETYPE_QUEST;
    for (const Case& c : {Case{world.give(quest), cLanguage::GUI_SHOP_SELL_CANNOTSELLQUESTITEMS},
                          Case{worn, cLanguage::GUI_SHOP_SELL_CANNOTSELLEQUIPPED},
                          Case{wornQuest, cLanguage::GUI_SHOP_SELL_CANNOTSELLEQUIPPED}}) {
        // Clears the message of the row before, so the text read below can only come from this
        // request.
        cWindow_Message::resetAll();
        cGameChanger::shop_Request_Preconfirm_Sell(&world.hero, c.item, nullptr);
        EXPECT_EQ(confirm->mConfirmType, cWindow_ShopConfirm::CONFIRMTYPE_NULL);
        ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
        EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, c.text);
    }
}

// The found rule asks about the kind and the quest rule about where the quest stands now. Each
// shop here has just one of the two rules, so the results do not mix.
TEST_F(Shop, LocksFollowTheFoundFlagAndTheQuestStage) {
    cItemData* ware = priced(10);
    cQuestData quest;
    // Stage 3 hangs below stage 2, so a quest standing at 3 lies beyond the stage the shop asks
    // for.
    quest.addChild(nullptr, std::make_unique<cQuestData>(2, "", "", nullptr));
    quest.findChild(2)->addChild(nullptr, std::make_unique<cQuestData>(3, "", "", nullptr));
    cShopData found(1);
    found.mShopRule_HasToHaveFoundItemBeforeSelling = true;
    found.addItem(ware);
    cShopData questShop(1);
    questShop.mShopRule_LockedBehindQuestAt = &quest;
    questShop.mShopRule_LockedBehindQuestAt_Value = 2;
    questShop.addItem(ware);
    EXPECT_TRUE(found.isShopItemLocked(found.getSafe(0)));
    ware->mCurrentGame_HasFoundOne = true;
    EXPECT_FALSE(found.isShopItemLocked(found.getSafe(0)));
    // The stage has to match exactly: at 2 the entry is open, and at 3 it is locked again. The
    // loop ends at 3, and the checks after it need that locked state.
    for (auto [stage, locked] : std::vector<std::pair<int, bool>>{{0, true}, {2, false}, {3, true}}) {
        quest.mQuestCurrentlyAtNode = quest.findChild(stage);
        EXPECT_EQ(questShop.isShopItemLocked(questShop.getSafe(0)), locked) << stage;
    }
    cGameSettings::CHEAT_IMMORTAL = true;
    EXPECT_FALSE(questShop.isShopItemLocked(questShop.getSafe(0)));
    cGameSettings::CHEAT_IMMORTAL = false;
    // A locked entry can be chosen; the buy refuses it with the locked message.
    world.give(coin, 100);
    EXPECT_FALSE(cGameChanger::shop_Request_Preconfirm_Buy(&world.hero, &questShop, questShop.getSafe(0), nullptr, -1));
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, cLanguage::GUI_SHOP_ITEMISLOCKED_LONG);
    EXPECT_EQ(confirm->mConfirmType, cWindow_ShopConfirm::CONFIRMTYPE_NULL);
}

TEST_F(Shop, TheStockGrowsByFiveAndTheTableAnswersNoneOutsideItsRows) {
    cShopData s(2);
    // Set before the first item goes in, because the resize warning names this index.
    s.mIndexInDatabase = 7;
    for (int i = 0; i < 8; i++)
        s.addItem(priced(i));
    EXPECT_EQ(s.mTotalItems, 8);
    // Room for two grows to 7 at the third item and to 12 at the eighth, which is why two warnings
    // are logged. The array size is the room, while mTotalItems counts the entries in use.
    EXPECT_EQ(s.mItemArray.size(), 12u);
    EXPECT_EQ(logged("Warning: Shop needed a resize! shop index=7"), 2);
    EXPECT_EQ(s.getSafe(7)->mIndexInContainer, 7);
    // Index 8 lies inside the array of 12 but past the eight entries in use, so it gives null.
    EXPECT_EQ(s.getSafe(8), nullptr);
    EXPECT_EQ(s.getSafe(-1), nullptr);

    DBShop::setArraySize(4);
    cShopData* row = nullptr;
    DBShop::cr(row, 3);
    EXPECT_EQ(row->mIndexInDatabase, 0);
    EXPECT_EQ(DBShop::getSafe(0), row);
    // Rows 1 and 3 are within the table's size of 4 but were not created, and 4 and 100 are past
    // its end. All of them answer null, as does -1.
    for (int i : {-1, 1, 3, 4, 100})
        EXPECT_EQ(DBShop::getSafe(i), nullptr) << i;
}

TEST_F(Shop, AShopIndexOutsideTheTableIsLoggedAndOpensNothing) {
    cGameChanger::shop_Request(&world.hero, 42);
    EXPECT_TRUE(logged("ERROR! shop_Request failed! no shop at index 42"));
    cGameChanger::shop_Request(nullptr, world.seat, nullptr);
    EXPECT_TRUE(logged("ERROR! shop_Request failed! shopDataIn == null"));
    cShopData s(1);
    // A missing player and a player without a shop window log the same sentence. Only the Player
    // part tells them apart, False here and True for the seat below.
    cGameChanger::shop_Request(&s, nullptr, nullptr);
    EXPECT_TRUE(logged("player shop window == null. Player=False"));
    // A seat whose window set has no shop window.
    cGameChanger::shop_Request(&s, world.seat, nullptr);
    EXPECT_TRUE(logged("player shop window == null. Player=True"));
}

// A purchase trains bartering by 2.8 and a sale by 0.9 of the price paid; a sale takes from the chosen stack first,
// the rest from the other stacks of the kind.
TEST_F(Shop, TradesTrainBarteringAndASaleTakesTheChosenStackFirst) {
    cSkill* bartering = world.data()->skill_Get(DBSkillBH::rBartering);
    // The skill as a direct gift of that experience leaves it.
    const auto afterGift = [&](float amountIn, float multIn) {
        const cSkill before = *bartering;
        cGameChanger::skill_GiveExp(&world.hero, DBSkillBH::rBartering, amountIn, multIn, false);
        const cSkill after = *bartering;
        *bartering = before;
        return after;
    };
    // Exact comparison is right here, because both sides come out of the same calculation on the
    // same numbers.
    const auto same = [](const cSkill& a, const cSkill& b) {
        return a.mLevel == b.mLevel && a.mEXP == b.mEXP && a.mEXPTNL == b.mEXPTNL;
    };
    cItemData* ware = priced(100);
    cShopData shop(1);
    shop.addItem(ware);
    world.give(coin, 1000);
    // Three pieces at 100 make the 300 paid.
    const cSkill wantBuy = afterGift(300.0f, 2.8f);
    cGameChanger::shop_Request_Confirm_Buy(&world.hero, &shop, shop.getSafe(0), 3, -1, nullptr);
    EXPECT_TRUE(same(*bartering, wantBuy));
    // Back to an untrained skill, so the sale is measured without what the purchase taught.
    bartering->reset();
    cItemData* tea = priced(100);
    cItem* three = world.give(tea, 3);
    cItem* seven = world.give(tea, 7);
    // Five pieces at 35 make 175.
    const cSkill wantSell = afterGift(175.0f, 0.9f);
    cGameChanger::shop_Request_Confirm_Sell(&world.hero, three, 5, nullptr);
    EXPECT_TRUE(same(*bartering, wantSell));
    // The chosen stack gives its 3 and this one the remaining 2, so 5 of 7 are left.
    EXPECT_EQ(seven->mQuantity, 5);
    EXPECT_EQ(world.hero.mInventory->getQuantity(tea), 5);
    EXPECT_EQ(coins(), 700 + 175);
    bartering->reset();
}

} // namespace
