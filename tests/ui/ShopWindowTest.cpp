/*
 * Drives the shop window, its confirmation window and the inventory beside them through the calls
 * that a player's input ends in, and checks texts, colours, quantities and joypad links. The
 * fixture fills a shop in table row 0 with wares at 100 coins and builds one window set for the
 * main seat. A test opens that shop through a shop map object whose flag names the row, or through
 * cGameChanger's request calls. A buy click or a drop then opens the confirmation, and submitting
 * it moves coins and wares. Coins are inventory items of the kind registered as the currency, so
 * giving them to the hero fills the purse.
 */
#include <gtest/gtest.h>

#include "ui/cGUITemplates.h"

#include <string>
#include <vector>

#include "../platform/RenderTestUtil.h"
#include "GUIFixture.h"
#include "core/cColor.h"
#include "entities/cCharacterData.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "items/ItemsFixture.h"
#include "items/trade/DBShop.h"
#include "items/trade/cShopData.h"
#include "items/trade/cWindow_Shop.h"
#include "items/trade/cWindow_ShopConfirm.h"
#include "menus/cWindow_Drop.h"
#include "menus/cWindow_Equipment.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "story/cInteractionManager.h"
#include "text/cLanguage.h"
#include "ui/cGUIManager.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButtonCollection_ShopSlot.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadWrapper.h"
#include "world/DBMapObject.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"

namespace {
using itemsfixture::ItemWorld;

// The main seat's window set with its shop windows, a shop of eleven kinds at table index 0 and
// a shop map object whose flag names it.
class ShopWindow : public GUIFixture {
protected:
    ItemWorld world;
    cItemData* coin = nullptr;
    // Set by DBShop::cr, which takes the pointer by reference. This first shop gets row 0, and a
    // shop that a test creates later gets row 1.
    cShopData* shop = nullptr;
    cPlayerWindowCollection* set = nullptr;
    cMapObjectData shopType;
    cMapObjectPlaceholder placeholder;
    cMapObject shopObject;
    cInteractionManager finder;

    // The seat's main detail panel, made for a test that reads what it shows.
    cWindow_SmartBoxModular_Main* seatsDetailPanel() {
        cWindow_SmartBoxModular_Main* panel = cSmartBoxContainer::createInScene(false)->mWindow_SBMain;
        panel->mLinkedPlayer = world.seat;
        return panel;
    }
    // The shop object is the finder's candidate and the player presses interact.
    void use() {
        // The candidate is handed over directly, so a test needs no movement or distance search
        // before it can interact.
        finder.setCurrentInteraction(nullptr, &shopObject, nullptr, false);
        finder.interaction_RequestProcess(false);
    }

    void SetUp() override {
        GUIFixture::SetUp();
        coin = ItemWorld::kind(cItemData::BASETYPE_PICKUP_NOTREALITEM, "Gold");
        // The currency has to be registered before a shop is opened, because prices are weighed
        // against how many items of this kind the hero carries.
        DBItem::mCurrencyItemData = coin;
        DBShop::setArraySize(1);
        DBShop::cr(shop, 11);
        for (int i = 0; i < 11; i++) {
            cItemData* d = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Ware" + std::to_string(i));
            // A round price keeps the sums in the tests simple: 250 coins pay for two wares and
            // leave 50.
            d->mShopPrice = 100;
            shop->addItem(d);
        }
        // The set must be built before it can be looked up for the seat. The seat is then pointed
        // at it, so that game code starting from the player reaches the same windows as the tests.
        cPlayerWindowCollection::buildSet(cGUITemplates::windowParent(), false);
        set = cPlayerWindowCollection::staticContainer_GetForPlayer(world.seat);
        world.seat->mPlayerWindow = set;
        shopType.mBaseType = DBMapObject::BASETYPE_SHOP;
        // The first number is the shop's row in the table, here the row of the shop created above.
        // Tests change it to name another row or none.
        placeholder.flag_Create(0, 0);
        shopObject.mMapObjectData = &shopType;
        shopObject.mLinkedPlaceholder = &placeholder;
        finder.mBelongToEntity = &world.hero;
    }
    void TearDown() override {
        // The currency is a static pointer to a kind made for this test, so it must not stay set
        // for the next one.
        DBItem::mCurrencyItemData = nullptr;
        GUIFixture::TearDown();
    }
    // The index counts entries on the page being shown, 0 to 4, and not wares in the shop: on the
    // last page entry(0) stands for ware 10.
    cGUIButtonCollection_ShopSlot* entry(int i) { return set->mWindow_Shop->mButton_ShopSlot[size_t(i)].get(); }
    bool shown(int i) { return entry(i)->mGameObject->activeSelf(); }
};

// The whole path from a map object to the window: the flag picks the shop, the inventory opens
// along with it, and no keeper is recorded because an object and not a character was used.
TEST_F(ShopWindow, AShopObjectOpensItsShopBesideTheInventoryFiveEntriesAPage) {
    world.give(coin, 150);
    use();
    cWindow_Shop* w = set->mWindow_Shop;
    ASSERT_TRUE(w->mIsActive);
    EXPECT_TRUE(set->mWindow_Inventory_Player->mIsActive);
    EXPECT_EQ(w->mCurrentlySyncedShopData, shop);
    EXPECT_EQ(w->mSourcedFromCharacter, nullptr);
    // Without a keeper the title bar still says what the window is.
    const pf::Object* title = w->object()->findChild(cGUITemplates::CHILD_TITLE);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getComponent<pf::Label>()->text(), cWindow_Shop::SHOP_TITLE);
    // Eleven wares at five a page fill 5 + 5 + 1 entries, so there are three pages, numbered 0 to
    // 2.
    EXPECT_EQ(w->mPageSystem->getMaxPage(), 3);
    EXPECT_EQ(entry(0)->mTMP_Price->text(), "100");
    // The number behind the text is kept as well, since the text may be formatted, emptied or
    // replaced by question marks.
    EXPECT_EQ(entry(0)->mCurrentPrice, 100);
    // The last page shows one entry and hides four; turning past it wraps to the first.
    w->mPageSystem->page_Change(2, false);
    EXPECT_TRUE(shown(0));
    for (int i = 1; i < 5; i++)
        EXPECT_FALSE(shown(i)) << i;
    // page_Change takes a step from the current page and not a page number: 2 + 1 runs past the
    // last page and comes out at 0.
    w->mPageSystem->page_Change(1, false);
    EXPECT_EQ(w->mPageSystem->getCurrentPage(), 0);
    for (int i = 0; i < 5; i++)
        EXPECT_TRUE(shown(i)) << i;
}

