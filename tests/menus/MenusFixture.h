/*
 * Builds a headless GUI world for window tests and tears it down again after each one. SetUp
 * resets the static GUI state, creates the root, then builds the window set for the seat and keeps
 * pointers to its two inventory windows. Tests fill inventories, open them in those windows and
 * feed clicks through one shared click record. Much of the state is static and outlives the
 * fixture, so a subclass that overrides SetUp or TearDown has to call the base versions too.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "items/ItemsFixture.h"
#include "items/cInventory.h"
#include "menus/cWindow_Equipment.h"
#include "menus/cWindow_Inventory_Other.h"
#include "menus/cWindow_Inventory_Player.h"
#include "menus/cWindow_PlayerMenu.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "support/LogCapture.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/messages/cWindow_Message.h"

namespace menusfixture {

// Where the joypad goes from a button: 'U', 'D', 'L' or 'R'; none without a link.
inline cGUIButton* joypadStep(const cGUIButton* from, char dir) {
    const cJoypadExtension_Button* j = from ? from->mExtension_Joypad : nullptr;
    if (!j) return nullptr;
    if (dir == 'U') return j->getButton(j->mTravelToWindowU, j->mButtonU);
    if (dir == 'D') return j->getButton(j->mTravelToWindowD, j->mButtonD);
    if (dir == 'L') return j->getButton(j->mTravelToWindowL, j->mButtonL);
    // Any letter other than U, D or L ends up here, not only 'R'.
    return j->getButton(j->mTravelToWindowR, j->mButtonR);
}

using itemsfixture::ItemWorld;

// One seat with its carried items and the game's own window set in a GUI root on a 1280 x 720 screen, a
// chest and a bank, and the coin row as the currency.
class MenusFixture : public ::testing::Test {
protected:
    // Declared first, so it is built before the other members and destroyed after them.
    testsupport::LogCapture log;
    ItemWorld world;
    cItemData* coin = nullptr;
    // As members, the inventories outlive TearDown, so they still exist while the windows showing
    // them are destroyed.
    cInventory chest{nullptr, false, 80};
    cInventory bank{nullptr, true, 80};
    cPlayerWindowCollection* set = nullptr;
    cWindow_Inventory_Player* own = nullptr;
    cWindow_Inventory_Other* other = nullptr;
    std::unique_ptr<cClickInfo> clickRecord;

    void SetUp() override {
        pf::App::initHeadlessForTest();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        cUtil::mScreenRect = cRect(0, 0, 1280, 720);
        // The safe area equals the full screen, so no margin shifts the positions tests measure.
        cUtil::mScreenRect_SafeArea = {0, 0, 1280, 720};
        cGameSettings::GUI_SUBSCALE_ORIGINAL = 1.0f;
        cGUITemplates::createGUIRoot();
        cGUIManager::recalcGUIScale();
        cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
        pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1);
        coin = ItemWorld::kind(cItemData::BASETYPE_PICKUP_NOTREALITEM, "Gold");
        coin->mDoesStack = true;
        DBItem::mCurrencyItemData = coin;
        cWindow_Message::createInScene();
        world.seat->mIsActive_ = true;
        // The seat is made active and the main player before the window set is built and looked up
        // for it.
        cPlayer::mMainPlayer = world.seat;
        cPlayerWindowCollection::buildSet(cGUITemplates::windowParent(), false);
        set = cPlayerWindowCollection::staticContainer_GetForPlayer(world.seat);
        world.seat->mPlayerWindow = set;
        own = set->mWindow_Inventory_Player;
        other = set->mWindow_Inventory_Other;
        clickRecord = std::make_unique<cClickInfo>(world.seat);
    }
    void TearDown() override {
        // The links from set and seat are cut before destroyAllNow, so neither is left pointing at
        // a destroyed window.
        if (set) set->mWindow_SmartBoxMain = nullptr;
        world.seat->mPlayerWindow = nullptr;
        // SetUp never sets this flag; clearing it here keeps a test that turned it on from
        // affecting the next.
        cGameSettings::MODE_SPEEDRUN = false;
        DBItem::mCurrencyItemData = nullptr;
        cWindow_Message::resetAll();
        pf::Object::destroyAllNow();
        cPlayerWindowCollection::staticContainer_Reset();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        cPlayer::mMainPlayer = nullptr;
        pf::App::shutdownForTest();
    }

    // A row that never stacks, so every add takes a slot of its own.
    static cItemData* piece(const std::string& nameIn) {
        return ItemWorld::equipment(nameIn, DBEquipSlotBH::ID_RING_0);
    }
    static void fill(cInventory& invIn, int countIn) {
        cItemData* d = piece("Pebble");
        // The same row is added one piece at a time: a count of 3 makes three separate entries,
        // and zero or less adds nothing.
        for (int i = 0; i < countIn; i++)
            invIn.addItem(d, 1, true, false);
    }
    // The seat's main detail panel (with its comparison panel), made and handed to the seat's window set.
    cWindow_SmartBoxModular_Main* seatsDetailPanel() {
        cWindow_SmartBoxModular_Main* panel = cSmartBoxContainer::createInScene(false)->mWindow_SBMain;
        panel->mLinkedPlayer = world.seat;
        set->mWindow_SmartBoxMain = panel;
        return panel;
    }
    void openOwn() { own->syncToInventory(world.hero.mInventory, true, cWindow_Inventory::DONTSETTITLE, nullptr); }
    // Chest and bank share one window, so opening either points that window at its own inventory.
    void openChest() { other->syncToInventory(&chest, true, "Chest", nullptr); }
    void openBank() { other->syncToInventory(&bank, true, "Bank", nullptr); }

    // Clicks at the button's current screen position, or at a default position for null. This and
    // pad() refill the same record, so use the result before making another click.
    cClickInfo* mouse(cGUIButton* b) { return clickRecord->setAsMouse_LeftClick(b ? b->screenPosition() : pf::Vec2{}); }
    // Carries no button or position, only key flags: pad(false, true) presses triangle alone.
    cClickInfo* pad(bool submit, bool triangle = false, bool l1 = false, bool r1 = false) {
        return clickRecord->setAsJoypad__(nullptr, {}, submit, false, triangle, false, l1, r1);
    }
    static int page(cWindow_Inventory* w) { return w->mPageSystem.getCurrentPage(); }
};

} // namespace menusfixture
