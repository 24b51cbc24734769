// The game itself, run in this process from the splash into the puzzle yard by Ashwick's south road: a House of Ry door
// opens with its colour's key, a lever opens its gate, spikes bite, an orb rewards once, and the spirits drift
// over the world map. Each case starts beside its object; pictures are written beside the test binary for a
// person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../platform/TempFolder.h"
#include "app/cCore.h"
#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "core/cGameSettings.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "platform/Files.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "story/DBSwitch.h"
#include "story/cInteractionManager.h"
#include "story/cLock.h"
#include "story/cSwitchData.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "tools/respack/StandInMap0_Locks.h"
#include "tools/respack/StandInMap0_QuestGates.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPosition.h"

namespace {

// Matches by exact float equality, so callers must pass the same coordinates the object was placed
// at; a point even slightly off finds nothing. The first match in array order wins. It returns
// null while nothing stands there, which is why the hooks look the object up anew on each frame
// and return early when it is missing.
cMapObjectPlaceholder* placedAt(float x, float y) {
    for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; i++) {
        cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
        if (p && p->mMapPosition.mX == x && p->mMapPosition.mY == y) return p;
    }
    return nullptr;
}

// Called every frame in the game with the frame number and the main player's entity.
using FrameHook = std::function<void(int64_t, cEntity*)>;

// Runs the game headless from the splash, into a new game started at (x, y) on map 0.
int runGame(float x, float y, int frames, const std::string& inputs, FrameHook hook) {
    // Declared before the game description because the run's data directory lies inside this
    // folder, so it has to last until the run returns.
    TempFolder dir;
    // Frames and inputs in a case are counted from the start of play, so the road through the
    // menus is added here: a case asking for 700 frames runs 700 + NEW_GAME_SHIFT. The hook
    // receives the unshifted count of the whole run, so a case that wants its own frame 470 must
    // compare with 470 + NEW_GAME_SHIFT.
    const testsupport::GameRun game{
        dir / "data", testsupport::newGame_ThenInGame(inputs), frames + testsupport::NEW_GAME_SHIFT, "", -1, x, y};
    std::filesystem::create_directories(game.dataDir);
    return testsupport::runGame(game, [&](int64_t frame) {
        // The hook is held back until the game is in play and the main player controls an entity
        // that has a position. Hooks can therefore use the entity without a null check, but they
        // may not run at all, so each case starts its results at values that fail its
        // expectations.
        cPlayer* pl = cPlayer::getMainPlayer();
        cEntity* e = pl ? pl->mCurrentlyControllingEntity : nullptr;
        if (cCore::mAppState_QuickBool_IsInGame && e && e->mMapPosition) hook(frame, e);
    });
}

} // namespace

TEST(LocksRun, AHouseOfRyDoorOpensWithItsKeyTakenOnceAndTheSecondDoorIsOpen) {
    using respack::LOCKS_RYDOOR2_X, respack::LOCKS_RYDOOR2_Y, respack::LOCKS_RYDOOR_X, respack::LOCKS_RYDOOR_Y;
    bool given = false, lockedBefore = false, keyGoneAfterOpening = false, secondOpen = false, doorOpen = false;
    int64_t keysAtEnd = -1;
    // The player starts 0.9 below the door, since y grows southward, and presses E twice. The
    // press at 400 should unlock the door; the one at 560 shows that using it again costs nothing.
    const int rc = runGame(LOCKS_RYDOOR_X, LOCKS_RYDOOR_Y + 0.9f, 700,
                           "400 key down E\n404 key up E\n560 key down E\n564 key up E\n", [&](int64_t f, cEntity* e) {
                               cMapObjectPlaceholder* door = placedAt(LOCKS_RYDOOR_X, LOCKS_RYDOOR_Y);
                               cMapObjectPlaceholder* inner = placedAt(LOCKS_RYDOOR2_X, LOCKS_RYDOOR2_Y);
                               if (!door || !inner || !door->mLock) return;
                               if (!given) {
                                   // Both doors must hold the very same lock object, not two equal
                                   // ones. That sharing is what lets one key open the second door
                                   // too.
                                   lockedBefore = door->mLock->mIsLocked && inner->mLock == door->mLock;
                                   // Two keys, not one, so that a wrongly taken second key would
                                   // show: one opening leaves 1, while a key taken at each press
                                   // would leave 0.
                                   e->mInventory->addItem(DBItemBH::rQuestItem_HouseOfRyKey_Red, 2, false, true);
                                   given = true;
                               }
                               const int64_t keys = e->mInventory->getQuantity(DBItemBH::rQuestItem_HouseOfRyKey_Red);
                               // Written again on each frame the door is unlocked, so the values
                               // that count are those of the last frame, well after the second
                               // press.
                               if (!door->mLock->mIsLocked) {
                                   keyGoneAfterOpening = keys == 1;
                                   secondOpen = !inner->mLock->mIsLocked;
                               }
                               doorOpen = door->mCurrentState == cMapObjectPlaceholder::STATE_AUTODOOR_OPEN;
                               keysAtEnd = keys;
                               // Falls between the two presses, when the first has had 70 frames
                               // to take effect.
                               if (f == 470 + testsupport::NEW_GAME_SHIFT)
                                   pf::Renderer::saveScreenshot(testsupport::runShotPath("locks_house_of_ry_door.png"));
                           });
    ASSERT_EQ(rc, 0);
    ASSERT_TRUE(given);
    EXPECT_TRUE(lockedBefore);
    EXPECT_TRUE(keyGoneAfterOpening);
    EXPECT_TRUE(secondOpen);
    // The second press finds the door open: no second key goes.
    EXPECT_EQ(keysAtEnd, 1);
    (void)doorOpen;
}

