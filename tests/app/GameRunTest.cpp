// The run tests' two ways into the game: straight into a new game through the menu's own states, and the
// player's road with the mouse and keyboard. Both must make the same new game; the frames they reach it at are
// the ones the run tests' scripts count from.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "app/cCore.h"
#include "core/cStepTrace.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/Time.h"
#include "saves/cGameSaveData.h"
#include "saves/cGameSaveManager.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "support/ResetAll.h"

namespace {

using Menu = cWindow_MainMenu_GameSaveSlots;

// What a run reached: the menu states it went through and the game it entered.
struct Reached {
    std::vector<int> menuStates;
    int64_t firstGameFrame = -1;
    bool inGame = false;
    std::string heroName;
    float x = -1, y = -1;
    int map = -1;
    int slot = -1;
    bool saveValid = false;
};

Reached runInto(const std::string& dataDir, testsupport::GameStart start, int frames) {
    Reached r;
    testsupport::GameRun run;
    run.dataDir = dataDir;
    run.script = start == testsupport::GameStart::MenuRoad ? testsupport::menuRoad_NewGame() : "";
    run.frames = frames;
    run.startX = 200.5f;
    run.startY = 174.5f;
    run.start = start;
    testsupport::runGame(
        run,
        [&](int64_t) {
            r.inGame = cCore::isInGame();
            cEntity* hero = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
            if (hero && hero->mPlayerData) r.heroName = hero->mPlayerData->mPlayerName;
            if (hero && hero->mMapPosition && r.x < 0) {
                r.x = hero->mMapPosition->mX;
                r.y = hero->mMapPosition->mY;
                r.map = hero->mMapPosition->mMapIndex;
            }
            if (const cGameSaveData* s = cGameSaveManager::mCurrentGameSave) {
                r.slot = s->mIndexInContainer_;
                r.saveValid = s->isValid();
            }
        },
        [&](int64_t) {
            const Menu* m = Menu::mSpecificClassInstance;
            if (m && (r.menuStates.empty() || r.menuStates.back() != m->mCurrentState))
                r.menuStates.push_back(m->mCurrentState);
        });
    r.firstGameFrame = run.firstGameFrame;
    return r;
}

struct StartCase {
    const char* name;
    testsupport::GameStart start;
    int64_t firstGameFrame;
    // The menu states as the test's menu hook sees them (a state the answer leaves in the same frame it is
    // reached in is not seen).
    std::vector<int> menuStates;
};

class GameRunStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(GameRunStart, MakesTheNewGameThroughTheMenusOwnStatesAtItsFrame) {
    TempFolder dir;
    const Reached r = runInto(dir / "data", GetParam().start, static_cast<int>(GetParam().firstGameFrame) + 30);
    EXPECT_EQ(r.firstGameFrame, GetParam().firstGameFrame) << "the run tests' frames count from here";
    EXPECT_TRUE(r.inGame);
    EXPECT_EQ(r.menuStates, GetParam().menuStates);
    EXPECT_EQ(r.heroName, "Ash");
    EXPECT_FLOAT_EQ(r.x, 200.5f);
    EXPECT_FLOAT_EQ(r.y, 174.5f);
    EXPECT_EQ(r.map, 0);
    EXPECT_EQ(r.slot, 0);
    EXPECT_TRUE(r.saveValid) << "the new game's set-up wrote its save";
}

INSTANTIATE_TEST_SUITE_P(
    GameRun, GameRunStart,
    // Press start, the header load, the slot list, the creation panel, (the new game made,) enter, the fade.
    ::testing::Values(StartCase{"NewGame",
                                testsupport::GameStart::NewGame,
                                testsupport::NEW_GAME_FIRST_GAME_FRAME,
                                {Menu::STATE_PRESS_START, Menu::STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS,
                                 Menu::STATE_CHOOSE_GAME_SAVE, Menu::STATE_PLAYERCREATION, Menu::STATE_ENTER_GAME,
                                 Menu::STATE_FADINGOUT_TO_ENTER_GAME}},
                      StartCase{"MenuRoad",
                                testsupport::GameStart::MenuRoad,
                                testsupport::MENU_ROAD_FIRST_GAME_FRAME,
                                {Menu::STATE_PRESS_START, Menu::STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS,
                                 Menu::STATE_CHOOSE_GAME_SAVE, Menu::STATE_PLAYERCREATION,
                                 Menu::STATE_CHOSENGAME_WAITINGFORCREATENEW, Menu::STATE_ENTER_GAME,
                                 Menu::STATE_FADINGOUT_TO_ENTER_GAME}}),
    [](const ::testing::TestParamInfo<StartCase>& i) { return std::string(i.param.name); });

// On a folder whose first slot holds a game, the same start continues it: loaded, not made again.
TEST(GameRun, ANewGameStartOnASavedSlotContinuesIt) {
    TempFolder dir;
    ASSERT_TRUE(runInto(dir / "data", testsupport::GameStart::NewGame, 140).saveValid);
    testsupport::resetAll();
    const Reached r = runInto(dir / "data", testsupport::GameStart::NewGame, 140);
    // Loading skips the creation panel's frame and the making's: two frames sooner than a new game.
    EXPECT_EQ(r.firstGameFrame, testsupport::NEW_GAME_FIRST_GAME_FRAME - 2);
    EXPECT_EQ(
        r.menuStates,
        (std::vector<int>{Menu::STATE_PRESS_START, Menu::STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS,
                          Menu::STATE_CHOOSE_GAME_SAVE, Menu::STATE_ENTER_GAME, Menu::STATE_FADINGOUT_TO_ENTER_GAME}));
    EXPECT_EQ(r.heroName, "Ash");
    EXPECT_EQ(r.slot, 0);
}

} // namespace

// The splash asks for the stages' big files as it shows, and gives them its fade-in: the stages start only once the
// fade is over, one a frame, so a run reaches the game at the frame it always did.
TEST(GameRun, TheSplashAsksForTheStagesFilesAsItShowsAndLoadsAfterItsFadeIn) {
    TempFolder dir;
    std::vector<std::pair<int64_t, std::string>> steps;
    testsupport::GameRun run;
    run.dataDir = dir / "data";
    run.frames = 60;
    run.onStart = [&steps] {
        cStepTrace::setListener([&steps](std::string_view s) {
            if (s.rfind("stage:", 0) == 0) steps.emplace_back(pf::Time::frameCount(), std::string(s.substr(6)));
        });
    };
    testsupport::runGame(run, {});
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().second, "files ahead");
    const auto first = [&steps](const std::string& name) {
        for (const auto& [frame, step] : steps)
            if (step == name) return frame;
        return int64_t(-1);
    };
    const int64_t asked = first("files ahead"), stage0 = first("cConfigManager::loadConfig");
    ASSERT_GE(stage0, 0);
    EXPECT_GE(stage0 - asked, 10) << "the fade-in's frames lie between the asking and the first stage";
    EXPECT_EQ(first("window skeletons") - stage0, cCore::mLoadingResourcesStages_Max - 1) << "one stage a frame";
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [](const auto& s) { return s.second == "files ahead"; }), 1);
}