// With the rule on, a ware can be read and bought once its kind has been found in this game. Ware
// 1 is marked as found and ware 0 is not, so both states stand side by side on the first page.
TEST_F(ShopWindow, LockedEntriesShowQuestionMarksAndTheBuyButtonOpensTheConfirmation) {
    world.give(coin, 250);
    shop->mShopRule_HasToHaveFoundItemBeforeSelling = true;
    shop->getSafe(1)->mItemData->mCurrentGame_HasFoundOne = true;
    use();
    EXPECT_EQ(entry(0)->mTMP_Name->text(), "???");
    EXPECT_EQ(entry(0)->mTMP_Price->text(), "???");
    // A locked entry reports no price as a number either, so the detail panel cannot give away
    // what the text hides.
    EXPECT_EQ(entry(0)->mCurrentPrice, 0);
    EXPECT_NE(entry(1)->mTMP_Name->text(), "???");
    cWindow_Shop* w = set->mWindow_Shop;
    // The button is passed in directly, so the click's position does not need to lie on it.
    EXPECT_TRUE(w->button_HandleClick(entry(1)->mBuyButton, &click(world.seat, {0, 0})));
    cWindow_ShopConfirm* c = set->mWindow_ShopConfirm;
    ASSERT_TRUE(c->mIsActive);
    // The maximum is what the purse can pay for: 250 coins at 100 each give 2 whole wares.
    EXPECT_EQ(c->mCurrentMaxQuantity, 2);
    EXPECT_EQ(c->mText_Quantity->text(), "x1");
    // Ten more than the starting 1 would be 11; the request is capped at the maximum of 2 instead
    // of being refused.
    c->button_HandleClick(c->mButton_ModPlus10, &click(world.seat, {0, 0}));
    EXPECT_EQ(c->mText_Quantity->text(), "x2");
    EXPECT_EQ(c->mText_Price->text(), "200");
    c->button_HandleClick(c->mButton_Submit, &click(world.seat, {0, 0}));
    EXPECT_FALSE(c->mIsActive);
    EXPECT_EQ(world.hero.mInventory->getQuantity(shop->getSafe(1)->mItemData), 2);
    // Two wares at 100 cost 200 of the 250 coins.
    EXPECT_EQ(world.hero.mInventory->getQuantity(coin), 50);
}

// An entry's price and name are written through its slot group: a price keeps its separators and is what the
// detail panel is told; an unknown price counts as none; an emptied price text keeps the price last shown.
TEST_F(ShopWindow, AnEntrysPriceAndNameAreWrittenThroughItsSlotGroup) {
    // 150 coins pay for one ware at 100, so the entry starts out in the white of an affordable
    // price.
    world.give(coin, 150);
    use();
    cWindow_Shop* w = set->mWindow_Shop;
    cGUIButtonCollection_ShopSlot* e = entry(0);
    const pf::Color32 white = cColor::mColor_White.mColor.toColor32();
    const pf::Color32 grey = cColor::mColor_GUI_GreyedOut_ShopPrice.mColor.toColor32();
    ASSERT_TRUE(e->mTMP_Price->color() == white);
    // Starts at a value that no entry shows, so a lookup that fails to write its result is
    // noticed.
    int shownPrice = -1;
    e->setPrice(1234567, nullptr);
    EXPECT_EQ(e->mTMP_Price->text(), "1,234,567");
    EXPECT_TRUE(e->mTMP_Price->color() == white) << "no colour given, none changed";
    // Given a buy button, the window returns the item slot of the same entry and writes that
    // entry's price into the second argument. This is how a hover over the button can be treated
    // as a hover over the ware.
    EXPECT_EQ(w->getInvSlotFromPotentialBuyButton(e->mBuyButton, shownPrice), e->mShopInvSlotButton);
    EXPECT_EQ(shownPrice, 1234567);
    e->setPrice(7, &cColor::mColor_GUI_GreyedOut_ShopPrice);
    EXPECT_EQ(e->mTMP_Price->text(), "7");
    EXPECT_TRUE(e->mTMP_Price->color() == grey);
    // Only the text is emptied here; the 7 from the call before stays as the entry's price.
    e->setPrice_AsInactive();
    EXPECT_EQ(e->mTMP_Price->text(), "");
    EXPECT_EQ(e->mCurrentPrice, 7);
    // Without a colour the text keeps the grey of the earlier setPrice call, while the stored
    // price drops to 0.
    e->setPrice_AsUnknownString("???", nullptr);
    EXPECT_EQ(e->mTMP_Price->text(), "???");
    EXPECT_EQ(e->mCurrentPrice, 0);
    EXPECT_TRUE(e->mTMP_Price->color() == grey);
    e->setPrice_AsUnknownString("--", &cColor::mColor_White);
    EXPECT_TRUE(e->mTMP_Price->color() == white);
    e->setName("Ware");
    EXPECT_EQ(e->mTMP_Name->text(), "Ware");
    // The window's redraw writes them again from the shop.
    w->syncToShop();
    // The redraw takes its values from the shop again, so nothing written by hand above survives
    // it: the price goes from 0 back to 100.
    EXPECT_EQ(e->mTMP_Price->text(), "100");
    EXPECT_EQ(e->mCurrentPrice, 100);
    EXPECT_EQ(e->mTMP_Name->text(), shop->getSafe(0)->mItemData->getName_NoQuotes());
    // An entry the purse cannot pay for is priced in grey.
    world.hero.mInventory->removeQuantity(world.hero.mInventory->findFirstItemWithItemData(coin), 100, false, false);
    w->syncToShop();
    EXPECT_EQ(e->mTMP_Price->text(), "100");
    EXPECT_TRUE(e->mTMP_Price->color() == grey);
    EXPECT_EQ(e->mTMP_Name->text(), shop->getSafe(0)->mItemData->getName_Shop_CantAfford());
}