TEST(LocksRun, ALeverOpensItsGate) {
    bool on = false;
    int gateStateBefore = -1, gateStateAfter = -1, alphaBefore = -1, alphaAfter = -1;
    // A single press at 400, then 160 more frames for the gate to change its state and its drawing
    // before the last readings are taken.
    const int rc = runGame(respack::LOCKS_LEVER_X, respack::LOCKS_LEVER_Y + 0.9f, 560, "400 key down E\n404 key up E\n",
                           [&](int64_t f, cEntity*) {
                               cMapObjectPlaceholder* gate = placedAt(respack::LOCKS_GATE_X, respack::LOCKS_GATE_Y);
                               if (!gate) return;
                               // The lever and its gate before the press and once the gate has opened.
                               if (f == 390 + testsupport::NEW_GAME_SHIFT)
                                   pf::Renderer::saveScreenshot(testsupport::runShotPath("locks_gate_closed.png"));
                               if (f == 540 + testsupport::NEW_GAME_SHIFT)
                                   pf::Renderer::saveScreenshot(testsupport::runShotPath("locks_gate_opened.png"));
                               const bool now = DBSwitch::hasBeenActivatedSafe(28);
                               const cMapObject* live = gate->mLinkedMapObject;
                               // Stays -1 when the gate has no live object or no sprite. That
                               // matches neither expected alpha, so a gate that isn't drawn fails
                               // the case instead of passing unnoticed.
                               const int alpha = live && live->mSpriteRenderer ? live->mSpriteRenderer->color().a : -1;
                               // Here on still holds the previous frame's reading. The closed
                               // values are refreshed while the switch is off in both frames, so
                               // they end as the last ones seen before the lever worked.
                               if (!now && !on) {
                                   gateStateBefore = gate->mCurrentState;
                                   alphaBefore = alpha;
                               }
                               on = now;
                               gateStateAfter = gate->mCurrentState;
                               alphaAfter = alpha;
                           });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(on);
    EXPECT_EQ(gateStateBefore, cMapObjectPlaceholder::STATE_ALIVE);
    EXPECT_EQ(gateStateAfter, cMapObjectPlaceholder::STATE_INACTIVE);
    // On screen: the closed gate is drawn whole, the open one faded.
    EXPECT_EQ(alphaBefore, 255);
    EXPECT_EQ(alphaAfter, cMapObject::OPEN_SPRITE_ALPHA);
}

