// The real game, headless, with a pad: the seat opens its menus, holds the drag button on the inventory's first
// item, and the drop window appears beside the inventory; the cursor steps left onto its arrow, and letting go
// there puts the item on the ground. A screenshot of the drop window is left for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "menus/cWindow_Drop.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadWrapper.h"

namespace {

int64_t raw(int inGameFrame) {
    return inGameFrame + testsupport::MENU_ROAD_SHIFT;
}

std::string pad(int frame, const char* what, const char* button) {
    return std::to_string(frame) + " pad 0 button " + what + " " + button + "\n";
}

std::string padPress(int frame, const char* button) {
    return pad(frame, "down", button) + pad(frame + 2, "up", button);
}

TEST(DropWindowRun, AnItemDraggedWithThePadOntoTheDropWindowGoesOnTheGround) {
    // In-game frames: the pad joins in the main player's column, the menus open with the inventory's cursor on its
    // first slot; the drag button (west) is held over it, the cursor steps left, and the button is let go.
    constexpr int OPEN = 300, HOLD = 330, LEFT = 345, SHOT = 365, LET_GO = 375, END = 420;
    const std::string script = testsupport::menuRoad_ThenInGame(
        "200 pad 0 connect PadA\n" + padPress(210, "start") + padPress(220, "dpleft") + padPress(235, "start") +
        padPress(OPEN, "b") + pad(HOLD, "down", "x") + padPress(LEFT, "dpleft") + pad(LET_GO, "up", "x"));
    TempFolder data;
    const std::string shot = testsupport::runShotPath("drop_window.png");
    std::filesystem::remove(shot);
    bool hiddenBefore = false, shownWhileDragging = false, cursorOnArrow = false, hiddenAfter = false;
    bool dragging = false;
    cItemData* dragged = nullptr;
    int64_t heldBefore = -1, heldAfter = -1, stack = -1;
    const testsupport::GameRun game{data.path, script, static_cast<int>(raw(END) + 2),  "", -1, 200.5f,
                                    174.5f,    false,  testsupport::GameStart::MenuRoad};
    testsupport::runGame(game, [&](int64_t frame) {
        cPlayer* seat = cPlayer::getMainPlayer();
        cEntity* hero = seat ? seat->mCurrentlyControllingEntity : nullptr;
        cPlayerWindowCollection* set = seat ? seat->mPlayerWindow : nullptr;
        if (!hero || !hero->mInventory || !set || !set->mWindow_Drop || !seat->mDragAndDropManager) return;
        cWindow_Drop* drop = set->mWindow_Drop;
        cDragAndDropManager& drag = *seat->mDragAndDropManager;
        if (frame == raw(HOLD - 2)) hiddenBefore = !drop->mIsActive;
        if (frame == raw(SHOT)) {
            dragging = drag.mIsActive && drag.mCurrentState == cDragAndDropManager::STATE_DRAGGINGFROM_INVENTORY;
            dragged = drag.mSource_Item ? drag.mSource_Item->mItemData : nullptr;
            if (dragged) heldBefore = hero->mInventory->getQuantity(dragged);
            if (drag.mSource_Item) stack = drag.mSource_Item->mQuantity;
            shownWhileDragging = drop->mIsActive && drop->object()->activeInHierarchy();
            const cJoypadWrapper* p = seat->mInputManager_Mem ? seat->mInputManager_Mem->mJoypadWrapper.get() : nullptr;
            cursorOnArrow = p && p->mGUINav_CurrentWindow == drop && p->mGUINav_CurrentButton == drop->mButtonDrop;
            pf::Renderer::saveScreenshot(shot);
        }
        if (frame == raw(END)) {
            hiddenAfter = !drop->mIsActive;
            if (dragged) heldAfter = hero->mInventory->getQuantity(dragged);
        }
    });
    EXPECT_TRUE(hiddenBefore) << "no drop window before a drag";
    ASSERT_TRUE(dragging) << "the held drag button picked up the slot's item";
    ASSERT_NE(dragged, nullptr);
    EXPECT_TRUE(shownWhileDragging);
    EXPECT_TRUE(cursorOnArrow) << "left from the inventory reaches the drop window's arrow";
    EXPECT_TRUE(hiddenAfter) << "the drop window leaves with the drag";
    EXPECT_GT(stack, 0);
    EXPECT_EQ(heldAfter, heldBefore - stack) << "the whole stack went on the ground";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
