// The console gives a fish in the running game, and the inventory opened with the player-menu key shows it in a
// slot; a late frame is left for a person to look at.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "content/DBItemBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "menus/cWindow_Inventory.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/Image.h"
#include "support/GameRun.h"
#include "ui/input/cGUIButton_InvSlot.h"

namespace {

TEST(FishGivenRun, TheConsolesFishShowsInTheInventory) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("lorwyck_fish_run_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    const int shift = testsupport::NEW_GAME_SHIFT;
    const std::string shot = testsupport::runShotPath("fish_in_inventory.png");
    // Escape, the options window's command button, the typed line and Return; OK closes the answer; c opens
    // the inventory.
    const std::string script = testsupport::newGame_ThenInGame(
        "420 key down Escape\n422 key up Escape\n440 mouse move 446 245\n442 mouse down left\n444 mouse up left\n"
        "460 text itemg fish dirty\n470 key down Return\n472 key up Return\n500 mouse move 640 445\n"
        "502 mouse down left\n504 mouse up left\n550 key down c\n552 key up c\n");
    testsupport::GameRun game{data.string(), script, 640 + shift, shot, 620 + shift, 200.5f, 174.5f};
    int64_t carried = 0;
    bool shown = false;
    testsupport::runGame(game, [&](int64_t frame) {
        if (frame != 610 + shift) return;
        cPlayer* p = cPlayer::mMainPlayer;
        cEntity* hero = p ? p->mCurrentlyControllingEntity : nullptr;
        if (!hero || !hero->mInventory) return;
        carried = hero->mInventory->getQuantity(DBItemBH::rFish_Dirty);
        cWindow_Inventory_Player* w = cWindow_Inventory_Player::mSpecificClassInstance;
        if (!w || !w->mIsActive) return;
        shown = std::any_of(w->mButton_InventorySlot.begin(), w->mButton_InventorySlot.end(),
                            [](const cGUIButton_InvSlot* s) {
                                return s && s->mLinkedItem && s->mLinkedItem->mItemData == DBItemBH::rFish_Dirty &&
                                       s->mImage_Item && s->mImage_Item->sprite();
                            });
    });
    EXPECT_EQ(carried, 1);
    EXPECT_TRUE(shown) << "a slot of the open inventory holds the fish";
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::filesystem::remove_all(data);
}

} // namespace
