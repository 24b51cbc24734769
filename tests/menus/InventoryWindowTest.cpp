#include <gtest/gtest.h>

#include "support/SoundTables.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "input/cInputManager.h"
#include "items/trade/DBTreasure.h"
#include "items/trade/cTreasureData.h"
#include "items/trade/cWindow_Enchanting.h"
#include "menus/MenusFixture.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Resources.h"
#include "text/cLanguage.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "ui/messages/cGUIPageSystem.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"

namespace {

using itemsfixture::ItemWorld;
using menusfixture::MenusFixture;

class InventoryWindow : public MenusFixture {
protected:
    static int countOf(cInventory& invIn) {
        int n = 0;
        for (int i = 0; i < invIn.mTotalInArray; i++)
            n += invIn.mItem[size_t(i)]->mPooled_IsActive;
        return n;
    }
    static std::string slotName(cWindow_Inventory* w, int x, int y) {
        const cItem* item = w->getInvButtonFromXY(x, y)->mLinkedItem;
        return item ? item->mItemData->mItemName : "";
    }
};

// Always one empty page after the last used slot: the grid index and the item count both count.
TEST_F(InventoryWindow, ThePageCountLeavesOneEmptyPageAfterTheLastUsedSlot) {
    const struct { int items, pages; } cases[] = {{0, 2}, {3, 2}, {29, 2}, {30, 3}, {31, 3}, {60, 4}};
    for (const auto& c : cases) {
        cInventory inv(nullptr, false, 80);
        fill(inv, c.items);
        other->syncToInventory(&inv, true, "Chest", nullptr);
        EXPECT_EQ(other->mPageSystem.getMaxPage(), c.pages) << c.items << " items";
        other->requestClose();
    }
}

// The shoulder keys and the page buttons wrap both ways; the grid shows the page's slots.
TEST_F(InventoryWindow, PagingPastTheLastPageShowsTheFirstAndBack) {
    fill(*world.hero.mInventory, 31);
    openOwn();
    ASSERT_EQ(own->mPageSystem.getMaxPage(), 3);
    cGUIButton* slot = own->getInvButtonFromXY(2, 1);
    const struct {
        const char* name;
        cGUIButton* button;
        bool l1, r1;
        std::vector<int> pages;
    } cases[] = {
        {"R1", slot, false, true, {1, 2, 0}},
        {"L1", slot, true, false, {2, 1, 0}},
        {"next", own->mPageSystem.mButton_PageNext, false, false, {1, 2, 0}},
        {"previous", own->mPageSystem.mButton_PagePrev, false, false, {2, 1, 0}},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.button, nullptr) << c.name;
        for (int want : c.pages) {
            EXPECT_TRUE(own->button_HandleClick(c.button, pad(true, false, c.l1, c.r1))) << c.name;
            EXPECT_EQ(page(own), want) << c.name;
            EXPECT_EQ(own->getInvButtonFromXY(0, 0)->mSlotPosition, want * 30) << c.name;
        }
    }
    // Each turn flashes the slot area, which then fades back in.
    ASSERT_NE(own->mCanvasFaderOnPageTurn, nullptr);
    own->mCanvasFaderOnPageTurn->step(10.0f);
    EXPECT_FLOAT_EQ(own->mCanvasFaderOnPageTurn->getAlpha(), 1.0f);
    own->button_HandleClick(slot, pad(true, false, false, true));
    EXPECT_LT(own->mCanvasFaderOnPageTurn->getAlpha(), 0.5f);
    // The page after the first holds the 31st item in its first slot.
    own->mPageSystem.setCurrentPage(1, false);
    own->syncToInventory();
    EXPECT_EQ(slotName(own, 0, 0), "Pebble");
    EXPECT_EQ(slotName(own, 1, 0), "");
}