// A drag from the shop goes through the same confirmation as a buy click, and the slot chosen at
// the drop has to be remembered until the purchase is submitted.
TEST_F(ShopWindow, AnOfferDraggedOntoAnInventorySlotLandsThereAfterTheConfirmation) {
    world.give(coin, 250);
    world.seat->mIsActive_ = true;
    use();
    cWindow_Shop* w = set->mWindow_Shop;
    cWindow_Inventory_Player* inv = set->mWindow_Inventory_Player;
    ASSERT_TRUE(w->mIsActive && inv->mIsActive);
    cDragAndDropManager& drag = *world.seat->mDragAndDropManager;
    // Only a left press or a touch on the offer's picture picks it up; a right press does nothing.
    cClickInfo right(world.seat);
    right.setAsMouse_RightClick(entry(2)->mShopInvSlotButton->screenPosition());
    // The press is reported as handled although it starts nothing, so the return value alone does
    // not tell whether a drag began.
    EXPECT_TRUE(w->button_HandleClick(entry(2)->mShopInvSlotButton, &right));
    EXPECT_FALSE(drag.mIsActive);
    cClickInfo& left = click(world.seat, entry(2)->mShopInvSlotButton->screenPosition());
    ASSERT_TRUE(w->button_HandleClick(entry(2)->mShopInvSlotButton, &left));
    ASSERT_TRUE(drag.mIsActive);
    EXPECT_EQ(drag.mCurrentState, cDragAndDropManager::STATE_DRAGGINGFROM_SHOP);
    inv->syncToInventory();
    // The drop target is found from the drag position, so placing it on slot 7 stands in for
    // moving the pointer there.
    drag.mCurrentDragPosition = inv->mButton_InventorySlot[7]->screenPosition();
    // The drop does not buy anything yet; it opens the confirmation with a quantity of one.
    drag.processDrop();
    cWindow_ShopConfirm* c = set->mWindow_ShopConfirm;
    ASSERT_TRUE(c->mIsActive);
    c->button_HandleClick(c->mButton_Submit, &click(world.seat, {0, 0}));
    cItemData* ware = shop->getSafe(2)->mItemData;
    ASSERT_EQ(world.hero.mInventory->getQuantity(ware), 1);
    // Looked up by slot index and not by kind, because the point is where the ware landed and not
    // just that it arrived.
    cItem* bought = world.hero.mInventory->findItemWithSlotIndex(7);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->mItemData, ware);
}

// Every shown label of a panel, in tree order, joined.
std::string panelText(const pf::Object* o) {
    std::string out;
    // A hidden object ends the walk for its whole subtree, so labels below it are left out even if
    // they are active themselves.
    if (!o || !o->activeSelf()) return out;
    // The separator keeps a search from matching across two labels: "10" and "0" become "10|0|",
    // which does not contain "100".
    if (auto* l = o->getComponent<pf::Label>()) out += l->text() + "|";
    for (const pf::Object* c : o->children())
        out += panelText(c);
    return out;
}

