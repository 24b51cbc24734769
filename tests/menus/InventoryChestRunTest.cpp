/*
 * Runs the game with a scripted key press and watches it through a callback that is handed the
 * frame number. The callback records what it sees in local flags and counts, and the checks follow
 * once the run has ended. The order is fixed by frame: the key at 400, a look at both windows at
 * 480, the take-all at 500 and the closing check at 540.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "app/cCore.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "menus/cWindow_Inventory_Other.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/Object.h"
#include "support/GameRun.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"

namespace {

// Added to the run length and the picture's frame and subtracted in the callback, so 480 means the
// same frame in both.
constexpr int SHIFT = testsupport::NEW_GAME_SHIFT;
// The old chest with a few potions in the fields north of the mountains.
constexpr float CHEST_X = 150.5f;
// The run gets this less 0.9, which is 217.6, to start beside the chest.
constexpr float CHEST_Y = 218.5f;

// Counts filled slots, not quantities: a stack of five is one. A null inventory counts as 0.
int countOf(const cInventory* inv) {
    int n = 0;
    for (int i = 0; inv && i < inv->mTotalInArray; i++)
        n += inv->mItem[size_t(i)]->mPooled_IsActive;
    return n;
}

} // namespace

// Beside the chest, the interact key opens it beside the player's own inventory: the chest's take-all is ready,
// the player's coins show; the take-all moves every item into the bag and closes both windows.
TEST(InventoryChestRun, TheChestOpensBesideTheInventoryAndTakeAllEmptiesIt) {
    const std::string inputs = "400 key down E\n404 key up E\n";
    bool opened = false, takeAllReady = false, coinsShown = false, ownOpen = false;
    // -1 means never measured, so a run that skips these steps fails the comparisons at the end.
    int chestItems = -1, carriedBefore = -1, carriedAfter = -1;
    bool emptied = false, closed = false;
    TempFolder dir;
    const std::string shotFile = testsupport::runShotPath("inventory_beside_chest.png");
    // A picture left by an earlier run would satisfy the exists check below.
    std::filesystem::remove(shotFile);
    // The picture of frame 480, when both windows have slid in.
    const testsupport::GameRun game{
        dir / "data",  testsupport::newGame_ThenInGame(inputs), 560 + SHIFT, shotFile, 480 + SHIFT, CHEST_X,
        CHEST_Y - 0.9f};
    std::filesystem::create_directories(game.dataDir);
    const int rc = testsupport::runGame(game, [&](int64_t frameIn) {
        const int64_t f = frameIn - SHIFT;
        cPlayer* p = cPlayer::getMainPlayer();
        cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
        cPlayerWindowCollection* set = p ? p->mPlayerWindow : nullptr;
        // Early frames may have no player, entity or window set yet.
        if (!cCore::mAppState_QuickBool_IsInGame || !e || !set) return;
        cWindow_Inventory_Other* chest = set->mWindow_Inventory_Other;
        cWindow_Inventory_Player* own = set->mWindow_Inventory_Player;
        if (!chest || !own) return;
        // Taken once, on the first frame the chest shows, well before the take-all empties it.
        if (chest->mIsActive && chest->mCurrentSyncedInventory && !opened) {
            opened = true;
            chestItems = countOf(chest->mCurrentSyncedInventory);
        }
        // Once the windows have slid in: look, then take everything.
        if (f == 480 && chest->mIsActive) {
            takeAllReady = chest->mButton_TakeAll && chest->mButton_TakeAll->isActive() &&
                           chest->mButton_TakeAll->mClickEnabled && chest->mTransform_TakeAllArrow->activeSelf();
            coinsShown = own->mButton_Coin && own->mButton_Coin->isActive() && !chest->mButton_Coin->isActive();
            ownOpen = own->mIsActive;
        }
        if (f == 500 && chest->mIsActive) {
            // Held before the click, so the count afterwards still reads the chest's inventory
            // whatever closing does to the window's pointer.
            cInventory* inv = chest->mCurrentSyncedInventory;
            carriedBefore = countOf(e->mInventory);
            cClickInfo click(p);
            click.setAsMouse_LeftClick(chest->mButton_TakeAll->screenPosition());
            chest->button_HandleClick(chest->mButton_TakeAll, &click);
            emptied = countOf(inv) == 0;
            carriedAfter = countOf(e->mInventory);
        }
        // Windows that never opened would satisfy this as well, so it has meaning only together
        // with opened and ownOpen.
        if (f == 540) closed = !chest->mIsActive && !own->mIsActive;
    });
    // Stops here on a failed run, whose flags would say nothing about the windows.
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(opened) << "the interact press beside the chest opened no chest window";
    EXPECT_GT(chestItems, 0);
    EXPECT_TRUE(ownOpen) << "the player's inventory opens beside the chest";
    EXPECT_TRUE(takeAllReady);
    EXPECT_TRUE(coinsShown) << "the player's coins show, the chest's take-all takes their place";
    EXPECT_TRUE(std::filesystem::exists(shotFile));
    EXPECT_TRUE(emptied);
    // Compares filled slots, so the bag must have gained at least one.
    EXPECT_GT(carriedAfter, carriedBefore);
    EXPECT_TRUE(closed) << "take-all closes the chest and with it the player's windows";
}
