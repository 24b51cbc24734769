// The drop window of the seat's real window set: its target is for the pad's cursor alone.
#include <gtest/gtest.h>

#include <memory>

#include "input/cInputManager.h"
#include "items/trade/cWindow_Shop.h"
#include "menus/MenusFixture.h"
#include "menus/cWindow_Drop.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIManager.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cJoypadWrapper.h"

namespace {

using menusfixture::MenusFixture;
using DropWindow = MenusFixture;

// With the window shown, a pointer over the arrow finds no window and a click there is nobody's, while the pad's
// cursor, coming from the inventory beside it, lands on the arrow.
TEST_F(DropWindow, PointersNeverFindTheTargetButThePadLandsOnIt) {
    cWindow_Drop* drop = set->mWindow_Drop;
    ASSERT_NE(drop, nullptr);
    drop->setActive(true, false);
    ASSERT_TRUE(drop->mIsActive);
    ASSERT_NE(drop->mButtonDrop, nullptr);
    const pf::Vec2 at = drop->mButtonDrop->screenPosition();
    cWindow* over = nullptr;
    cGUIButton* button = nullptr;
    EXPECT_FALSE(cGUIManager::hovering_GetIsOverWindow(world.seat, nullptr, at, over, button, {}, 1.09f));
    EXPECT_EQ(over, nullptr);
    EXPECT_EQ(button, nullptr);
    EXPECT_FALSE(cGUIManager::clicks_RouteMouseOrTouch(clickRecord->setAsMouse_LeftClick(at)));
    EXPECT_EQ(drop->joypad_GetDefaultButtonFromJoypadComeIntoScope(true, false), drop->mButtonDrop);
    ASSERT_NE(drop->mButtonDrop->mExtension_Joypad, nullptr) << "the pad's cursor can rest on it";
    openOwn();
    EXPECT_EQ(menusfixture::joypadStep(drop->mButtonDrop, 'R'),
              set->mWindow_Inventory_Player->joypad_GetDefaultButtonFromJoypadComeIntoScope(true, false))
        << "right from the target reaches the inventory";
}

} // namespace

namespace {
// Only a pad drag from the inventory with no other container open shows the window, and the hub's right side
// reaches it first while it is shown; a mouse drag never shows it, and a reset hides it.
TEST_F(DropWindow, OnlyAPadDragWithNoOtherContainerOpenShowsIt) {
    auto fresh = std::make_unique<cDragAndDropManager>(world.seat);
    struct Restore {
        cPlayer* seat;
        cDragAndDropManager* kept;
        ~Restore() { seat->mDragAndDropManager = kept; }
    } restore{world.seat, world.seat->mDragAndDropManager};
    world.seat->mDragAndDropManager = fresh.get();
    cDragAndDropManager& drag = *fresh;
    cItem* a = world.give(piece("Ring"), 1);
    openOwn();
    cGUIButton_InvSlot* from = nullptr;
    for (cGUIButton_InvSlot* b : own->mButton_InventorySlot)
        if (b->mLinkedItem == a) from = b;
    ASSERT_NE(from, nullptr);
    cWindow_Drop* drop = set->mWindow_Drop;
    cJoypadWrapper* padW = world.seat->mInputManager_Mem->mJoypadWrapper.get();
    // Mouse: never.
    drag.setDrag_FromInventory(mouse(from), world.hero.mInventory, a, from);
    ASSERT_TRUE(drag.mIsActive);
    EXPECT_FALSE(drop->mIsActive);
    drag.reset();
    // Pad, nothing else open: shown; a reset hides it.
    clickRecord->setAsJoypad__(padW, {}, false, true, false, false, false, false);
    drag.setDrag_FromInventory(clickRecord.get(), world.hero.mInventory, a, from);
    ASSERT_TRUE(drag.mIsActive);
    EXPECT_TRUE(drop->mIsActive);
    // The hub's right side reaches it first while it is shown.
    set->requestWindow_PlayerMenu();
    cGUIButton* row0 = set->mWindow_PlayerMenu->mPlayerMenuButtons[0].mButton;
    EXPECT_EQ(menusfixture::joypadStep(row0, 'R'), drop->mButtonDrop);
    // Left from the target leads back into the hub.
    const cGUIButton* left = menusfixture::joypadStep(drop->mButtonDrop, 'L');
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->mParentWindow, set->mWindow_PlayerMenu);
    drag.reset();
    EXPECT_FALSE(drop->mIsActive);
    EXPECT_EQ(menusfixture::joypadStep(row0, 'R'), own->getInvButtonFromXY(0, 0));
    // Pad with a shop open: not shown.
    ASSERT_NE(set->mWindow_Shop, nullptr);
    set->mWindow_Shop->mIsActive = true;
    clickRecord->setAsJoypad__(padW, {}, false, true, false, false, false, false);
    drag.setDrag_FromInventory(clickRecord.get(), world.hero.mInventory, a, from);
    ASSERT_TRUE(drag.mIsActive);
    EXPECT_FALSE(drop->mIsActive);
    set->mWindow_Shop->mIsActive = false;
    drag.reset();
    EXPECT_FALSE(drop->button_HandleClick(drop->mButtonDrop, clickRecord.get()));
    EXPECT_EQ(drop->mWindowType, cWindow::WINDOWTYPE_NONCRITICAL);
}
} // namespace
