// The game itself, run in this process from the splash: a player takes the House of Ry's red key from its chest,
// walks to the red door, opens it with the key (taken once) and walks on through the second red door, already
// open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "../platform/TempFolder.h"
#include "app/cCore.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSwitchBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "menus/cWindow_Inventory_Other.h"
#include "platform/Renderer.h"
#include "platform/SpriteRenderer.h"
#include "story/DBSwitch.h"
#include "story/cDialogueManager.h"
#include "story/cLock.h"
#include "story/cQuestData.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "tools/respack/StandInMap0_Locks.h"
#include "ui/cClickInfo.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPosition.h"

namespace {

cMapObjectPlaceholder* placedAt(float x, float y) {
    for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; i++) {
        cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
        if (p && p->mMapPosition.mX == x && p->mMapPosition.mY == y) return p;
    }
    return nullptr;
}

using testsupport::runNewGameAt;

std::string keyLines(int frameIn, const char* keyIn, int holdIn) {
    return std::to_string(frameIn) + " key down " + keyIn + "\n" + std::to_string(frameIn + holdIn) + " key up " +
           keyIn + "\n";
}

} // namespace

TEST(LocksYardRun, TheRedKeyFromItsChestOpensTheRedDoorOnceAndTheSecondRedDoorLetsThePlayerThrough) {
    using namespace respack;
    // Between the chest (south) and the red door (north, in line with it): E opens the chest, the key is taken
    // from its window, the window closes, Up walks to the door, E opens it, Up walks on through both doors.
    const std::string inputs =
        keyLines(400, "E", 4) + keyLines(480, "Up", 280) + keyLines(780, "E", 4) + keyLines(820, "Up", 480);
    bool chestOpened = false, keyTaken = false, windowClosed = false, lockedWhenReached = false;
    bool drawnOpen = false;
    bool openedWithKeyGone = false, innerSharesTheOpenLock = false, innerOpened = false;
    int64_t keysAtEnd = -1;
    float northmost = 1e9f;
    bool shot = false;
    const int rc =
        runNewGameAt(LOCKS_RYCHEST_X, LOCKS_RYCHEST_Y - 0.9f, 1360, inputs, [&](int64_t f, cPlayer* p, cEntity* e) {
            cMapObjectPlaceholder* door = placedAt(LOCKS_RYDOOR_X, LOCKS_RYDOOR_Y);
            cMapObjectPlaceholder* inner = placedAt(LOCKS_RYDOOR2_X, LOCKS_RYDOOR2_Y);
            if (!door || !inner || !door->mLock) return;
            cWindow_Inventory_Other* w = p->mPlayerWindow ? p->mPlayerWindow->mWindow_Inventory_Other : nullptr;
            const int64_t keys = e->mInventory->getQuantity(DBItemBH::rQuestItem_HouseOfRyKey_Red);
            if (w && w->mIsActive && w->mCurrentSyncedInventory) {
                chestOpened = true;
                // The key's slot, used as a player uses a slot of another inventory: it moves to the bag.
                if (f >= 440 && !keyTaken)
                    for (cGUIButton_InvSlot* slot : w->mButton_InventorySlot)
                        if (slot && slot->mLinkedItem &&
                            slot->mLinkedItem->mItemData == DBItemBH::rQuestItem_HouseOfRyKey_Red) {
                            cClickInfo click(p);
                            click.setAsMouse_RightClick({0, 0});
                            w->button_HandleClick(slot, &click);
                            keyTaken =
                                keys == 0 && e->mInventory->getQuantity(DBItemBH::rQuestItem_HouseOfRyKey_Red) == 1;
                            break;
                        }
                if (f >= 460 && keyTaken) {
                    w->button_HandleClick(w->mButton_Close, nullptr);
                    windowClosed = !w->mIsActive;
                }
            }
            if (f == 775) lockedWhenReached = door->mLock->mIsLocked && keys == 1;
            if (!door->mLock->mIsLocked && door->mCurrentState == cMapObjectPlaceholder::STATE_AUTODOOR_OPEN) {
                openedWithKeyGone = openedWithKeyGone || keys == 0;
                const cMapObject* live = door->mLinkedMapObject;
                drawnOpen = drawnOpen || (live && live->mSpriteRenderer &&
                                          live->mSpriteRenderer->color().a == cMapObject::OPEN_SPRITE_ALPHA);
                innerSharesTheOpenLock = inner->mLock == door->mLock;
                if (!shot && f >= 810) {
                    pf::Renderer::saveScreenshot(testsupport::runShotPath("locks_red_door_opened.png"));
                    shot = true;
                }
            }
            innerOpened = innerOpened || inner->mCurrentState == cMapObjectPlaceholder::STATE_AUTODOOR_OPEN;
            northmost = std::min(northmost, e->mMapPosition->mY);
            keysAtEnd = keys;
        });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(chestOpened) << "the interact press by the chest opened no chest window";
    EXPECT_TRUE(keyTaken);
    EXPECT_TRUE(windowClosed);
    EXPECT_TRUE(lockedWhenReached) << "the red door was open before the key was used, or the key was gone";
    EXPECT_TRUE(openedWithKeyGone);
    EXPECT_TRUE(drawnOpen) << "the open door still looks shut";
    EXPECT_TRUE(innerSharesTheOpenLock);
    EXPECT_TRUE(innerOpened) << "the second red door did not open for the player";
    // Through the inner wall at y 216: the second door let the player in without a key.
    EXPECT_LT(northmost, LOCKS_RYDOOR2_Y - 0.5f);
    EXPECT_EQ(keysAtEnd, 0);
    EXPECT_TRUE(shot);
}
