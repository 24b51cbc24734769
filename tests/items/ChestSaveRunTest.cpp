// The game itself, run twice in this process over one data folder: in the first session the player empties the
// red key's chest of the House of Ry through its window (opened with the interact key), takes one entry from
// the green key's chest and only looks into the blue key's, then quick-saves; the second session continues the
// slot and finds each chest as it was left.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "app/cCore.h"
#include "content/DBItemBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/trade/DBTreasure.h"
#include "items/trade/cTreasureData.h"
#include "menus/cWindow_Inventory_Other.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "support/GameRun.h"
#include "support/LogCapture.h"
#include "support/ResetAll.h"
#include "tools/respack/StandInMap0_Locks.h"
#include "ui/cClickInfo.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"

namespace {
using namespace respack;

constexpr int SHIFT = testsupport::NEW_GAME_SHIFT;
constexpr int EMPTIED = LOCKS_RYCHEST_RED, TAKEN_FROM = LOCKS_RYCHEST_GREEN, LOOKED_INTO = LOCKS_RYCHEST_BLUE;

cMapObjectPlaceholder* placedAt(float x, float y) {
    for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; i++) {
        cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
        if (p && p->mMapPosition.mX == x && p->mMapPosition.mY == y) return p;
    }
    return nullptr;
}

// The used entries of a chest's current contents that hold something.
int activeEntries(int chestIn) {
    const cTreasureData* t = DBTreasure::getSafe(chestIn);
    const cInventory* inv = t ? t->mReward_Inventory_CurrentGame.get() : nullptr;
    if (!inv) return -1;
    int n = 0;
    for (int i = 0; i < inv->mTotalInArray; i++)
        n += inv->mItem[static_cast<size_t>(i)]->mPooled_IsActive;
    return n;
}

// Moves one item of the open chest window into the player's bag, as a right click on its slot does.
bool takeOne(cPlayer* p, cWindow_Inventory_Other* w) {
    for (cGUIButton_InvSlot* slot : w->mButton_InventorySlot)
        if (slot && slot->mLinkedItem && slot->mLinkedItem->mPooled_IsActive) {
            cClickInfo click(p);
            click.setAsMouse_RightClick({0, 0});
            w->button_HandleClick(slot, &click);
            return true;
        }
    return false;
}

struct Left {
    int emptied = -1, takenFrom = -1, lookedInto = -1;
    bool takenFromChanged = false, lookedIntoChanged = true;
};

Left leftAsFound() {
    Left l;
    l.emptied = activeEntries(EMPTIED);
    l.takenFrom = activeEntries(TAKEN_FROM);
    l.lookedInto = activeEntries(LOOKED_INTO);
    if (const cTreasureData* t = DBTreasure::getSafe(TAKEN_FROM); t && t->mReward_Inventory_CurrentGame)
        l.takenFromChanged = t->mReward_Inventory_CurrentGame->mHasBeenModified_TreasureOnly;
    if (const cTreasureData* t = DBTreasure::getSafe(LOOKED_INTO); t && t->mReward_Inventory_CurrentGame)
        l.lookedIntoChanged = t->mReward_Inventory_CurrentGame->mHasBeenModified_TreasureOnly;
    return l;
}

std::string keyLines(int frameIn, const char* keyIn, int holdIn) {
    return std::to_string(frameIn) + " key down " + keyIn + "\n" + std::to_string(frameIn + holdIn) + " key up " +
           keyIn + "\n";
}

} // namespace

