// The real game, headless and in process, with two pads: the main seat's pad press turns its HUD's key pictures
// to the pad's, the second player's joining splits the hotbars into the two halves, and its leaving with its
// rewards window and the full map open closes the one, hands the other to the main seat and centres the one hotbar
// that is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "items/DBItem.h"
#include "items/trade/cReward.h"
#include "items/trade/cWindow_Rewards.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "ui/cGUIManager.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/hud/cWindow_Minimap.h"
#include "ui/hud/cWindow_PlayerStats.h"

namespace {

int64_t raw(int inGameFrame) {
    return inGameFrame + testsupport::MENU_ROAD_SHIFT;
}

std::string padPress(int frame, int pad, const char* button) {
    const std::string p = " pad " + std::to_string(pad) + " button ";
    return std::to_string(frame) + p + "down " + button + "\n" + std::to_string(frame + 2) + p + "up " + button + "\n";
}

struct HotbarSeen {
    float anchorX = -1, scale = -1;
};
HotbarSeen look(const cWindow_Hotbar* h) {
    HotbarSeen s;
    if (!h || !h->object()) return s;
    s.anchorX = h->mPositionAnchorX;
    s.scale = h->object()->localScale().x;
    return s;
}

pf::Sprite* backpackKey(cPlayer* p) {
    cWindow_PlayerStats* stats = p && p->mPlayerWindow ? p->mPlayerWindow->mWindow_PlayerStats : nullptr;
    return stats && stats->mImage_KeySprite_Backpack ? stats->mImage_KeySprite_Backpack->sprite() : nullptr;
}
pf::Sprite* minimapKey() {
    cWindow_Minimap* m = cWindow_Minimap::mSpecificClassInstance;
    return m && m->mImage_KeySprite ? m->mImage_KeySprite->sprite() : nullptr;
}

struct Seen {
    bool keyboardSeen = false;
    pf::Sprite* backpackBefore = nullptr;
    pf::Sprite* minimapBefore = nullptr;
    bool joined = false;
    int mainMethod = -1;
    pf::Sprite* backpackAfter = nullptr;
    pf::Sprite* backpackWant = nullptr;
    pf::Sprite* minimapAfter = nullptr;
    pf::Sprite* minimapWant = nullptr;
    HotbarSeen mainTwo, secondTwo;
    bool rewardsOpenForSecond = false, mapOpenForSecond = false;
    bool left = false;
    bool rewardsOpen = true;
    bool mapOpen = false;
    bool mapBelongsToMain = false;
    HotbarSeen mainOne;
    bool mainClickClosesMap = false;
    bool criticalAfterClose = true;
};

TEST(JoinedPlayRun, APadPressTurnsTheKeyPicturesAndTheSecondSeatSplitsTheHotbarsAndLeavesItsWindowsBehindSafely) {
    // In-game frames: the pads connect and join through the assignment window as the second-player run does it;
    // the main player clicks the mouse and then presses its pad; the second player's rewards window and the full map
    // open for it, and its pad is pulled.
    constexpr int BEFORE = 306, SETUP = 330, OPEN = 340, SHOT = 360, PULL = 380, LEAVE = 400, CLOSE = 410;
    const std::string script = testsupport::menuRoad_ThenInGame(
        "200 pad 0 connect PadA\n200 pad 1 connect PadB\n" + padPress(210, 0, "start") + padPress(220, 0, "dpleft") +
        padPress(235, 0, "start") + padPress(250, 1, "start") + padPress(260, 1, "dpright") +
        padPress(290, 1, "start") +
        // Once both pads are held: the main player clicks the mouse, then turns back to its pad.
        "300 mouse move 640 200\n301 mouse down left\n303 mouse up left\n" + padPress(312, 0, "dpdown") +
        std::to_string(PULL) + " pad 1 disconnect\n");
    TempFolder data;
    const std::string shot = testsupport::runShotPath("joined_play_two_hotbars.png");
    const std::string leaveShot = testsupport::runShotPath("joined_play_after_leave.png");
    std::filesystem::remove(shot);
    std::filesystem::remove(leaveShot);
    // Kept for the run: pending rewards hold their reward by pointer.
    cReward gift(true);
    Seen seen;
    const testsupport::GameRun game{
        data.path, script, static_cast<int>(raw(CLOSE) + 2), leaveShot, static_cast<int>(raw(LEAVE)), 200.5f, 174.5f};
    testsupport::runGame(game, [&](int64_t frame) {
        cPlayer* main = cPlayer::getMainPlayer();
        cPlayer* seat2 = cPlayer::getPlayer2();
        if (!main || !main->mInputManager_Mem) return;
        if (frame == raw(BEFORE)) {
            seen.keyboardSeen = main->mInputManager_Mem->mMostRecentlyUsedInputMethod ==
                                cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB;
            seen.backpackBefore = backpackKey(main);
            seen.minimapBefore = minimapKey();
        }
        if (!seat2) return;
        if (frame == raw(SETUP) && seat2->mCurrentlyControllingEntity) {
            seen.joined = cPlayer::m2PlayerModeActive;
            seen.mainMethod = main->mInputManager_Mem->mMostRecentlyUsedInputMethod;
            seen.backpackAfter = backpackKey(main);
            seen.backpackWant = main->mInputManager_Mem->buttonWrapper_GetSprite_Inventory();
            seen.minimapAfter = minimapKey();
            seen.minimapWant = main->mInputManager_Mem->buttonWrapper_GetSprite_Map();
            seen.mainTwo = look(cWindow_Hotbar::mSpecificClassInstance);
            seen.secondTwo = look(cWindow_Hotbar::mSpecificClassInstance_Player2);
        }
        if (frame == raw(OPEN) && seen.joined) {
            cEntity* e = seat2->mCurrentlyControllingEntity;
            gift = cReward(DBItem::mCurrencyItemData, 5);
            if (e && e->mPlayerData)
                cGameChanger::reward_Give__DontCallOutisdeAllPlayers(e->mPlayerData, &gift, false, false);
            cWindow_Fullmap::setActive_Context_Normal(seat2);
            cWindow_Rewards::setActive_OnlyIfHasRewards(seat2, true);
            const cWindow_Rewards* r = cWindow_Rewards::mSpecificClassInstance;
            const cWindow_Fullmap* m = cWindow_Fullmap::mSpecificClassInstance;
            seen.rewardsOpenForSecond = r && r->mIsActive && r->mLinkedPlayer == seat2;
            seen.mapOpenForSecond = m && m->mIsActive && m->mLinkedPlayer == seat2;
        }
        if (frame == raw(SHOT)) pf::Renderer::saveScreenshot(shot);
        if (frame == raw(LEAVE)) {
            seen.left = !cPlayer::m2PlayerModeActive && !seat2->mIsActive_;
            const cWindow_Rewards* r = cWindow_Rewards::mSpecificClassInstance;
            cWindow_Fullmap* m = cWindow_Fullmap::mSpecificClassInstance;
            seen.rewardsOpen = r && r->mIsActive;
            seen.mapOpen = m && m->mIsActive;
            seen.mapBelongsToMain = m && m->mLinkedPlayer == main;
            seen.mainOne = look(cWindow_Hotbar::mSpecificClassInstance);
        }
        if (frame == raw(CLOSE)) {
            // The main seat's own back request closes the map it was handed.
            cWindow_Fullmap* m = cWindow_Fullmap::mSpecificClassInstance;
            if (m && m->mIsActive) m->button_HandleCancelOrBackRequest(nullptr);
            seen.mainClickClosesMap = m && !m->mIsActive;
            seen.criticalAfterClose = cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen;
        }
    });
    ASSERT_TRUE(seen.keyboardSeen) << "the click turns the main player to mouse and keyboard";
    EXPECT_NE(seen.backpackBefore, nullptr) << "the keyboard's picture shows first";
    ASSERT_TRUE(seen.joined) << "the second pad's confirm brings the second player in";
    EXPECT_EQ(seen.mainMethod, cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD);
    // The key pictures are the pad's now, not the keyboard's they were.
    EXPECT_NE(seen.backpackWant, nullptr);
    EXPECT_EQ(seen.backpackAfter, seen.backpackWant);
    EXPECT_NE(seen.backpackAfter, seen.backpackBefore);
    EXPECT_EQ(seen.minimapAfter, seen.minimapWant);
    EXPECT_NE(seen.minimapAfter, seen.minimapBefore);
    // Two hotbars at a quarter and three quarters of the screen, scaled to 0.66 on this 16:9 window.
    EXPECT_FLOAT_EQ(seen.mainTwo.anchorX, 0.25f);
    EXPECT_FLOAT_EQ(seen.secondTwo.anchorX, 0.75f);
    EXPECT_NEAR(seen.mainTwo.scale, 0.66f, 1e-3f);
    EXPECT_NEAR(seen.secondTwo.scale, 0.66f, 1e-3f);
    ASSERT_TRUE(seen.rewardsOpenForSecond);
    ASSERT_TRUE(seen.mapOpenForSecond);
    ASSERT_TRUE(seen.left);
    EXPECT_FALSE(seen.rewardsOpen) << "the leaving seat's rewards window closes";
    EXPECT_TRUE(seen.mapOpen) << "the shared full map stays open";
    EXPECT_TRUE(seen.mapBelongsToMain);
    EXPECT_FLOAT_EQ(seen.mainOne.anchorX, 0.5f);
    EXPECT_FLOAT_EQ(seen.mainOne.scale, 1.0f);
    EXPECT_TRUE(seen.mainClickClosesMap);
    EXPECT_FALSE(seen.criticalAfterClose) << "nothing keeps the game paused";
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(std::filesystem::exists(leaveShot));
}

} // namespace