// Hovers four kinds of button in turn with the same panel and searches all the text it shows, so
// the checks do not depend on which label holds which part.
TEST_F(ShopWindow, TheDetailPanelShowsAnOffersPriceItsLockAndTheSellPriceOfCarriedItems) {
    // One stack of coins, so the tea lies on the first page.
    coin->mDoesStack = true;
    world.give(coin, 250);
    shop->mShopRule_HasToHaveFoundItemBeforeSelling = true;
    shop->getSafe(1)->mItemData->mCurrentGame_HasFoundOne = true;
    cItemData* tea = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Tea");
    tea->mShopPrice = 40;
    world.give(tea, 1);
    cWindow_SmartBoxModular_Main* panel = seatsDetailPanel();
    use();
    cWindow_Shop* w = set->mWindow_Shop;
    cWindow_Inventory_Player* inv = set->mWindow_Inventory_Player;
    inv->syncToInventory(world.hero.mInventory, true, "Inventory", nullptr);
    const cItemData* ware = shop->getSafe(1)->mItemData;
    // Taken from the entry itself, so the check is that the panel and the shop window agree on the
    // price.
    const int each = entry(1)->mCurrentPrice;
    ASSERT_GT(each, 0);
    struct Case {
        const char* name;
        cWindow* window;
        cGUIButton* button;
        std::string title;
        std::string mustShow;
        // Text that must be absent; left empty when a case has nothing to rule out.
        std::string mustNotShow;
    };
    cGUIButton* teaSlot = nullptr;
    // The tea's slot is found by its kind, because its place depends on what else the hero
    // carries. The search covers just the slots of the page being shown.
    for (cGUIButton_InvSlot* b : inv->mButton_InventorySlot)
        if (b->mLinkedItem && b->mLinkedItem->mItemData == tea) teaSlot = b;
    ASSERT_NE(teaSlot, nullptr);
    // The expected text is built from the game's own sell price and language text, so a change to
    // either does not break this test.
    const std::string sell = cLanguage::GUI_SHOP_SELLPRICE_SMARTBOX(
        static_cast<int>(cGameChanger::shop_GetSellPrice(world.data(), tea, 1, nullptr)));
    const std::vector<Case> cases = {
        {"an offer's buy button", w, entry(1)->mBuyButton, ware->getName_NoQuotes_NoColor(), std::to_string(each),
         cLanguage::GUI_SHOP_ITEMISLOCKED},
        {"an offer's picture", w, entry(1)->mShopInvSlotButton, ware->getName_NoQuotes_NoColor(), std::to_string(each),
         ""},
        {"a locked offer", w, entry(0)->mBuyButton, "???", cLanguage::GUI_SHOP_ITEMISLOCKED, ""},
        {"a carried item while the shop is open", inv, teaSlot, tea->getName_NoQuotes_NoColor(), sell, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hover is set directly instead of by moving a pointer. The forced sync makes the
        // panel build its content anew for this case and not keep that of the case before.
        panel->mCurrentHoverOnWindow = c.window;
        panel->mCurrentHoverOnButton = c.button;
        panel->setSomethingChanged_ForceSyncSmartBoxes_();
        panel->updateHovering_();
        ASSERT_TRUE(panel->mIsActive);
        const std::string text = panelText(panel->object());
        EXPECT_NE(text.find(c.title), std::string::npos) << text;
        EXPECT_NE(text.find(c.mustShow), std::string::npos) << text;
        // Searching for an empty string always succeeds at position 0, so without this guard the
        // cases that rule nothing out would fail.
        if (!c.mustNotShow.empty()) {
            EXPECT_EQ(text.find(c.mustNotShow), std::string::npos) << text;
        }
    }
    // With the shop closed a carried item shows no sell price.
    w->setActive(false, true);
    // The inventory is set active explicitly, so the hovered slot belongs to an open window
    // whatever closing the shop did to it. A missing sell price then comes from the closed shop
    // and not from a closed inventory.
    inv->setActive(true, true);
    panel->mCurrentHoverOnWindow = inv;
    panel->mCurrentHoverOnButton = teaSlot;
    panel->setSomethingChanged_ForceSyncSmartBoxes_();
    panel->updateHovering_();
    EXPECT_EQ(panelText(panel->object()).find(sell), std::string::npos);
}

// The keeper who prices a hovered carried item: the open shop's, else the open confirmation's, else none.
TEST_F(ShopWindow, TheKeeperOfAnOpenShopOrOfAPendingTradePricesTheSeatsItems) {
    // Two separate keepers, so that comparing pointers shows which window the answer came from.
    cCharacterData shopKeeper;
    cCharacterData tradeKeeper;
    cItemData* tea = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Tea");
    cItem* carried = world.give(tea, 3);
    ASSERT_NE(carried, nullptr);
    cWindow_Shop* w = set->mWindow_Shop;
    cWindow_ShopConfirm* c = set->mWindow_ShopConfirm;
    struct Case {
        const char* name;
        bool shopOpen;
        bool tradeOpen;
        cCharacterData* want;
    };
    for (const Case& k :
         {Case{"the shop and a trade", true, true, &shopKeeper}, Case{"the shop alone", true, false, &shopKeeper},
          Case{"a trade alone", false, true, &tradeKeeper}, Case{"neither", false, false, nullptr}}) {
        SCOPED_TRACE(k.name);
        // Both windows get their keeper in every case, even when they then stay closed. The answer
        // must therefore follow from which window is open and not from which keeper is stored: in
        // the last case both are stored and none is returned.
        w->setShopData(shop, &shopKeeper);
        c->setData_Sell(&world.hero, carried, &tradeKeeper);
        w->setActive(k.shopOpen, false);
        c->setActive(k.tradeOpen, false);
        EXPECT_EQ(set->getShopSourceCharacter(), k.want);
        // Both are closed again, so the next case starts from the same state.
        c->setActive(false, false);
        w->setActive(false, false);
    }
}

// Moving from a filled offer to an empty one must close the panel without first sending it to the
// empty offer's place.
TEST_F(ShopWindow, AnEmptyOfferClosesTheDetailPanelWhereItStood) {
    world.give(coin, 150);
    cWindow_SmartBoxModular_Main* panel = seatsDetailPanel();
    use();
    cWindow_Shop* w = set->mWindow_Shop;
    const auto hover = [&](cGUIButton* b) {
        panel->mCurrentHoverOnWindow = w;
        panel->mCurrentHoverOnButton = b;
        panel->updateHovering_();
    };
    hover(entry(0)->mBuyButton);
    ASSERT_TRUE(panel->mIsActive);
    // Copied before the page turns, as the place that the panel must keep.
    const pf::Vec2 target = panel->mTargetPosition;
    // The last page fills only its first entry: the third one is an offer without a ware.
    w->mPageSystem->page_Change(2, false);
    ASSERT_EQ(entry(2)->mShopInvSlotButton->mLinkedItem, nullptr);
    // The two offers lie at different heights. If they did not, the position check below would
    // pass even for a panel that had followed the hover.
    ASSERT_NE(entry(2)->mShopInvSlotButton->screenPosition().y, target.y);
    hover(entry(2)->mBuyButton);
    EXPECT_FALSE(panel->mIsActive);
    EXPECT_EQ(panel->mTargetPosition.x, target.x);
    EXPECT_EQ(panel->mTargetPosition.y, target.y);
}

TEST_F(ShopWindow, AFewEntriesGreyThePageButtonsAndABadFlagOpensNothing) {
    cShopData* small = nullptr;
    // This shop gets row 1, and it has room for two wares but receives one. A single page leaves
    // nothing to turn to, so both page buttons are disabled.
    DBShop::cr(small, 2);
    small->addItem(shop->getSafe(0)->mItemData);
    placeholder.flag_Create(1, 0);
    use();
    cWindow_Shop* w = set->mWindow_Shop;
    EXPECT_EQ(w->mPageSystem->getMaxPage(), 1);
    EXPECT_FALSE(w->mPageSystem->mButton_PageNext->mClickEnabled);
    EXPECT_FALSE(w->mPageSystem->mButton_PagePrev->mClickEnabled);
    // Closed first, so that the checks below show that a bad flag does not open the window, and
    // not merely that it was left as it was.
    w->setActive(false, false);
    // Only rows 0 and 1 hold a shop at this point, so 9 names none.
    placeholder.flag_Create(9, 0);
    use();
    EXPECT_FALSE(w->mIsActive);
    // Here the placeholder has no flag at all, which must be handled like a flag that names no
    // shop.
    placeholder.mFlag.reset();
    use();
    EXPECT_FALSE(w->mIsActive);
}

// The confirmation names the trade, its total and each-price and the carried coins; the steps grey at their limits
// but stay clickable; shoulder presses are the shop's; closing drops the trade and pays nothing.
TEST_F(ShopWindow, TheConfirmationNamesTheTradeAndClosingDropsIt) {
    world.give(coin, 250);
    cCharacterData keeper;
    // The keeper's regard for the player may count in the price, so the expected price below is
    // asked for with this same keeper and not written as 100.
    keeper.mRelationship_WithPlayer_Current = 0.5f;
    // This form of the request takes the shop, the seat and the keeper directly and needs neither
    // a map object nor a table row.
    cGameChanger::shop_Request(shop, world.seat, &keeper);
    cWindow_Shop* w = set->mWindow_Shop;
    ASSERT_TRUE(w->mIsActive);
    EXPECT_EQ(w->mSourcedFromCharacter, &keeper);
    EXPECT_EQ(w->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), entry(0)->mBuyButton);
    // Shoulder presses turn the pages, wrapping both ways.
    cClickInfo l1(world.seat), r1(world.seat);
    l1.mJoypad_L1 = true;
    r1.mJoypad_R1 = true;
    // A shoulder press needs no button under it: one step back from page 0 comes out at page 2,
    // and one step forward from there at page 0.
    EXPECT_TRUE(w->button_HandleClick(nullptr, &l1));
    EXPECT_EQ(w->mPageSystem->getCurrentPage(), 2);
    EXPECT_TRUE(w->button_HandleClick(nullptr, &r1));
    EXPECT_EQ(w->mPageSystem->getCurrentPage(), 0);
    ASSERT_TRUE(w->button_HandleClick(entry(0)->mBuyButton, &click(world.seat, {0, 0})));
    cWindow_ShopConfirm* c = set->mWindow_ShopConfirm;
    ASSERT_TRUE(c->mIsActive);
    EXPECT_TRUE(cGUIManager::window_IsAtTop_NotSmartbox(c));
    EXPECT_TRUE(c->mDontAllowButtonClicksPastThis);
    EXPECT_EQ(c->mWindowType, cWindow::WINDOWTYPE_NONCRITICAL);
    EXPECT_EQ(c->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), c->mButton_Submit);
    cItemData* ware = shop->getSafe(0)->mItemData;
    // shop_GetBuyPrice writes its result into this variable, passed as the fourth argument.
    int each = 0;
    cGameChanger::shop_GetBuyPrice(world.data(), ware, 1, each, &keeper);
    EXPECT_EQ(c->mTMP_WindowTitle->text(), cLanguage::GUI_SHOP_BUY);
    EXPECT_EQ(c->mTMP_Description->text(), cLanguage::GUI_BUY + " " + ware->getName() + " x1?");
    EXPECT_EQ(c->mTMP_Currency_Description_Total->text(), cLanguage::GUI_SHOP_CURRENCY_TOTAL);
    // At a quantity of one the total and the price for each are the same number, so it appears
    // twice.
    EXPECT_EQ(c->mTMP_Currency_Value_Total->text(), std::to_string(each) + " <size=2.8>(" + std::to_string(each) + " " +
                                                        cLanguage::GUI_SHOP_EACH + ")</size>");
    EXPECT_EQ(c->mTMP_Currency_Description_Available->text(), cLanguage::GUI_SHOP_CURRENCY_YOURS);
    EXPECT_EQ(c->mTMP_Currency_Value_Available->text(), "250");
    // At 1 the minus steps are greyed, at the maximum the plus steps; all stay clickable.
    const auto greyed = [](cGUIButton* b) { return b->mImage->color().a < 255; };
    struct Step {
        int64_t quantity;
        bool minusGrey, plusGrey;
    };
    // The two rows contradict each other if the maximum is 1, so the purse must pay for at least
    // two wares.
    for (Step st : {Step{1, true, false}, Step{c->mCurrentMaxQuantity, false, true}}) {
        // The quantity is written directly, past the capping of the step buttons, so sync has to
        // be called to redraw them.
        c->mRequestedQuantity = st.quantity;
        c->sync();
        for (cGUIButton* b : {c->mButton_ModMinus1, c->mButton_ModMinus10, c->mButton_ModMinus100}) {
            EXPECT_EQ(greyed(b), st.minusGrey) << st.quantity;
            EXPECT_TRUE(b->mClickEnabled);
        }
        for (cGUIButton* b : {c->mButton_ModPlus1, c->mButton_ModPlus10, c->mButton_ModPlus100}) {
            EXPECT_EQ(greyed(b), st.plusGrey) << st.quantity;
            EXPECT_TRUE(b->mClickEnabled);
        }
    }
    // With a shoulder press the confirmation reports the click as not handled, even over its
    // submit button, so turning a page cannot buy anything by accident.
    EXPECT_FALSE(c->button_HandleClick(c->mButton_Submit, &l1));
    EXPECT_TRUE(c->mIsActive);
    EXPECT_TRUE(c->button_HandleClick(c->mButton_Close, &click(world.seat, {0, 0})));
    EXPECT_FALSE(c->mIsActive);
    // Closing has to clear the kind of trade as well as hide the window; the two quantities below
    // then show that neither coins nor wares moved.
    EXPECT_EQ(c->mConfirmType, cWindow_ShopConfirm::CONFIRMTYPE_NULL);
    EXPECT_EQ(world.hero.mInventory->getQuantity(coin), 250);
    EXPECT_EQ(world.hero.mInventory->getQuantity(ware), 0);
    // A sale names what is sold, with the sale's prices.
    cItemData* tea = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Tea");
    tea->mShopPrice = 100;
    cGameChanger::shop_Request(&world.hero, 0);
    // Three teas are offered and the confirmation starts at one, so the step of one below makes it
    // two.
    cGameChanger::shop_Request_Preconfirm_Sell(&world.hero, world.give(tea, 3), nullptr);
    ASSERT_TRUE(c->mIsActive);
    c->modifyQuantity(1);
    EXPECT_EQ(c->mTMP_WindowTitle->text(), cLanguage::GUI_SHOP_SELL);
    EXPECT_EQ(c->mTMP_Description->text(), cLanguage::GUI_SHOP_SELL + " " + tea->getName() + " x2?");
    // A ware priced at 100 sells for 35 here, so two bring 70.
    EXPECT_EQ(c->mText_Price->text(), "70");
    EXPECT_EQ(c->mTMP_Currency_Value_Total->text(), "70 <size=2.8>(35 " + cLanguage::GUI_SHOP_EACH + ")</size>");
    // Cancel closes the shop.
    c->setActive(false, true);
    w->button_HandleCancelOrBackRequest(nullptr);
    EXPECT_FALSE(w->mIsActive);
}