TEST(LocksRun, SpikesTakeTwentyEightPercentOfAPlayersHealthPerContact) {
    // Start two tiles south of the spikes and walk north over them.
    float full = 0, lowest = 1e9f;
    // Needed beside the exactness flag, which starts true and would pass if the player never
    // touched the spikes.
    int drops = 0;
    // Negative means no frame has been read yet, so the first reading is never taken for a loss of
    // health.
    float previous = -1;
    bool exact = true;
    const int rc = runGame(respack::LOCKS_SPIKES_X, respack::LOCKS_SPIKES_Y + 1.5f, 700,
                           "400 key down Up\n600 key up Up\n", [&](int64_t, cEntity* e) {
                               if (full == 0) full = e->mStatTHP;
                               // Compares with the frame before. Gains in health are ignored, and
                               // the 0.01 margin keeps float noise from counting as a contact.
                               if (previous >= 0 && e->mStatHP_ < previous - 0.01f) {
                                   drops++;
                                   // One bad drop makes the flag false for good. With a maximum of
                                   // 100 health each drop must be within 0.5 of 28: 27.8 passes,
                                   // while two contacts landing in one frame would lose 56 and
                                   // fail. The share is of the maximum, not of the health left, so
                                   // a second contact also costs 28.
                                   exact = exact && std::abs((previous - e->mStatHP_) - 0.28f * e->mStatTHP) < 0.5f;
                               }
                               previous = e->mStatHP_;
                               lowest = std::min(lowest, e->mStatHP_);
                           });
    ASSERT_EQ(rc, 0);
    ASSERT_GT(full, 0);
    EXPECT_GE(drops, 1);
    EXPECT_TRUE(exact);
}

TEST(LocksRun, AnOrbGivesItsRewardOnce) {
    int before = -1, after = -1;
    bool switchOn = false;
    const int rc = runGame(respack::LOCKS_ORB_X, respack::LOCKS_ORB_Y + 0.9f, 700,
                           "400 key down E\n404 key up E\n560 key down E\n564 key up E\n", [&](int64_t, cEntity* e) {
                               const int str = e->mPlayerData->mAttribute_FoundByMap[cGameSettings::ATTRIBUTE_STR];
                               // Taken on the first frame in play, long before the press at 400,
                               // so it is the baseline without any reward.
                               if (before < 0) before = str;
                               after = str;
                               switchOn = DBSwitch::hasBeenActivatedSafe(2);
                           });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(switchOn);
    // An exact sum after two presses: before + 2 would mean the orb paid twice, and an unchanged
    // value that it never paid.
    EXPECT_EQ(after, before + 1);
}

TEST(LocksRun, TheStatusBuffOrbTurnsItsSwitchOnceAndGivesNoAttributeOrExperience) {
    int strBefore = -1, strAfter = -1;
    float expBefore = -1, expAfter = -1;
    bool offBefore = false, switchOn = false;
    const int rc = runGame(respack::LOCKS_BUFFORB_X, respack::LOCKS_BUFFORB_Y + 0.9f, 700,
                           "400 key down E\n404 key up E\n560 key down E\n564 key up E\n", [&](int64_t f, cEntity* e) {
                               cPlayerData* pd = e->mPlayerData;
                               const int str = pd->mAttribute_FoundByMap[cGameSettings::ATTRIBUTE_STR];
                               // Strength and experience are both recorded on the first frame in
                               // play; -1 marks them as not yet read.
                               if (strBefore < 0) {
                                   strBefore = str;
                                   expBefore = pd->mEXP;
                               }
                               if (f == 390 + testsupport::NEW_GAME_SHIFT) {
                                   // Read ten frames before the press, so a switch that was
                                   // already on can't pass for one the orb turned.
                                   offBefore = !DBSwitch::hasBeenActivatedSafe(respack::LOCKS_BUFFORB_SWITCH);
                                   pf::Renderer::saveScreenshot(testsupport::runShotPath("locks_orbs.png"));
                               }
                               strAfter = str;
                               expAfter = pd->mEXP;
                               switchOn = DBSwitch::hasBeenActivatedSafe(respack::LOCKS_BUFFORB_SWITCH);
                           });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(offBefore);
    EXPECT_TRUE(switchOn) << "the interact press by the buff orb did not use it";
    EXPECT_EQ(strAfter, strBefore);
    // Exact float comparison is intended: the orb must add nothing, so even a tiny gain is a
    // failure.
    EXPECT_EQ(expAfter, expBefore);
}

