// A roguelike game played through the real game, headless: floor 1's chests stand by room entrances with their
// run records, opening one through the chest claim path fills it from its seed and shows it in the chest window,
// opening it again shows the same contents, and the hub portal's floor chooser sends the party to floor 5.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/trade/cTreasureData.h"
#include "menus/cWindow_Inventory_Other.h"
#include "platform/Renderer.h"
#include "rogue/cRogueManager.h"
#include "rogue/cWindow_RogueFloorChooser.h"
#include "rules/cGameChanger.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "support/GameRun.h"
#include "ui/cPlayerWindowCollection.h"
#include "world/DBMapObject.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"

namespace {
using namespace testsupport;
using R = cRogueManager;

// Runs as runGame's last callback and ignores the frame number it gets. It does nothing while the
// save-slot window or its creation module is absent, and since it only sets a flag it may run any
// number of times.
void chooseRoguelike(int64_t) {
    auto* w = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
    if (w && w->mPlayerCreationModule) w->mPlayerCreationModule->mModeButton_RogueLike.mModeEnabled = true;
}

// Scans the placed objects in array order and returns the first chest that carries a flag, or null
// when there is none. The flag is required because the caller reads the chest's number from it.
cMapObjectPlaceholder* firstChest() {
    for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; ++i) {
        cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
        if (p->mMapObjectData && p->mMapObjectData->mBaseType == DBMapObject::BASETYPE_CHEST && p->hasFlag()) return p;
    }
    return nullptr;
}

// Turns an inventory into (item type, quantity) pairs in slot order, so two inventories compare
// equal when they hold the same things, even though their cItem objects differ. Empty and inactive
// slots are skipped, and a null inventory gives an empty list.
std::vector<std::pair<const cItemData*, int64_t>> itemsOf(const cInventory* inv) {
    std::vector<std::pair<const cItemData*, int64_t>> out;
    if (!inv) return out;
    for (int i = 0; i < inv->mTotalInArray; ++i) {
        const cItem* it = inv->mItem[static_cast<size_t>(i)].get();
        if (it && it->mPooled_IsActive) out.emplace_back(it->mItemData, it->mQuantity);
    }
    return out;
}

// Frames between the stages of the script. The stages start 1, 2, 3 and 5 steps after the first
// callback frame, so each action has time to take effect before the next stage looks at its
// result.
constexpr int64_t STEP = 90;