// Affordability tints the buy and coin images of every entry, locked or not; a locked price stays grey; a shop
// index without a row clears the shown shop, and the window then shows no entry and greys its page buttons.
TEST_F(ShopWindow, AffordabilityTintsEveryEntryAndAMissingRowClearsTheShop) {
    // 50 coins are too few for any ware at 100, so the test begins with nothing affordable.
    world.give(coin, 50);
    shop->mShopRule_HasToHaveFoundItemBeforeSelling = true;
    shop->getSafe(1)->mItemData->mCurrentGame_HasFoundOne = true;
    use();
    cWindow_Shop* w = set->mWindow_Shop;
    ASSERT_TRUE(w->mIsActive);
    const pf::Color32 greyPrice = cColor::mColor_GUI_GreyedOut_ShopPrice.mColor.toColor32();
    const pf::Color32 white = cColor::mColor_White.mColor.toColor32();
    struct Case {
        // Coins added before the case and not the total: the first case stays at 50, the second
        // reaches 150 and can pay for one ware.
        int coins;
        bool imagesGrey;
        pf::Color32 freePrice;
    };
    for (const Case& k : {Case{0, true, greyPrice}, Case{100, false, white}}) {
        if (k.coins) world.give(coin, k.coins);
        w->syncToShop();
        // Entry 0 is locked and entry 1 is not; the images must follow the purse for both.
        for (int i : {0, 1}) {
            EXPECT_EQ(entry(i)->mImage_BuyImage->color().a < 255, k.imagesGrey) << k.coins << " entry " << i;
            EXPECT_EQ(entry(i)->mImage_Coin->color().a < 255, k.imagesGrey) << k.coins << " entry " << i;
        }
        // A locked entry's price text does not follow the purse: it is still grey at 150 coins.
        EXPECT_TRUE(entry(0)->mTMP_Price->color() == greyPrice) << "locked, " << k.coins;
        EXPECT_TRUE(entry(1)->mTMP_Price->color() == k.freePrice) << k.coins;
    }
    EXPECT_TRUE(w->mPageSystem->mButton_PageNext->mClickEnabled);
    EXPECT_EQ(w->mPageSystem->mButton_PageNext->mImage->color().a, 255);
    cCharacterData keeper;
    // Only row 0 exists, so the call fails. The keeper is taken over all the same, while the shop
    // is set to null.
    EXPECT_FALSE(w->setShopIndex(1, &keeper));
    EXPECT_EQ(w->mCurrentlySyncedShopData, nullptr);
    EXPECT_EQ(w->mSourcedFromCharacter, &keeper);
    // The redraw has to cope with having no shop: it hides the entries that were shown before
    // instead of leaving them up.
    w->syncToShop();
    for (int i = 0; i < 5; i++)
        EXPECT_FALSE(shown(i)) << i;
    for (cGUIButton* b : {w->mPageSystem->mButton_PageNext, w->mPageSystem->mButton_PagePrev}) {
        EXPECT_FALSE(b->mClickEnabled);
        EXPECT_LT(b->mImage->color().a, 255);
    }
    // Starts at 7 so that the 0 written for a button that is no buy button can be seen.
    int price = 7;
    EXPECT_EQ(w->getInvSlotFromPotentialBuyButton(w->mButton_Close, price), nullptr);
    EXPECT_EQ(price, 0);
}

