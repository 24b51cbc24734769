// The drop window of the seat's real window set: its target is for the pad's cursor alone.
#include <gtest/gtest.h>

#include "menus/MenusFixture.h"
#include "menus/cWindow_Drop.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIManager.h"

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