TEST(RogueRun, AChestOpensFromItsSeedAndTheHubPortalsChooserLeadsToFloorFive) {
    GameRun run;
    // The process id keeps test processes that run side by side out of each other's save folder.
    // The removal that follows clears what an earlier process with the same id may have left.
    run.dataDir =
        std::filesystem::temp_directory_path().string() + "/lorwyck-rogue-chest" + "-" + std::to_string(::getpid());
    std::filesystem::remove_all(run.dataDir);
    run.keepNewGameStart = true;
    // Seven steps are 630 frames past the first game frame, while the last check falls at 5 * 90 =
    // 450, so the run does not end before it.
    run.frames = static_cast<int>(NEW_GAME_FIRST_GAME_FRAME + STEP * 7);
    int64_t first = -1;
    // The claim path takes a live map object, so this one carries nothing but the link to the
    // placed chest. It is used in two different frames and must therefore live outside the
    // callback.
    cMapObject standIn;
    const cTreasureData* opened = nullptr;
    std::vector<std::pair<const cItemData*, int64_t>> contents, again, regenerated;
    int chests = -1, chestIndex = -1;
    bool placedKnowsItsContents = false;
    bool shownInWindow = false, chooserOpened = false, chooserOnDeepest = false, onFloor5 = false;
    bool chestShot = false, chooserShot = false;
    runGame(
        run,
        [&](int64_t f) {
            // The first frame that reaches the callback becomes t = 0, and every stage is timed
            // from it.
            if (first < 0) first = f;
            const int64_t t = f - first;
            cPlayer* p = cPlayer::getMainPlayer();
            cEntity* hero = p ? p->mCurrentlyControllingEntity : nullptr;
            // The stages test t for equality, so a stage whose frame is skipped here does not run
            // later. Its result keeps the starting value and the checks after the run fail.
            if (!hero || !p->mPlayerWindow) return;
            cWindow_Inventory_Other* w = p->mPlayerWindow->mWindow_Inventory_Other;
            if (t == STEP && R::mCurrentFloor == 1) {
                chests = R::mTreasure_OnFloor;
                cMapObjectPlaceholder* c = firstChest();
                if (!c) return;
                // The flag's number picks the run record. Five numbers belong to a floor, so floor
                // 1 has 5 to 9, the range checked after the run.
                chestIndex = c->mFlag->mInt1;
                standIn.mLinkedPlaceholder = c;
                cGameChanger::treasure_RequestClaimFromMapObject(hero, &standIn);
                opened = R::treasure_GetSafe(chestIndex);
                if (!opened) return;
                contents = itemsOf(opened->mReward_Inventory_CurrentGame.get());
                // Pointers are compared, so the window must show the record's own inventory and
                // not a copy with equal items.
                shownInWindow =
                    w && w->mIsActive && w->mCurrentSyncedInventory == opened->mReward_Inventory_CurrentGame.get();
                // The placed chest answers with the run's record, as closing its window asks.
                placedKnowsItsContents =
                    c->getIsChest_AndInventoryFromTreasure_Slow() == opened->mReward_Inventory_CurrentGame.get();
            }
            // The window is closed after the picture, so that the second claim 20 frames later
            // starts from a closed chest.
            if (t == STEP + 20 && opened && !chestShot) {
                pf::Renderer::saveScreenshot(runShotPath("rogue_chest_open.png"));
                chestShot = true;
                if (w) w->button_HandleClick(w->mButton_Close, nullptr);
            }
            if (t == STEP + 40 && opened) {
                // Opened again: the same inventory, not a new draw.
                cGameChanger::treasure_RequestClaimFromMapObject(hero, &standIn);
                again = itemsOf(opened->mReward_Inventory_CurrentGame.get());
                if (w) w->button_HandleClick(w->mButton_Close, nullptr);
                // The same seed drawn afresh gives the same contents.
                cTreasureData copy;
                // Only the record number and the seed are carried over. Equal contents therefore
                // show that the draw depends on nothing else stored in the opened record.
                copy.mIndexInDatabase = opened->mIndexInDatabase;
                copy.mRogueSeedGen = opened->mRogueSeedGen;
                R::treasure_GenerateNow_FROMGAMEPLAY(&copy, hero);
                regenerated = itemsOf(copy.mReward_Inventory_CurrentGame.get());
            }
            // The travel gets one step: the next stage runs only if the party stands on the hub by
            // then.
            if (t == 2 * STEP) R::portal_Process(7, p, true, *hero->mMapPosition, false);
            if (t == 3 * STEP && R::isOnHubWorld() && !R::isOnBossMap()) {
                // With 12 as the deepest floor the chooser offers the multiples of five up to it,
                // 5 and 10. Button 0 is then floor 5 and button 1 floor 10, which is why the
                // cursor is expected at index 1.
                R::mHighestFloorFound = 12;
                R::portal_Process(5, p, true, *hero->mMapPosition, false);
                cWindow_RogueFloorChooser* c = cWindow_RogueFloorChooser::mSpecificClassInstance;
                chooserOpened = c && c->mIsActive && c->mLinkedPlayer == p;
                chooserOnDeepest = c && c->mHighestButtonIndexFound == 1;
            }
            if (t == 3 * STEP + 30 && chooserOpened && !chooserShot) {
                pf::Renderer::saveScreenshot(runShotPath("rogue_floor_chooser.png"));
                chooserShot = true;
                cWindow_RogueFloorChooser* c = cWindow_RogueFloorChooser::mSpecificClassInstance;
                c->button_HandleClick(c->mButton[0], nullptr);
            }
            // The choice was made at frame 300, so the load has had 150 frames. The run's floor
            // and the loaded map must both say 5.
            if (t == 5 * STEP) onFloor5 = R::mCurrentFloor == 5 && cMapManager::mCurrentMapIndex == 5;
        },
        chooseRoguelike);
    ASSERT_GE(first, 0) << "the game was reached";
    // The count starts at -1, so this also fails when the opening stage never ran.
    EXPECT_GE(chests, 1);
    EXPECT_LE(chests, 5);
    EXPECT_GE(chestIndex, 5);
    EXPECT_LT(chestIndex, 10);
    // An assert and not an expect, because the lines below read through the pointer.
    ASSERT_NE(opened, nullptr) << "floor 1's chest has its run record";
    EXPECT_TRUE(opened->mHasBeenClaimed);
    EXPECT_TRUE(shownInWindow) << "the chest's contents open in the chest window";
    EXPECT_TRUE(placedKnowsItsContents);
    EXPECT_EQ(again, contents);
    EXPECT_EQ(regenerated, contents);
    EXPECT_TRUE(chooserOpened) << "the hub portal opens the chooser for the player who used it";
    EXPECT_TRUE(chooserOnDeepest) << "deepest 12: floors 5 and 10, the cursor on 10";
    EXPECT_TRUE(onFloor5) << "choosing 5 sends the party to floor 5";
}
} // namespace