// A purchase makes the seat's item windows redraw: the shop prices its entries for what is left in the purse.
TEST_F(ShopWindow, APurchaseRedrawsTheShopForWhatIsLeft) {
    world.seat->mIsActive_ = true;
    world.give(coin, 250);
    use();
    cWindow_Shop* w = set->mWindow_Shop;
    ASSERT_TRUE(w->button_HandleClick(entry(0)->mBuyButton, &click(world.seat, {0, 0})));
    cWindow_ShopConfirm* c = set->mWindow_ShopConfirm;
    // One more makes two, so the purchase costs 200 and leaves 50 coins, too few for another ware.
    c->button_HandleClick(c->mButton_ModPlus1, &click(world.seat, {0, 0}));
    c->button_HandleClick(c->mButton_Submit, &click(world.seat, {0, 0}));
    EXPECT_EQ(world.hero.mInventory->getQuantity(coin), 50);
    // The test does not call syncToShop after the purchase, so grey here proves that the purchase
    // itself caused the redraw.
    EXPECT_TRUE(entry(0)->mTMP_Price->color() == cColor::mColor_GUI_GreyedOut_ShopPrice.mColor.toColor32());
    EXPECT_EQ(entry(0)->mTMP_Name->text(), shop->getSafe(0)->mItemData->getName_Shop_CantAfford());
    // A joypad drag press on a buy button picks the entry up instead of asking to buy it.
    cClickInfo pad(world.seat);
    // The drag flag is checked ahead of the plain click, so the same buy button starts a drag and
    // the confirmation stays closed.
    pad.mJoypad_Drag = true;
    EXPECT_TRUE(w->button_HandleClick(entry(1)->mBuyButton, &pad));
    EXPECT_FALSE(c->mIsActive);
    ASSERT_TRUE(world.seat->mDragAndDropManager->mIsActive);
    EXPECT_EQ(world.seat->mDragAndDropManager->mCurrentState, cDragAndDropManager::STATE_DRAGGINGFROM_SHOP);
}

// Without the hundred steps in the layout, the map falls back to the ten steps.
TEST_F(ShopWindow, TheConfirmationsMapFallsBackWhenTheHundredStepsAreMissing) {
    // A confirmation window of its own, apart from the one in the set, so its layout can be
    // changed before it is initialised.
    cWindow_ShopConfirm* c = cWindow_ShopConfirm::createInScene(true, cGUITemplates::windowParent());
    pf::Object* aside = pf::Object::create("aside");
    for (const char* n : {"modMinus100", "modPlus100"}) {
        pf::Object* o = c->object()->findChild(n);
        ASSERT_NE(o, nullptr) << n;
        // Moving the buttons under another object takes them out of the window's tree, so the
        // lookup by name no longer finds them there.
        o->setParent(aside);
    }
    // Must come after the move, since this is where the window looks for its buttons and links
    // them; a missing one is left null.
    c->fullyInit();
    ASSERT_EQ(c->mButton_ModPlus100, nullptr);
    ASSERT_EQ(c->mButton_ModMinus100, nullptr);
    using V = std::vector<cGUIButton*>;
    cGUIButton* m10 = c->mButton_ModMinus10;
    cGUIButton* p10 = c->mButton_ModPlus10;
    // In the full layout these two links lead to the hundred steps. Here the ten steps take their
    // place, and the two ten steps also close the ring of steps between them.
    EXPECT_EQ(c->mButton_Submit->mExtension_Joypad->mButtonR, V{p10});
    EXPECT_EQ(c->mButton_Close->mExtension_Joypad->mButtonL, V{m10});
    EXPECT_EQ(m10->mExtension_Joypad->mButtonL, V{p10});
    EXPECT_EQ(p10->mExtension_Joypad->mButtonR, V{m10});
}