// One flag for every inventory window: worn first, then table order; each sort shows page 1.
TEST_F(InventoryWindow, AutosortAlternatesWornFirstAndTableOrderAcrossWindows) {
    cItemData* a = piece("A");
    cItemData* b = piece("B");
    cItemData* c = piece("C");
    cItem* ic = world.give(c);
    cItem* ib = world.give(b);
    world.give(a);
    ic->mEquippedToSlot = DBEquipSlotBH::ID_RING_0;
    ib->mInventory_SlotPosition = 40;
    openOwn();
    own->mPageSystem.setCurrentPage(1, false);
    auto firstRow = [this] {
        own->syncToInventory();
        return std::vector<std::string>{slotName(own, 0, 0), slotName(own, 1, 0), slotName(own, 2, 0)};
    };
    EXPECT_TRUE(own->button_HandleClick(own->mButton_AutoSort, mouse(own->mButton_AutoSort)));
    EXPECT_EQ(page(own), 0);
    EXPECT_EQ(firstRow(), (std::vector<std::string>{"C", "A", "B"}));
    // The chest's sort button flips the same flag, so the seat's next sort puts the worn ring first again.
    fill(chest, 2);
    openChest();
    EXPECT_TRUE(other->button_HandleClick(other->mButton_AutoSort, mouse(other->mButton_AutoSort)));
    openOwn();
    EXPECT_TRUE(own->button_HandleClick(own->mButton_AutoSort, mouse(own->mButton_AutoSort)));
    EXPECT_EQ(firstRow(), (std::vector<std::string>{"C", "A", "B"}));
    own->mPageSystem.setCurrentPage(1, false);
    EXPECT_TRUE(own->button_HandleClick(own->mButton_AutoSort, mouse(own->mButton_AutoSort)));
    EXPECT_EQ(page(own), 0);
    EXPECT_EQ(firstRow(), (std::vector<std::string>{"A", "B", "C"}));
}

// The chest's take-all: clickable with its arrow while the chest holds something, greyed and without it when
// empty; the coins show only where there is no take-all.
TEST_F(InventoryWindow, TakeAllAndCoinsFollowTheContainer) {
    const struct {
        const char* name;
        cInventory* inv;
        int items;
        bool takeAll, clickable, coins;
    } cases[] = {
        {"empty chest", &chest, 0, true, false, false},
        {"full chest", &chest, 4, true, true, false},
        {"bank", &bank, 4, false, false, true},
    };
    // A take-all that can be used is white; one over an empty chest is the solid button grey.
    const pf::Color32 usable{255, 255, 255, 255}, greyed{153, 153, 153, 255};
    for (const auto& c : cases) {
        fill(*c.inv, c.items);
        other->syncToInventory(c.inv, true, c.name, nullptr);
        ASSERT_NE(other->mButton_TakeAll, nullptr);
        EXPECT_EQ(other->mButton_TakeAll->isActive(), c.takeAll) << c.name;
        if (c.takeAll) {
            EXPECT_EQ(other->mButton_TakeAll->mClickEnabled, c.clickable) << c.name;
            EXPECT_EQ(other->mTransform_TakeAllArrow->activeSelf(), c.clickable) << c.name;
            EXPECT_EQ(other->mButton_TakeAll->mImage->color(), c.clickable ? usable : greyed) << c.name;
        }
        EXPECT_EQ(other->mButton_Coin->isActive(), c.coins) << c.name;
        other->requestClose();
    }
    openOwn();
    EXPECT_FALSE(own->mButton_TakeAll->isActive());
    EXPECT_TRUE(own->mButton_Coin->isActive());
}

TEST_F(InventoryWindow, TheCoinButtonShowsTheTotalWithThousandsSeparators) {
    const struct {
        int64_t coins;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-4500, "-4,500"}};
    for (const auto& c : cases)
        EXPECT_EQ(cWindow_Inventory::coinText(c.coins), c.text);
    bank.addItem(coin, 1234567, true, false);
    openBank();
    EXPECT_EQ(other->mButton_Coin->mTMP->text(), "1,234,567");
}