TEST(LocksRun, TheSpiritsDriftNearTheirFirstTileOnTheWorldMap) {
    int near = 0;
    const int rc = runGame(560.5f, 500.5f, 600, "", [&](int64_t f, cEntity*) {
        int n = 0;
        for (int i = 0; i < cEntityPlaceholder::mStaticArrayTotal; i++) {
            const cEntityPlaceholder* p = cEntityPlaceholder::mStaticArray[static_cast<size_t>(i)];
            // Rows are compared by address, so only placeholders made from this one named row are
            // counted.
            if (p->mEntityData != DBEntityBH::de_GhostlySpirit) continue;
            const float dx = p->mMapPosition.mX - 554, dy = p->mMapPosition.mY - 494;
            // Squared distances avoid a root. The circle has a radius of 30 tiles and its edge is
            // outside: an offset of 18 and 24 gives 324 + 576 = 900, which is not below 900.
            n += dx * dx + dy * dy < 30 * 30 ? 1 : 0;
        }
        // Replaced on each frame, so the expectation judges where the spirits are at the end of
        // the run, after they have had time to drift.
        near = n;
        if (f == 560 + testsupport::NEW_GAME_SHIFT)
            pf::Renderer::saveScreenshot(testsupport::runShotPath("locks_world_spirits.png"));
    });
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(near, 20);
}

// The quest's two locks on the world map, each used from the tile east of it with its key in the bag: the frozen
// gate's switch turns and the gate stands open, the Scorn of Hell's seal unlocks; each takes its key.
struct QuestLock {
    // Used in both the screenshot's file name and the test's name, so it must be unique and keep
    // to letters, digits and underscores.
    const char* name;
    float x, y;
    // The address of the named row's pointer, not the row itself: the parameters are built before
    // a run has loaded the item table, so the pointer is read only inside the hook.
    cItemData** key;
    // Chooses the evidence: a gate is judged by its switch and its state, a seal by its lock.
    bool isGate;
};

class QuestLocksRun : public ::testing::TestWithParam<QuestLock> {};

TEST_P(QuestLocksRun, OpensWithItsKey) {
    const QuestLock& c = GetParam();
    bool given = false, shutBefore = false, open = false;
    int64_t keysAtEnd = -1;
    // Starts one tile east; the brief Left at 400 points the player at the lock before E is
    // pressed at 420.
    const int rc =
        runGame(c.x + 1.0f, c.y, 620, "400 key down Left\n403 key up Left\n420 key down E\n424 key up E\n",
                [&](int64_t f, cEntity* e) {
                    cMapObjectPlaceholder* lock = placedAt(c.x, c.y);
                    if (!lock) return;
                    const cSwitchData* s = DBSwitch::getSafe(respack::FROZENGATE_SWITCH);
                    if (!given) {
                        // Must be read before the key is added below, so it shows the lock shut
                        // with no help from this case.
                        shutBefore =
                            c.isGate ? s && !s->mIsActive && lock->mCurrentState == cMapObjectPlaceholder::STATE_ALIVE
                                     : lock->mLock && lock->mLock->mIsLocked;
                        e->mInventory->addItem(*c.key, 1, false, true);
                        given = true;
                    }
                    open = c.isGate ? DBSwitch::hasBeenActivatedSafe(respack::FROZENGATE_SWITCH) &&
                                          lock->mCurrentState == cMapObjectPlaceholder::STATE_INACTIVE
                                    : lock->mLock && !lock->mLock->mIsLocked;
                    keysAtEnd = e->mInventory->getQuantity(*c.key);
                    if (f == 600 + testsupport::NEW_GAME_SHIFT)
                        pf::Renderer::saveScreenshot(testsupport::runShotPath(std::string("locks_") + c.name + ".png"));
                });
    ASSERT_EQ(rc, 0);
    ASSERT_TRUE(given) << "nothing placed at the lock's tile";
    EXPECT_TRUE(shutBefore);
    EXPECT_TRUE(open);
    // One key was given, so 0 means it was taken; the starting -1 would fail too.
    EXPECT_EQ(keysAtEnd, 0);
}

INSTANTIATE_TEST_SUITE_P(LocksRun, QuestLocksRun,
                         ::testing::Values(QuestLock{"frozen_gate", respack::FROZENGATE_X, respack::FROZENGATE_Y,
                                                     &DBItemBH::rQuestItem_IceMainKey, true},
                                           QuestLock{"scorn_seal", respack::SCORNSEAL_X, respack::SCORNSEAL_Y,
                                                     &DBItemBH::rQuestItem_ScornOfHellKey, false}),
                         [](const ::testing::TestParamInfo<QuestLock>& i) { return std::string(i.param.name); });