// Compares whole link lists and not just single targets, so an extra, missing or reordered target
// fails too.
TEST_F(ShopWindow, TheJoypadMapsFollowTheirTables) {
    cWindow_ShopConfirm* c = set->mWindow_ShopConfirm;
    c->fullyInit();
    cGUIButton* submit = c->mButton_Submit;
    cGUIButton* close = c->mButton_Close;
    cGUIButton* m1 = c->mButton_ModMinus1;
    cGUIButton* m10 = c->mButton_ModMinus10;
    cGUIButton* m100 = c->mButton_ModMinus100;
    cGUIButton* p1 = c->mButton_ModPlus1;
    cGUIButton* p10 = c->mButton_ModPlus10;
    cGUIButton* p100 = c->mButton_ModPlus100;
    // One line of the expected map. Up and down share a field because in this window both lead to
    // the same button.
    struct Row {
        cGUIButton* b;
        cGUIButton* upDown;
        cGUIButton* left;
        cGUIButton* right;
    };
    // Left and right join the six steps into a ring: minus 100, minus 10, minus 1, plus 1, plus
    // 10, plus 100 and back to minus 100. Submit and close lie outside it and lead into it at its
    // two ends.
    for (const Row& r : {Row{submit, p1, close, p100}, Row{close, m1, m100, submit}, Row{m100, submit, p100, m10},
                         Row{m10, close, m100, m1}, Row{m1, close, m10, p1}, Row{p1, submit, m1, p10},
                         Row{p10, submit, p1, p100}, Row{p100, submit, p10, m100}}) {
        ASSERT_NE(r.b->mExtension_Joypad, nullptr);
        const cJoypadExtension_Button& j = *r.b->mExtension_Joypad;
        EXPECT_EQ(j.mButtonU, std::vector<cGUIButton*>{r.upDown});
        EXPECT_EQ(j.mButtonD, std::vector<cGUIButton*>{r.upDown});
        EXPECT_EQ(j.mButtonL, std::vector<cGUIButton*>{r.left});
        EXPECT_EQ(j.mButtonR, std::vector<cGUIButton*>{r.right});
    }
    // The shop window: buy buttons run down into the next-page button, close leads back to the first.
    cWindow_Shop* w = set->mWindow_Shop;
    w->fullyInit();
    EXPECT_EQ(w->getBuyButton(0)->mExtension_Joypad->mButtonU, std::vector<cGUIButton*>{w->mButton_Close});
    EXPECT_EQ(w->getBuyButton(1)->mExtension_Joypad->mButtonU, std::vector<cGUIButton*>{w->getBuyButton(0)});
    EXPECT_EQ(w->getBuyButton(4)->mExtension_Joypad->mButtonD,
              std::vector<cGUIButton*>{w->mPageSystem->mButton_PageNext});
    EXPECT_EQ(w->mButton_Close->mExtension_Joypad->mButtonD, std::vector<cGUIButton*>{w->getBuyButton(0)});
    EXPECT_EQ(w->mPageSystem->mButton_PagePrev->mExtension_Joypad->mButtonR,
              std::vector<cGUIButton*>{w->mPageSystem->mButton_PageNext});
    // The rest of the shop's table: the page buttons lead up into the buy buttons from the last, and down to close.
    std::vector<cGUIButton*> buysLastFirst;
    // Built from the last entry to the first, for example 4, 3, 2, 1, 0 with five slots, because
    // moving up from the page buttons meets the lowest entry first.
    for (int i = w->mSlotsPerShop - 1; i >= 0; i--)
        buysLastFirst.push_back(w->getBuyButton(i));
    cGUIButton* next = w->mPageSystem->mButton_PageNext;
    cGUIButton* prev = w->mPageSystem->mButton_PagePrev;
    for (int i = 0; i < w->mSlotsPerShop; i++) {
        const cJoypadExtension_Button& j = *w->getBuyButton(i)->mExtension_Joypad;
        // A buy button leads down to the next one, with the next-page button second in the list;
        // the last has no further entry and leads to the page button alone.
        const std::vector<cGUIButton*> down = i == w->mSlotsPerShop - 1
                                                  ? std::vector<cGUIButton*>{next}
                                                  : std::vector<cGUIButton*>{w->getBuyButton(i + 1), next};
        EXPECT_EQ(j.mButtonD, down) << i;
        EXPECT_TRUE(j.mButtonL.empty()) << i;
    }
    for (cGUIButton* b : {next, prev}) {
        EXPECT_EQ(b->mExtension_Joypad->mButtonU, buysLastFirst);
        EXPECT_EQ(b->mExtension_Joypad->mButtonD, std::vector<cGUIButton*>{w->mButton_Close});
        // There are just two page buttons, so left from either one leads to the other.
        EXPECT_EQ(b->mExtension_Joypad->mButtonL, std::vector<cGUIButton*>{b == next ? prev : next});
    }
    EXPECT_EQ(w->mButton_Close->mExtension_Joypad->mButtonU, std::vector<cGUIButton*>{prev});
    EXPECT_TRUE(w->mButton_Close->mExtension_Joypad->mButtonL.empty());
    EXPECT_EQ(w->mButton_Close->mExtension_Joypad->mButtonR, std::vector<cGUIButton*>{next});
    // Each entry's item slot knows which entry of the page it is.
    for (int i = 0; i < w->mSlotsPerShop; i++)
        EXPECT_EQ(entry(i)->mShopInvSlotButton->mIndexInGUISlot, i);
    // Rightward moves lead into the set's own list of windows to the right, which lives as long as the set.
    for (cGUIButton* b : {w->getBuyButton(0), w->getBuyButton(4), w->mPageSystem->mButton_PageNext})
        EXPECT_EQ(b->mExtension_Joypad->mTravelToWindowR, &set->mWindowArray_PossibleGUINavToRight);
}