// The triangle takes every item of an open chest and closes it, from a slot, autosort or take-all, also when
// the chest is empty; on a page button it turns the page and the window stays.
TEST_F(InventoryWindow, TheTriangleTakesAllAndClosesEvenAnEmptyChest) {
    const struct {
        const char* name;
        int items;
        cGUIButton* (*button)(cWindow_Inventory*);
        bool closes;
    } cases[] = {
        {"slot", 3, [](cWindow_Inventory* w) -> cGUIButton* { return w->getInvButtonFromXY(1, 1); }, true},
        {"autosort", 3, [](cWindow_Inventory* w) { return w->mButton_AutoSort; }, true},
        {"take-all", 3, [](cWindow_Inventory* w) { return w->mButton_TakeAll; }, true},
        {"empty chest", 0, [](cWindow_Inventory* w) -> cGUIButton* { return w->getInvButtonFromXY(0, 0); }, true},
        {"next page", 3, [](cWindow_Inventory* w) { return w->mPageSystem.mButton_PageNext; }, false},
    };
    for (const auto& c : cases) {
        fill(chest, c.items);
        const int carried = countOf(*world.hero.mInventory);
        openChest();
        EXPECT_TRUE(other->button_HandleClick(c.button(other), pad(false, true))) << c.name;
        EXPECT_EQ(other->mIsActive, !c.closes) << c.name;
        EXPECT_EQ(countOf(chest), c.closes ? 0 : c.items) << c.name;
        EXPECT_EQ(countOf(*world.hero.mInventory), carried + (c.closes ? c.items : 0)) << c.name;
        if (!c.closes) {
            EXPECT_EQ(page(other), 1) << c.name;
        }
        other->requestClose();
        for (int i = 0; i < chest.mTotalInArray; i++)
            if (chest.mItem[size_t(i)]->mPooled_IsActive)
                chest.removeQuantity(chest.mItem[size_t(i)].get(), 1, false, false);
    }
    // In the bank the triangle on a slot is a submit: only that item is taken and the window stays.
    fill(bank, 3);
    openBank();
    EXPECT_TRUE(other->button_HandleClick(other->getInvButtonFromXY(2, 0), pad(false, true)));
    EXPECT_TRUE(other->mIsActive);
    EXPECT_EQ(countOf(bank), 2);
}

// A request for the state a window is in does nothing: a chest opened twice is one window, built once.
TEST_F(InventoryWindow, AChestOpenedTwiceIsOneWindowBuiltOnce) {
    fill(chest, 2);
    openChest();
    const size_t buttons = other->mContainer_Buttons.size();
    other->mPageSystem.setCurrentPage(1, false);
    openChest();
    EXPECT_EQ(other->mContainer_Buttons.size(), buttons);
    EXPECT_EQ(std::count(cGUIManager::mWindowContainer.begin(), cGUIManager::mWindowContainer.end(), other), 1);
    // Already open: the binding keeps the page.
    EXPECT_EQ(page(other), 1);
    other->requestClose();
    openChest();
    EXPECT_EQ(page(other), 0);
}

// Opening forgets the chest the container came from; a binding of the open window names it.
TEST_F(InventoryWindow, OpeningForgetsTheChestItCameFrom) {
    cMapObject chestObject;
    other->syncToInventory(&chest, true, "Chest", &chestObject);
    EXPECT_EQ(other->mSource_MapObject, nullptr);
    other->syncToInventory(&chest, true, cWindow_Inventory::DONTSETTITLE, &chestObject);
    EXPECT_EQ(other->mSource_MapObject, &chestObject);
    other->mSource_MapObject = nullptr;
    other->requestClose();
    other->setActive(true, true);
    EXPECT_EQ(other->mSource_MapObject, nullptr);
    EXPECT_EQ(other->mText_Title->text(), "Chest");
}

// The frame's link table as the inventory fills it, looked up as the joypad cursor does.
TEST_F(InventoryWindow, TheJoypadLinksFollowTheWindowsTable) {
    fill(chest, 3);
    openChest();
    openOwn();
    ASSERT_TRUE(other->mIsActive);
    constexpr char U = 'U', D = 'D', L = 'L', R = 'R';
    const auto go = menusfixture::joypadStep;
    auto slot = [](cWindow_Inventory* w, int x, int y) -> cGUIButton* { return w->getInvButtonFromXY(x, y); };
    cWindow_Inventory* p = own;
    cWindow_Inventory* o = other;
    const struct {
        const char* name;
        cGUIButton* from;
        char dir;
        cGUIButton* want;
    } cases[] = {
        {"player slot up from row 0", slot(p, 3, 0), U, p->mButton_Close},
        {"player slot down from row 4, left half", slot(p, 2, 4), D, p->mPageSystem.mButton_PagePrev},
        {"player slot down from row 4, right half", slot(p, 3, 4), D, p->mPageSystem.mButton_PageNext},
        {"player slot right wraps", slot(p, 5, 2), R, slot(p, 0, 2)},
        {"player slot left into the chest", slot(p, 0, 2), L, slot(o, 5, 0)},
        {"player previous page down", p->mPageSystem.mButton_PagePrev, D, p->mButton_AutoSort},
        {"player close left", p->mButton_Close, L, p->mButton_AutoSort},
        {"player autosort right", p->mButton_AutoSort, R, p->mButton_Close},
        {"player next page up", p->mPageSystem.mButton_PageNext, U, slot(p, 4, 4)},
        {"chest slot left wraps", slot(o, 0, 1), L, slot(o, 5, 1)},
        {"chest slot right into the inventory", slot(o, 5, 1), R, slot(p, 0, 0)},
        {"chest next page down", o->mPageSystem.mButton_PageNext, D, o->mButton_TakeAll},
        {"chest autosort right", o->mButton_AutoSort, R, o->mButton_TakeAll},
        {"chest take-all left", o->mButton_TakeAll, L, o->mButton_AutoSort},
        {"chest close right", o->mButton_Close, R, o->mButton_AutoSort},
        {"chest previous page left", o->mPageSystem.mButton_PagePrev, L, o->mPageSystem.mButton_PageNext},
    };
    for (const auto& c : cases)
        EXPECT_EQ(go(c.from, c.dir), c.want) << c.name;
    // In the bank the take-all is hidden: the links fall through to their next entries.
    openBank();
    EXPECT_EQ(go(o->mPageSystem.mButton_PageNext, D), o->mButton_AutoSort);
    EXPECT_EQ(go(o->mButton_AutoSort, R), slot(p, 0, 0));
}