TEST(ChestSaveRun, AnEmptiedAChangedAndAnOpenedChestComeBackAsTheyWereLeft) {
    TempFolder dir;
    const std::string data = dir / "data";
    constexpr int SAVE_FRAME = 760;
    // North of the red key's chest, facing it: E opens it.
    const std::string inputs = keyLines(400, "E", 4) + keyLines(SAVE_FRAME, "F5", 4);
    int defaults = -1, greenDefaults = -1, blueDefaults = -1;
    bool openedByKey = false, emptiedInWindow = false, shot = false, saved = false, claimed = false;
    Left atSave;
    {
        testsupport::LogCapture log;
        const testsupport::GameRun first{data,
                                         testsupport::newGame_ThenInGame(inputs),
                                         SAVE_FRAME + 60 + SHIFT,
                                         "",
                                         -1,
                                         LOCKS_RYCHEST_X,
                                         LOCKS_RYCHEST_Y - 0.9f};
        int64_t emptiedAt = -1;
        int stage = 0;
        cMapObject farChest;
        const int rc = testsupport::runGame(first, [&](int64_t frame) {
            const int64_t f = frame - SHIFT;
            cPlayer* p = cPlayer::getMainPlayer();
            cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
            if (!cCore::mAppState_QuickBool_IsInGame || !e || !e->mMapPosition || !p->mPlayerWindow) return;
            cWindow_Inventory_Other* w = p->mPlayerWindow->mWindow_Inventory_Other;
            if (f == 380) {
                defaults = activeEntries(EMPTIED);
                greenDefaults = activeEntries(TAKEN_FROM);
                blueDefaults = activeEntries(LOOKED_INTO);
            }
            const cTreasureData* red = DBTreasure::getSafe(EMPTIED);
            const bool redOpen =
                w && w->mIsActive && red && w->mCurrentSyncedInventory == red->mReward_Inventory_CurrentGame.get();
            if (stage == 0 && redOpen) {
                openedByKey = true;
                // One item a frame, as a player clicks, until the chest is empty.
                if (f >= 440 && !takeOne(p, w) && emptiedAt < 0) {
                    emptiedAt = f;
                    emptiedInWindow = activeEntries(EMPTIED) == 0;
                }
                if (emptiedAt >= 0 && f >= emptiedAt + 20 && !shot) {
                    pf::Renderer::saveScreenshot(testsupport::runShotPath("chest_emptied.png"));
                    shot = true;
                }
                if (shot) {
                    w->button_HandleClick(w->mButton_Close, nullptr);
                    stage = 1;
                }
                return;
            }
            // The green and blue chests, out of reach of the live map objects, through the same claim flow the
            // interact key runs, with a stand-in for their live objects.
            auto open = [&](float x, int chestIn) {
                farChest.mLinkedPlaceholder = placedAt(x, LOCKS_RYCHEST_Y);
                if (!farChest.mLinkedPlaceholder) return false;
                cGameChanger::treasure_RequestClaimFromMapObject(e, &farChest);
                const cTreasureData* t = DBTreasure::getSafe(chestIn);
                return w->mIsActive && t && w->mCurrentSyncedInventory == t->mReward_Inventory_CurrentGame.get();
            };
            if (stage == 1 && f >= 600 && open(LOCKS_RYCHEST_GREEN_X, TAKEN_FROM)) {
                takeOne(p, w);
                w->button_HandleClick(w->mButton_Close, nullptr);
                stage = 2;
            } else if (stage == 2 && f >= 640 && open(LOCKS_RYCHEST_BLUE_X, LOOKED_INTO)) {
                w->button_HandleClick(w->mButton_Close, nullptr);
                stage = 3;
            }
            if (f == SAVE_FRAME - 1) {
                atSave = leftAsFound();
                // A chest with contents is opened, never claimed: it opens again whatever was taken.
                for (int c : {EMPTIED, TAKEN_FROM, LOOKED_INTO})
                    claimed = claimed || DBTreasure::hasBeenClaimedSafe(c);
            }
            if (f == SAVE_FRAME + 50) saved = log.countHolding("Game saved!") > 0;
        });
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(stage, 3) << "not every chest was opened";
    }
    EXPECT_EQ(defaults, 3);
    EXPECT_EQ(greenDefaults, 4);
    EXPECT_EQ(blueDefaults, 4);
    EXPECT_TRUE(openedByKey) << "the interact press by the chest opened no chest window";
    EXPECT_TRUE(emptiedInWindow);
    EXPECT_TRUE(shot);
    EXPECT_EQ(atSave.emptied, 0);
    EXPECT_EQ(atSave.takenFrom, 3);
    EXPECT_EQ(atSave.lookedInto, 4);
    EXPECT_FALSE(claimed);
    ASSERT_TRUE(saved);

    // The second session continues the slot; the game start turns the saved kinds into contents.
    testsupport::resetAll();
    Left loaded;
    uint8_t kinds[3] = {0, 0, 0};
    bool entered = false;
    const testsupport::GameRun second{data, "", 200};
    const int rc = testsupport::runGame(second, [&](int64_t) {
        cPlayer* p = cPlayer::getMainPlayer();
        if (entered || !cCore::mAppState_QuickBool_IsInGame || !p || !p->mCurrentlyControllingEntity) return;
        entered = true;
        loaded = leftAsFound();
        for (int i = 0; i < 3; ++i)
            if (const cTreasureData* t = DBTreasure::getSafe(EMPTIED + i)) kinds[i] = t->mLoadedDataType;
    });
    ASSERT_EQ(rc, 0);
    ASSERT_TRUE(entered);
    EXPECT_EQ(kinds[0], DBTreasure::SAVETYPE_EMPTY);
    EXPECT_EQ(kinds[1], DBTreasure::SAVETYPE_HASFULLDATA);
    EXPECT_EQ(kinds[2], DBTreasure::SAVETYPE_UNCHANGED);
    EXPECT_EQ(loaded.emptied, 0);
    EXPECT_EQ(loaded.takenFrom, 3);
    EXPECT_TRUE(loaded.takenFromChanged) << "a loaded changed chest keeps its flag for the next save";
    EXPECT_EQ(loaded.lookedInto, 4);
    EXPECT_FALSE(loaded.lookedIntoChanged) << "a chest only looked into holds its defaults";
}