TEST_F(ShopWindow, TheShopAndItsConfirmationAreDrawn) {
    world.give(coin, 250);
    // Sets up three looks for one picture: ware 0 stays locked, ware 3 at 400 costs more than the
    // 250 coins carried, and the others on the page can be bought.
    shop->mShopRule_HasToHaveFoundItemBeforeSelling = true;
    for (int i = 1; i < 11; i++)
        shop->getSafe(i)->mItemData->mCurrentGame_HasFoundOne = true;
    shop->getSafe(3)->mItemData->mShopPrice = 400;
    use();
    // The frames drawn by the software renderer, for a person to look at.
    pf::RichText::setFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    // The target has to exist before a frame is rendered, as it is what the renderer draws into
    // and what the screenshots are read from.
    SoftwareTarget target(1280, 720, true);
    pf::Renderer::renderFrame();
    EXPECT_TRUE(pf::Renderer::saveScreenshot(::testing::TempDir() + "shop_window.png"));
    set->mWindow_Shop->button_HandleClick(entry(1)->mBuyButton, &click(world.seat, {0, 0}));
    ASSERT_TRUE(set->mWindow_ShopConfirm->mIsActive);
    pf::Renderer::renderFrame();
    EXPECT_TRUE(pf::Renderer::saveScreenshot(::testing::TempDir() + "shop_confirm.png"));
    // The confirmation covers the shop it belongs to, never the inventory beside it.
    auto rectOf = [](const cWindow* w) {
        // A window without a backdrop or rectangle yields an empty one, so the width checks below
        // report it instead of the test reading through a null pointer.
        return w && w->mButton_Backdrop && w->mButton_Backdrop->mRectTransform
                   ? w->mButton_Backdrop->mRectTransform->screenRect()
                   : pf::Rectf{};
    };
    const pf::Rectf confirm = rectOf(set->mWindow_ShopConfirm), inventory = rectOf(set->mWindow_Inventory_Player);
    ASSERT_GT(confirm.w, 0.0f);
    ASSERT_GT(inventory.w, 0.0f);
    // The right edge of the confirmation may touch the left edge of the inventory but not pass it.
    EXPECT_LE(confirm.x + confirm.w, inventory.x) << "the confirmation covers the inventory";
    EXPECT_GE(confirm.x, 0.0f);
    // The font was set for the whole text renderer, so it is reset here and does not carry over
    // into other tests.
    pf::RichText::reset();
}

// From the seat's own inventory: an item let go over the shop asks to sell it. A pad drag beside an open shop has
// the shop for a target and brings no drop window; with the inventory alone it does, and the drop window goes
// with the drag. A dragged piece of equipment brings up the equipment window.
TEST_F(ShopWindow, AnItemLetGoOverTheShopAsksToSellItAndAPadDragBringsTheDropWindowOnlyWithoutAShop) {
    world.seat->mIsActive_ = true;
    cItemData* berry = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Berry");
    berry->mShopPrice = 20;
    cItem* mine = world.give(berry, 2);
    cItem* ring = world.give(ItemWorld::equipment("Ring", DBEquipSlotBH::ID_RING_0));
    use();
    cWindow_Inventory_Player* inv = set->mWindow_Inventory_Player;
    ASSERT_TRUE(set->mWindow_Shop->mIsActive && inv->mIsActive);
    inv->syncToInventory();
    // Slots are looked up again at each use, because a sync may link an item to a different slot.
    // The result is null when the item is not on the page shown.
    const auto slotOf = [&](const cItem* item) -> cGUIButton_InvSlot* {
        for (cGUIButton_InvSlot* b : inv->mButton_InventorySlot)
            if (b->mLinkedItem == item) return b;
        return nullptr;
    };
    ASSERT_NE(slotOf(mine), nullptr);
    cDragAndDropManager& drag = *world.seat->mDragAndDropManager;
    cJoypadWrapper* pad = world.seat->mInputManager_Mem->mJoypadWrapper.get();
    cClickInfo byPad(world.seat);
    byPad.setAsJoypad__(pad, slotOf(mine)->screenPosition(), false, true, false, false, false, false);
    // The drag is started directly on the manager with the pad's click info; that it came from a
    // pad is what makes the drop window a possible answer.
    drag.setDrag_FromInventory(&byPad, world.hero.mInventory, mine, slotOf(mine));
    ASSERT_TRUE(drag.mIsActive);
    ASSERT_NE(set->mWindow_Drop, nullptr);
    EXPECT_FALSE(set->mWindow_Drop->mIsActive) << "the shop is the target beside it";
    // Ends the pad drag without a drop, so the pointer drag that follows starts from an idle
    // manager.
    drag.setActive(false);

    cClickInfo& press = click(world.seat, slotOf(mine)->screenPosition());
    drag.setDrag_FromInventory(&press, world.hero.mInventory, mine, slotOf(mine));
    ASSERT_TRUE(drag.mIsActive);
    // Placing the drag over the shop's backdrop makes the shop window the target, so no particular
    // entry has to be hit.
    drag.mCurrentDragPosition = set->mWindow_Shop->mButton_Backdrop->screenPosition();
    drag.processDrop();
    EXPECT_TRUE(set->mWindow_ShopConfirm->mIsActive) << "the sale waits for its confirmation";
    // Nothing has been sold at this point: both berries stay in the inventory until the
    // confirmation is submitted.
    EXPECT_EQ(world.hero.mInventory->getQuantity(berry), 2);
    // Both trade windows are closed, so the second half of the test has the inventory open without
    // a shop beside it.
    set->mWindow_ShopConfirm->setActive(false, true);
    set->mWindow_Shop->setActive(false, true);

    inv->syncToInventory(world.hero.mInventory, true, "Inventory", nullptr);
    ASSERT_TRUE(inv->mIsActive);
    // The click info is filled again because the slot's position may have changed since the first
    // drag.
    byPad.setAsJoypad__(pad, slotOf(mine)->screenPosition(), false, true, false, false, false, false);
    drag.setDrag_FromInventory(&byPad, world.hero.mInventory, mine, slotOf(mine));
    EXPECT_TRUE(set->mWindow_Drop->mIsActive);
    drag.setActive(false);
    EXPECT_FALSE(set->mWindow_Drop->mIsActive) << "every end of a drag closes it";

    ASSERT_NE(slotOf(ring), nullptr);
    // The equipment window has to be closed beforehand, or the check after the drag would prove
    // nothing.
    ASSERT_FALSE(set->mWindow_Equipment->mIsActive);
    drag.setDrag_FromInventory(&click(world.seat, slotOf(ring)->screenPosition()), world.hero.mInventory, ring,
                               slotOf(ring));
    // The ring is an equipment kind, so dragging it opens the window where it can be worn, and the
    // inventory it came from stays open.
    EXPECT_TRUE(set->mWindow_Equipment->mIsActive);
    EXPECT_TRUE(inv->mIsActive);
    drag.setActive(false);
}

} // namespace
