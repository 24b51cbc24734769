// Two games in one process through the real main menu, as a player plays them: a new game in the first slot,
// changed a little and left; a new game in the second slot, which must start as the first one did, with nothing of
// the first game left in it; left again, and the first slot loaded, which comes back as its own hero.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "ambience/cTimeOfDayManager.h"
#include "app/cAppState_Game.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSwitchBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "platform/App.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveData.h"
#include "saves/cGameSaveManager.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "story/DBQuest.h"
#include "story/DBSwitch.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cSwitchData.h"
#include "support/GameRun.h"
#include "world/cFadeManager.h"

namespace {
using Menu = cWindow_MainMenu_GameSaveSlots;

// What a fresh game shows a moment after it begins, and what a finished game changes.
struct Start {
    std::string hero;
    int slot = -1;
    int64_t gold = -1;
    float x = 0, y = 0;
    int map = -1;
    int questsStarted = -1, switchesOn = -1, entitiesInUse = -1;
    int day = -1, hour = -1, minute = -1;
    bool talking = true;
    bool operator==(const Start&) const = default;
};

void PrintTo(const Start& s, std::ostream* os) {
    *os << s.hero << " slot " << s.slot << " gold " << s.gold << " at " << s.x << "," << s.y << " map " << s.map
        << " quests " << s.questsStarted << " switches " << s.switchesOn << " entities " << s.entitiesInUse << " day "
        << s.day << " " << s.hour << ":" << s.minute << (s.talking ? " talking" : "");
}

Start look(cEntity* e) {
    Start s;
    s.hero = e->mPlayerData ? e->mPlayerData->mPlayerName : "";
    s.slot = cGameSaveManager::mCurrentGameSave ? cGameSaveManager::mCurrentGameSave->mIndexInContainer_ : -1;
    s.gold = e->mInventory->getQuantity(DBItemBH::rGold);
    s.x = e->mMapPosition->mX;
    s.y = e->mMapPosition->mY;
    s.map = e->mMapPosition->mMapIndex;
    s.questsStarted = 0;
    for (const auto& q : DBQuest::mData)
        if (q && q->hasStarted()) s.questsStarted++;
    s.switchesOn = 0;
    for (const auto& w : DBSwitch::mData)
        if (w && w->mIsActive) s.switchesOn++;
    s.entitiesInUse = cEntity::mStaticArrayTotalInUse;
    s.day = cTimeOfDayManager::mDayOfWeek;
    s.hour = cTimeOfDayManager::mHour;
    s.minute = cTimeOfDayManager::mMinute;
    s.talking = cDialogueManager::isActive();
    return s;
}

// The slot each visit to the menu chooses and the name a new game there is given (none: the slot is loaded).
struct Visit {
    int slot;
    const char* name;
};
constexpr Visit VISITS[] = {{0, "Ash"}, {1, "Bree"}, {0, nullptr}};

TEST(TwoGamesRun, TheSecondNewGameStartsAsTheFirstDidAndTheFirstSlotLoadsBackAsItsOwnHero) {
    TempFolder dir;
    testsupport::GameRun game{dir / "data", "", 4200};
    // The player's own road: no scripted answers, the menu below is answered visit by visit.
    game.start = testsupport::GameStart::MenuRoad;
    game.startX = 389.5f;
    game.startY = 612.5f;
    constexpr int LOOK_AFTER = 60, LEAVE_AFTER = 120;
    int visit = 0;
    int64_t lastGameFrame = -10, enteredAt = -1;
    std::vector<Start> starts;
    bool leaving = false;
    testsupport::runGame(
        game,
        [&](int64_t f) {
            cPlayer* pl = cPlayer::getMainPlayer();
            cEntity* e = pl ? pl->mCurrentlyControllingEntity : nullptr;
            if (f > lastGameFrame + 1) {
                enteredAt = f;
                leaving = false;
            }
            lastGameFrame = f;
            if (!e || !e->mMapPosition || !e->mInventory) return;
            if (f == enteredAt + LOOK_AFTER) {
                starts.push_back(look(e));
                // The first game is played a little: gold, a quest begun and a gate's switch turned, all of which
                // a second game must not start with.
                if (visit == 0) {
                    e->mInventory->addItem(DBItemBH::rGold, 500, false, true);
                    cGameChanger::questSet(DBQuestBH::rMainQuest, 1, e);
                    cGameChanger::switch_Process_SetState_(DBSwitchBH::SWITCH_LORWYCK_NORTHGATE, true, e);
                }
            }
            if (f >= enteredAt + LEAVE_AFTER && !leaving && visit < 2) {
                leaving = true;
                visit++;
                cAppState_Game::standIn_RequestLeave();
            }
            if (visit == 2 && starts.size() == 3) pf::App::quit(0);
        },
        [&](int64_t) {
            auto* w = Menu::mSpecificClassInstance;
            if (!w || w->mState_IsFirstFrameSinceSet || visit > 2) return;
            const Visit& v = VISITS[visit];
            switch (w->mCurrentState) {
            case Menu::STATE_PRESS_START:
                if (Menu::isOnPressStart_AndReadyToRecieveClicks())
                    w->joypad_NotifyMainPlayerJoined(cPlayer::mMainPlayer, nullptr);
                break;
            case Menu::STATE_CHOOSE_GAME_SAVE:
                if (!cFadeManager::isCurrentlyFadingToBlack()) w->currentGame_Set(v.slot);
                break;
            case Menu::STATE_PLAYERCREATION:
                if (v.name && w->mPlayerCreationModule) w->mPlayerCreationModule->setPlayerName(v.name, true);
                w->button_HandleClick(w->mButton_EnterGame, nullptr);
                break;
            case Menu::STATE_ENTER_GAME:
                w->button_HandleClick(w->mButton_EnterGame, nullptr);
                break;
            default:
                break;
            }
        });
    ASSERT_EQ(starts.size(), 3u) << "the three visits did not each reach the game";
    const Start& first = starts[0];
    const Start& second = starts[1];
    const Start& loaded = starts[2];
    EXPECT_EQ(first.hero, "Ash");
    EXPECT_EQ(first.slot, 0);
    EXPECT_EQ(second.hero, "Bree");
    EXPECT_EQ(second.slot, 1);
    // Apart from its name and slot, the second new game is the first one again.
    Start secondAsFirst = second;
    secondAsFirst.hero = first.hero;
    secondAsFirst.slot = first.slot;
    EXPECT_EQ(secondAsFirst, first);
    EXPECT_EQ(loaded.hero, "Ash");
    EXPECT_EQ(loaded.slot, 0);
}

} // namespace