TEST_F(InventoryWindow, TheCursorStartsOnTakeAllOfAChestInSpeedRuns) {
    const struct {
        const char* name;
        bool speedRun;
        cInventory* inv;
        bool wantTakeAll;
    } cases[] = {{"chest", false, &chest, false},
                 {"speed-run chest", true, &chest, true},
                 {"speed-run bank", true, &bank, false}};
    for (const auto& c : cases) {
        cGameSettings::MODE_SPEEDRUN = c.speedRun;
        other->syncToInventory(c.inv, true, c.name, nullptr);
        cGUIButton* want = c.wantTakeAll ? other->mButton_TakeAll : other->getInvButtonFromXY(0, 0);
        EXPECT_EQ(other->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), want) << c.name;
        EXPECT_EQ(other->joypad_GetDefaultButtonFromJoypadComeIntoScope(true, false), other->getInvButtonFromXY(5, 0))
            << c.name;
        other->requestClose();
    }
}

// A layout without the optional children still opens and redraws; the features are left out.
TEST_F(InventoryWindow, MissingOptionalChildrenLeaveTheirFeaturesOut) {
    pf::Object* w = cGUITemplates::buildWindowFrame(cGUITemplates::windowParent(), "Bare", {560, 640});
    pf::Object* slots = cGUITemplates::rectChild(w, cWindow_Inventory::CHILD_SLOTS, {0, 0});
    cGUIButton_InvSlot::buildTemplate(slots, "buttonItemSlot", {-200, 150}, 80);
    w->findChild("imgNamebar")->setName("lost");
    auto* bare = w->addComponent<cWindow_Inventory_Other>(false);
    w->setActive(false);
    bare->mLinkedPlayer = world.seat;
    fill(chest, 2);
    bare->syncToInventory(&chest, true, "Chest", nullptr);
    EXPECT_TRUE(bare->mIsActive);
    EXPECT_EQ(bare->mButton_TakeAll, nullptr);
    EXPECT_EQ(bare->mButton_Coin, nullptr);
    EXPECT_EQ(bare->mText_Title, nullptr);
    EXPECT_EQ(bare->mButton_InventorySlot.size(), 30u);
    EXPECT_NE(bare->getInvButtonFromXY(0, 0)->mLinkedItem, nullptr);
}

