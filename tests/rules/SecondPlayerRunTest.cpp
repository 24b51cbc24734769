// The real game, headless and in process, on the town's gate road: two controllers join through the joypad
// assignment window, the first for the main player and the second for the second player, whose hero appears
// beside the main one. The second player takes the companion with its pad's toggle button, and then its pad is
// pulled: its hero and its creature leave the map and the companion goes back to the AI. The story's own steps
// that the run cannot walk to (the companion's unlock, a creature for the second hero, the follow order) go
// through their real roads from the run's hook.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "menus/cWindow_AppearanceEdit.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cCommandManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "world/cFadeManager.h"

namespace {

int64_t raw(int inGameFrame) {
    return inGameFrame + testsupport::NEW_GAME_SHIFT;
}

std::string padPress(int frame, int pad, const char* button) {
    const std::string p = " pad " + std::to_string(pad) + " button ";
    return std::to_string(frame) + p + "down " + button + "\n" + std::to_string(frame + 2) + p + "up " + button + "\n";
}

cEntity* secondHero() {
    return cGameSaveManager::playerEntity_GetFromPlayerType(cPlayerData::TYPE_PLAYER_2);
}

struct Seen {
    bool joined = false;
    bool editorOpened = false;
    float mainX = 0, mainY = 0, secondX = 0, secondY = 0;
    bool secondTookCompanion = false;
    bool creatureShown = false;
    // After the pad is pulled.
    bool twoPlayerModeOff = false;
    bool secondSeatFree = false;
    int secondState = -1;
    bool secondHeroOnMap = true;
    bool creatureHidden = false;
    bool creatureDrawn = true;
    bool creatureCountsDead = false;
    bool companionFree = false;
    int companionState = -1;
    bool companionRunByAI = false;
};

TEST(SecondPlayerRun, AJoiningPadBringsItsHeroBesideTheMainOneAndLeavingPutsAwayItsCreaturesAndTheCompanion) {
    // In-game frames (the menu road's shift is added): both pads connect and join through the window as the
    // smoke run does it: the first moves to the main player's column, the second to the second player's; then the
    // second player closes the companion book the unlock opens for it, takes the companion with its pad's toggle
    // button, and its pad is pulled.
    constexpr int SETUP = 330, CLOSE_BOOK = 360, TOGGLE = 380, JOIN_SHOT = 370, PULL = 430, LEAVE_SHOT = 480;
    const std::string script = testsupport::newGame_ThenInGame(
        "200 pad 0 connect PadA\n200 pad 1 connect PadB\n" + padPress(210, 0, "start") + padPress(220, 0, "dpleft") +
        padPress(235, 0, "start") + padPress(250, 1, "start") + padPress(260, 1, "dpright") +
        padPress(290, 1, "start") + padPress(CLOSE_BOOK, 1, "b") + padPress(TOGGLE, 1, "y") + std::to_string(PULL) +
        " pad 1 disconnect\n");
    TempFolder data;
    const std::string joinShot = testsupport::runShotPath("second_player_joined.png");
    const std::string leaveShot = testsupport::runShotPath("second_player_left.png");
    std::filesystem::remove(joinShot);
    std::filesystem::remove(leaveShot);
    Seen seen;
    cCreatureParty* creature = nullptr;
    const testsupport::GameRun game{
        data.path, script, static_cast<int>(raw(LEAVE_SHOT) + 2), leaveShot, static_cast<int>(raw(LEAVE_SHOT)),
        200.5f,    174.5f};
    testsupport::runGame(game, [&](int64_t frame) {
        cPlayer* seat2 = cPlayer::getPlayer2();
        cEntity* main = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
        cEntity* second = secondHero();
        cEntity* companion = cGameSaveManager::mPlayerEntitiesInGameSave_Companion;
        if (!seat2 || !main || !second || !companion) return;
        if (frame == raw(SETUP) && seat2->mCurrentlyControllingEntity == second) {
            seen.joined = true;
            // A first join shows the new character in the appearance editor; the player closes it.
            if (cWindow_AppearanceEdit* e = cWindow_AppearanceEdit::mSpecificClassInstance; e && e->mIsActive) {
                seen.editorOpened = e->mLinkedPlayer == seat2 && e->mCurrentlyEditingEntity == second;
                e->button_HandleCancelOrBackRequest(nullptr);
            }
            seen.mainX = main->mMapPosition->mX;
            seen.mainY = main->mMapPosition->mY;
            seen.secondX = second->mMapPosition->mX;
            seen.secondY = second->mMapPosition->mY;
            // The story unlocks the companion; the second player gets a creature from the console and tells
            // the companion to follow from its menu.
            const cAction unlock(cActionManager::GAME_COMPANION_UNLOCK, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
            cActionManager::processAction(&unlock, second, seat2, nullptr, 1.0f, second, nullptr, nullptr);
            cCommandManager::requestProcess(seat2, cCommandManager::GAME_RATTY);
            cGameChanger::companion_SetInstructionForOther_Follow(seat2);
            if (second->mPlayerData->mCreatureParty_EntityList_Total > 0)
                creature = second->mPlayerData->mCreatureParty_EntityList[0]->mCreaturePartyData;
        }
        // The frame drawn last: both heroes side by side, the companion beside the second one.
        if (frame == raw(JOIN_SHOT)) pf::Renderer::saveScreenshot(joinShot);
        if (frame == raw(PULL) - 1) {
            seen.secondTookCompanion = seat2->mCurrentlyControllingEntity == companion;
            const cEntity* c = creature ? creature->mLinkedEntity : nullptr;
            seen.creatureShown = c && c->mIsActive && !c->mIsDead && c->object() && c->object()->localScale().x != 0;
        }
        if (frame == raw(LEAVE_SHOT)) {
            seen.twoPlayerModeOff = !cPlayer::m2PlayerModeActive;
            seen.secondSeatFree = !seat2->mIsActive_ && seat2->mCurrentlyControllingEntity == nullptr;
            seen.secondState = second->mPlayerData->mPlayerState;
            seen.secondHeroOnMap = second->mIsActive;
            seen.creatureHidden = creature && creature->mTemporariliyNotInGame;
            // Put away, not destroyed: it stays in its leader's list, dead to the rules and scaled to nothing.
            if (const cEntity* c = creature ? creature->mLinkedEntity : nullptr) {
                seen.creatureCountsDead = c->mIsDead;
                seen.creatureDrawn = c->mIsActive && c->object() && c->object()->localScale().x != 0;
            }
            seen.companionFree = companion->mControlledByPlayer == nullptr;
            seen.companionState = companion->mPlayerData->mPlayerState;
            seen.companionRunByAI =
                cGameChanger::companion_GetCurrentEntityThatIsntPlayerControlled_InParty() == companion;
        }
    });
    ASSERT_TRUE(seen.joined) << "the second pad's confirm in the window brings the second player in";
    EXPECT_TRUE(seen.editorOpened) << "a first join opens the appearance editor for the new character";
    // Beside the main hero: one tile to a side on its row.
    EXPECT_FLOAT_EQ(seen.secondY, seen.mainY);
    EXPECT_NEAR(std::fabs(seen.secondX - std::floor(seen.mainX)), 1.0f, 0.01f) << seen.secondX << " " << seen.mainX;
    ASSERT_NE(creature, nullptr);
    EXPECT_TRUE(seen.creatureShown);
    EXPECT_TRUE(seen.secondTookCompanion) << "the pad's toggle button hands the companion to the second player";
    EXPECT_TRUE(seen.twoPlayerModeOff);
    EXPECT_TRUE(seen.secondSeatFree);
    EXPECT_EQ(seen.secondState, cPlayerData::STATE_BENCHED_AND_HIDDEN);
    EXPECT_FALSE(seen.secondHeroOnMap);
    EXPECT_TRUE(seen.creatureHidden);
    EXPECT_TRUE(seen.creatureCountsDead);
    EXPECT_FALSE(seen.creatureDrawn);
    EXPECT_TRUE(seen.companionFree);
    EXPECT_EQ(seen.companionState, cPlayerData::STATE_ACTIVE_IN_PARTY);
    EXPECT_TRUE(seen.companionRunByAI);
    EXPECT_TRUE(std::filesystem::exists(joinShot));
    EXPECT_TRUE(std::filesystem::exists(leaveShot));
}

// Both pads join as above; then the main hero falls with no companion to take over: the second player plays on,
// no death screen comes and the fallen hero lies where it fell. When the second hero falls too, the death screen
// fades to black and both come back at the spawn point.
TEST(SecondPlayerRun, WhileTheSecondPlayerStandsTheFallenMainHeroWaitsAndTheLastFallBringsTheDeathScreen) {
    constexpr int MAIN_FALLS = 330, LOOK = 380, SECOND_FALLS = 400, BACK = 760;
    const std::string script = testsupport::newGame_ThenInGame("200 pad 0 connect PadA\n200 pad 1 connect PadB\n" +
                                                               padPress(210, 0, "start") + padPress(220, 0, "dpleft") +
                                                               padPress(235, 0, "start") + padPress(250, 1, "start") +
                                                               padPress(260, 1, "dpright") + padPress(290, 1, "start"));
    TempFolder data;
    const std::string shot = testsupport::runShotPath("second_player_plays_on.png");
    std::filesystem::remove(shot);
    struct {
        bool joined = false, mainDead = false, fading = true, secondPlays = false, fadingAtLastFall = false;
        bool bothBack = false;
    } seen;
    const testsupport::GameRun game{
        data.path, script, static_cast<int>(raw(BACK) + 2), shot, static_cast<int>(raw(LOOK)), 200.5f, 174.5f};
    testsupport::runGame(game, [&](int64_t frame) {
        cPlayer* seat2 = cPlayer::getPlayer2();
        cEntity* main = cGameSaveManager::playerEntity_GetFromPlayerType(cPlayerData::TYPE_MAIN_PLAYER);
        cEntity* second = secondHero();
        if (!seat2 || !main || !second) return;
        if (frame == raw(MAIN_FALLS)) {
            seen.joined = seat2->mCurrentlyControllingEntity == second;
            if (cWindow_AppearanceEdit* e = cWindow_AppearanceEdit::mSpecificClassInstance; e && e->mIsActive)
                e->button_HandleCancelOrBackRequest(nullptr);
            cGameChanger::modifyHP(main, -main->mStatTHP, nullptr, true, false);
        }
        if (frame == raw(LOOK)) {
            seen.mainDead = main->mIsDead && cPlayer::mMainPlayer->mCurrentlyControllingEntity == main;
            seen.fading = cFadeManager::isCurrentlyFadingToBlack() || cFadeManager::mAction_OnFadedToBlackComplete;
            seen.secondPlays = cPlayer::m2PlayerModeActive && !second->mIsDead && second->mIsActive;
        }
        if (frame == raw(SECOND_FALLS)) {
            cGameChanger::modifyHP(second, -second->mStatTHP, nullptr, true, false);
            seen.fadingAtLastFall = cFadeManager::isCurrentlyFadingToBlack();
        }
        if (frame == raw(BACK)) seen.bothBack = !main->mIsDead && !second->mIsDead;
    });
    ASSERT_TRUE(seen.joined);
    EXPECT_TRUE(seen.mainDead) << "the main seat waits on its fallen hero";
    EXPECT_FALSE(seen.fading) << "no death screen while the second player stands";
    EXPECT_TRUE(seen.secondPlays);
    EXPECT_TRUE(seen.fadingAtLastFall) << "the last one standing falls: the death screen";
    EXPECT_TRUE(seen.bothBack) << "and both come back";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