// While the seat enchants, the item being enchanted and the gems in the window's slots show a full, still overlay.
TEST_F(InventoryWindow, TheEnchantingWindowsItemsShowAsTaken) {
    cItem* sword = world.give(piece("Sword"));
    cItem* gem = world.give(ItemWorld::kind(cItemData::BASETYPE_POWERGEM, "Gem"));
    cItem* tea = world.give(ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Tea"));
    auto* enchanting = dynamic_cast<cWindow_Enchanting*>(set->mWindow_Enchanting);
    ASSERT_NE(enchanting, nullptr);
    enchanting->setActive(true, true);
    enchanting->mItemToEnchant = sword;
    ASSERT_FALSE(enchanting->mGemSlots.empty());
    enchanting->mGemSlots[0].mLinkedItem = gem;
    openOwn();
    own->syncToInventory();
    auto taken = [this](const cItem* item) {
        for (cGUIButton_InvSlot* b : own->mButton_InventorySlot)
            if (b->mLinkedItem == item)
                return b->mCooldown->mIgnoreUpdate && b->mCooldown->object()->activeSelf() &&
                       b->mCooldown->mCurrentCooldown == 1.0f;
        return false;
    };
    EXPECT_TRUE(taken(sword));
    EXPECT_TRUE(taken(gem));
    EXPECT_FALSE(taken(tea));
    enchanting->setActive(false, true);
    openOwn();
    own->syncToInventory();
    EXPECT_FALSE(taken(sword));
}

// With a pad, the detail panel of a chest's slot names the triangle's take-all; not with the mouse, not in a bank.
TEST_F(InventoryWindow, TheDetailPanelOffersTakeAllOnAChestSlotToAPad) {
    cWindow_SmartBoxModular_Main* panel = cSmartBoxContainer::createInScene(false)->mWindow_SBMain;
    panel->mLinkedPlayer = world.seat;
    cItemData* tea = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Tea");
    chest.addItem(tea, 2, true, false);
    bank.addItem(tea, 2, true, false);
    const struct {
        const char* name;
        cInventory* inv;
        int input;
        bool hint;
    } cases[] = {
        {"chest, pad", &chest, cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD, true},
        {"chest, mouse", &chest, cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB, false},
        {"bank, pad", &bank, cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD, false},
    };
    for (const auto& c : cases) {
        world.seat->mInputManager_Mem->mMostRecentlyUsedInputMethod = c.input;
        other->syncToInventory(c.inv, true, c.name, nullptr);
        panel->mCurrentHoverOnWindow = other;
        panel->mCurrentHoverOnButton = other->getInvButtonFromXY(0, 0);
        panel->setSomethingChanged_ForceSyncSmartBoxes_();
        panel->updateHovering_();
        bool shown = false;
        for (int i = 0; i < panel->mModule_InputHelp_CurrentCount; i++)
            shown |= panel->mModule_InputHelp_Text[size_t(i)]->text() == "Take All";
        EXPECT_EQ(shown, c.hint) << c.name;
        other->requestClose();
    }
}

// A click reaches the sound player through the button's own sound kind.
TEST_F(InventoryWindow, APageTurnClickPlaysThePageTurnSound) {
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::Audio::init();
    pf::Audio::resetVoices();
    pf::Object::create("sound player")->addComponent<cAudioSFX>();
    testsupport::soundTablesWithSources();
    openOwn();
    cGUIButton* next = own->mPageSystem.mButton_PageNext;
    // Past the slide, so the window takes pointer clicks.
    own->windowPosition_ForceDisableAutomove();
    own->setWorldPosition(own->mAutoMove_TargetPosition);
    own->buttons_RecalcAllPixelSizes();
    EXPECT_TRUE(own->button_CheckClicks(mouse(next)));
    EXPECT_EQ(page(own), 1);
    // The mixer plays the page-turn group's file.
    bool heard = false;
    for (const pf::Audio::VoiceReport& v : pf::Audio::reportVoices())
        heard = heard || v.source == cAudioSFXBH::sGUI_PageTurn->mAudioSource_SFXOnly;
    EXPECT_TRUE(heard);
    testsupport::soundTablesAndMixerReset();
}

// The rule hub's bank request opens the other window on the player's bank under the bank's title, with the coins and
// no take-all; the pad starts on the first slot there, and the page label counts from page 1.
TEST_F(InventoryWindow, TheRuleHubsBankRequestOpensTheBankWithItsTitleAndCoins) {
    world.data()->mInventoryBank = std::make_unique<cInventory>(nullptr, true, 80);
    world.data()->mInventoryBank->addItem(coin, 1500, true, false);
    cGameChanger::bank_Request(&world.hero);
    ASSERT_TRUE(other->mIsActive);
    EXPECT_EQ(other->mCurrentSyncedInventory, world.data()->mInventoryBank.get());
    EXPECT_EQ(other->mText_Title->text(), cLanguage::GUI_BANK_TITLE);
    EXPECT_FALSE(other->mButton_TakeAll->isActive());
    EXPECT_TRUE(other->mButton_Coin->isActive());
    EXPECT_EQ(other->mButton_Coin->mTMP->text(), "1,500");
    EXPECT_EQ(other->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), other->getInvButtonFromXY(0, 0));
    EXPECT_EQ(other->mPageSystem.mText_Page->text(), cLanguage::GUI_PAGE + "1/2");
}

// Every slot takes its click, an empty one too; the coin button takes none; a slot outside the grid is none.
TEST_F(InventoryWindow, AnEmptySlotTakesItsClickAndTheCoinButtonNone) {
    openOwn();
    cGUIButton_InvSlot* empty = own->getInvButtonFromXY(5, 4);
    ASSERT_NE(empty, nullptr);
    ASSERT_EQ(empty->mLinkedItem, nullptr);
    EXPECT_EQ(empty->mSlotPosition, 29);
    EXPECT_TRUE(own->button_HandleClick(empty, clickRecord->setAsMouse_RightClick(empty->screenPosition())));
    EXPECT_TRUE(own->button_HandleClick(empty, mouse(empty)));
    EXPECT_TRUE(own->button_HandleClick(empty, pad(true)));
    EXPECT_FALSE(own->button_HandleClick(own->mButton_Coin, mouse(own->mButton_Coin)));
    EXPECT_EQ(own->getInvButtonFromXY(0, 5), nullptr);
    EXPECT_EQ(own->getInvButtonFromXY(-1, 0), nullptr);
    EXPECT_EQ(own->getInvButtonFromXY(6, -1), nullptr);
}

// The rule hub shows a bank or a chest in the other-container window with its title: the bank's, the chest's own
// name, else the chest object type's name. A single-reward chest gives its item and runs its on-claim action.
TEST_F(InventoryWindow, TheRuleHubShowsABankOrAChestWithItsTitle) {
    itemsfixture::RecordingActionManager actions;
    cItemData* ore = piece("Ore");
    DBTreasure::resetAllForTest();
    for (const char* name : {"", "Old chest"}) {
        auto contents = std::make_unique<cInventory>(nullptr, false, 10);
        contents->addItem(ore, 1, false, false);
        DBTreasure::cr(DBTreasure::mTotal, nullptr, 1, std::move(contents), nullptr, name);
    }
    DBTreasure::cr(2, ore, 3, nullptr, itemsfixture::RecordingActionManager::act(4242), "");
    DBTreasure::resetToEmpty_ForNewGame();
    DBTreasure::reset_FinallyCopyAllDefaultInvToCurrent();
    cMapObjectData chestType;
    chestType.mName = "Chest";
    cMapObjectPlaceholder placeholder;
    cMapObject chestObject;
    chestObject.mLinkedPlaceholder = &placeholder;
    chestObject.mMapObjectData = &chestType;
    if (!world.data()->mInventoryBank)
        world.data()->mInventoryBank = std::make_unique<cInventory>(&world.hero, true, 30);
    struct Case {
        const char* name;
        std::function<void()> request;
        const cInventory* shows;
        std::string title;
    };
    const auto claim = [&](int index) {
        placeholder.flag_Create(index, 0);
        EXPECT_FALSE(cGameChanger::treasure_RequestClaimFromMapObject(&world.hero, &chestObject));
    };
    const Case cases[] = {
        {"bank", [&] { cGameChanger::bank_Request(&world.hero); }, world.data()->mInventoryBank.get(),
         cLanguage::GUI_BANK_TITLE},
        {"unnamed chest", [&] { claim(0); }, DBTreasure::getSafe(0)->mReward_Inventory_CurrentGame.get(), "Chest"},
        {"named chest", [&] { claim(1); }, DBTreasure::getSafe(1)->mReward_Inventory_CurrentGame.get(), "Old chest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.request();
        ASSERT_TRUE(other->mIsActive);
        EXPECT_EQ(other->mCurrentSyncedInventory, c.shows);
        EXPECT_EQ(other->mText_Title->text(), c.title);
        other->requestClose();
    }
    placeholder.flag_Create(2, 0);
    EXPECT_TRUE(cGameChanger::treasure_RequestClaimFromMapObject(&world.hero, &chestObject));
    EXPECT_EQ(world.hero.mInventory->getQuantity(ore), 3);
    EXPECT_EQ(actions.mSeen, std::vector<int>{4242});
    EXPECT_FALSE(other->mIsActive);
    DBTreasure::resetAllForTest();
}

} // namespace
