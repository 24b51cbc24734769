#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "../platform/TempFolder.h"
#include "app/cAppState_Splash.h"
#include "app/cCore.h"
#include "app/cCoreScenes.h"
#include "core/cGameSettings.h"
#include "core/cStepTrace.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "saves/cNewGameManagerBH.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "support/MenuRoad.h"
#include "world/cFadeManager.h"

namespace testsupport {

// How a run reaches the game. NewGame goes through the splash and the main menu's own states as fast as they
// allow: a key shortens the splash's display time, and each menu state, once it takes input, gets the answer a
// player would give (start, slot 0, the name "Ash", enter) through the save-slot window's own operations, so the
// real header load, character creation and new-game set-up run. MenuRoad plays the player's road with the mouse
// and keyboard from the script (MenuRoad.h); only the tests of the road itself take it.
enum class GameStart { NewGame, MenuRoad };

// The frame of the first game-state frame of a NewGame start (GameRunTest pins it beside the road's). In-game
// frames are counted as on the road before MENU_ROAD_SHIFT; NEW_GAME_SHIFT moves them to the same place after the
// first game frame of a NewGame start, as MENU_ROAD_SHIFT does on the road.
inline constexpr int NEW_GAME_FIRST_GAME_FRAME = 110;
inline constexpr int NEW_GAME_SHIFT = MENU_ROAD_SHIFT - (MENU_ROAD_FIRST_GAME_FRAME - NEW_GAME_FIRST_GAME_FRAME);

// The given in-game lines with their frame numbers moved on by NEW_GAME_SHIFT, for a NewGame start.
inline std::string newGame_ThenInGame(const std::string& inGameLinesIn) {
    return shiftedLines("", inGameLinesIn, NEW_GAME_SHIFT);
}

// One run of the real game in this process, headless, from the splash.
struct GameRun {
    // The run's data folder; the input script is written into it as "input.txt".
    std::string dataDir;
    // Input script lines (see MenuRoad.h for the road through the main menu).
    std::string script;
    int frames = 0;
    // A screenshot of that frame, when a file is named.
    std::string screenshotFile{};
    int screenshotFrame = -1;
    // Where the new game starts on map 0, unless the run keeps the new game's own start (a cellar on map 1).
    float startX = 0, startY = 0;
    bool keepNewGameStart = false;
    GameStart start = GameStart::NewGame;
    // Called once the splash scene is asked for, inside the run (a test adds its kept watcher objects here).
    std::function<void()> onStart{};
    // The random seed, as "--seed" sets it, when one is given (the field runs need their rats where they were).
    int64_t seed = -1;
    // The map of the start above (the test maps' runs start off the world map).
    int startMap = 0;
    // The phone's paths, as "--platform phone" turns them on (touch, the on-screen sticks, the touch buttons).
    bool phone = false;
    // A player the test plays itself, fed each frame at the start of its input (pf::App::setInputFeed).
    std::function<void(int64_t)> inputFeed{};
    // Filled in by the run: the frame of the first game-state frame (-1 when the game was never reached).
    mutable int64_t firstGameFrame = -1;
};

namespace detail {
// One answer a frame to the save-slot window, in the state it is in; nothing while it cannot take input.
inline void answerMainMenu() {
    auto* w = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
    if (!w || w->mState_IsFirstFrameSinceSet) return;
    switch (w->mCurrentState) {
    case cWindow_MainMenu_GameSaveSlots::STATE_PRESS_START:
        if (cWindow_MainMenu_GameSaveSlots::isOnPressStart_AndReadyToRecieveClicks())
            w->joypad_NotifyMainPlayerJoined(cPlayer::mMainPlayer, nullptr);
        break;
    case cWindow_MainMenu_GameSaveSlots::STATE_CHOOSE_GAME_SAVE:
        if (!cFadeManager::isCurrentlyFadingToBlack()) w->currentGame_Set(0);
        break;
    case cWindow_MainMenu_GameSaveSlots::STATE_PLAYERCREATION:
        if (w->mPlayerCreationModule) w->mPlayerCreationModule->setPlayerName("Ash", true);
        w->button_HandleClick(w->mButton_EnterGame, nullptr);
        break;
    case cWindow_MainMenu_GameSaveSlots::STATE_ENTER_GAME:
        w->button_HandleClick(w->mButton_EnterGame, nullptr);
        break;
    default:
        break;
    }
}
} // namespace detail

// Runs the game; onGameFrame is called once a frame inside the game state, after the dialogue step, with the
// frame's number, and onMenuFrame, when given, once a frame in the main menu, after its message box. The new
// game's start position and the step trace are restored afterwards.
inline int runGame(const GameRun& runIn, const std::function<void(int64_t)>& onGameFrame,
                   const std::function<void(int64_t)>& onMenuFrame = {}) {
    const std::string script = runIn.dataDir + "/input.txt";
    std::filesystem::create_directories(runIn.dataDir);
    pf::Files::setDataDir(runIn.dataDir);
    const bool newGame = runIn.start == GameStart::NewGame;
    // A key taps every other frame while the splash comes up, so one lands once its logo shows however long the
    // loading takes, and the splash leaves without waiting out its display time; the script's own lines follow.
    std::string head;
    for (int f = 2; newGame && f < 40; f += 2)
        head += std::to_string(f) + " key down Space\n" + std::to_string(f + 1) + " key up Space\n";
    std::ofstream(script) << head << runIn.script;
    runIn.firstGameFrame = -1;
    cStepTrace::setListener([&](std::string_view s) {
        if (s == "game:cDialogueManager::updateManual") {
            if (runIn.firstGameFrame < 0) runIn.firstGameFrame = pf::Time::frameCount();
            if (onGameFrame) onGameFrame(pf::Time::frameCount());
        }
        if (s == "menu:cWindow_Message::updateManual2") {
            // The test sees each menu state once it has run a frame, before the answer moves the menu on.
            if (onMenuFrame) onMenuFrame(pf::Time::frameCount());
            if (newGame) detail::answerMainMenu();
        }
    });
    pf::AppOptions o;
    o.headless = true;
    o.frames = runIn.frames;
    o.dataDir = runIn.dataDir;
    o.resourcesDir = LORWYCK_RESOURCES_DIR;
    o.inputScript = script;
    o.phone = runIn.phone;
    if (runIn.seed >= 0) {
        o.seed = static_cast<uint64_t>(runIn.seed);
        o.seedSet = true;
    }
    if (!runIn.screenshotFile.empty()) {
        o.screenshotFile = runIn.screenshotFile;
        o.screenshotFrame = runIn.screenshotFrame;
    }
    pf::Resources::setRoot(o.resourcesDir);
    const cMapPosition newGameStart = cNewGameManagerBH::NEWGAME_STARTINGPOSITION;
    if (!runIn.keepNewGameStart)
        cNewGameManagerBH::NEWGAME_STARTINGPOSITION.set(runIn.startX, runIn.startY, runIn.startMap);
    pf::App::setInputFeed(runIn.inputFeed);
    const int rc = pf::App::run(o, [&runIn] {
        pf::Time::setFixedDeltaTime(cGameSettings::PHYSICS_FIXEDDELTATIME);
        cCoreScenes::registerAll();
        pf::Scenes::load(std::string(cCoreScenes::SCENE_SPLASH));
        if (runIn.onStart) runIn.onStart();
    });
    pf::App::setInputFeed({});
    cNewGameManagerBH::NEWGAME_STARTINGPOSITION = newGameStart;
    cStepTrace::resetAllForTest();
    return rc;
}

#ifdef LORWYCK_TEST_DATA
// An input script of tests/data, whole.
inline std::string readTestScript(const std::string& nameIn) {
    std::ifstream in(std::string(LORWYCK_TEST_DATA) + "/" + nameIn);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
#endif

// Where run tests leave their screenshots for a person to look at. A process running many tests in a row beside
// the one-test processes (LORWYCK_RUN_SHOT_DIR) keeps its pictures apart, so no test reads back the other's.
inline std::string runShotPath(const std::string& nameIn) {
    if (const char* dir = std::getenv("LORWYCK_RUN_SHOT_DIR"); dir && *dir) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        return fmt::format("{}/{}", dir, nameIn);
    }
    return fmt::format("{}/../tests/{}", LORWYCK_RESOURCES_DIR, nameIn);
}

// Runs the game headless from the splash into a new game started at (x, y) on the map (the world map unless
// named), with the in-game input lines counted from the first game frame; the hook sees every game frame (numbered
// the same way) with the main player and the entity it controls. Returns the run's exit code.
inline int runNewGameAt(float x, float y, int frames, const std::string& inputs,
                        const std::function<void(int64_t, cPlayer*, cEntity*)>& hook, int mapIn = 0) {
    TempFolder dir;
    GameRun game{dir / "data", newGame_ThenInGame(inputs), frames + NEW_GAME_SHIFT, "", -1, x, y};
    game.startMap = mapIn;
    std::filesystem::create_directories(game.dataDir);
    const int rc = runGame(game, [&](int64_t frame) {
        cPlayer* pl = cPlayer::getMainPlayer();
        cEntity* e = pl ? pl->mCurrentlyControllingEntity : nullptr;
        if (cCore::mAppState_QuickBool_IsInGame && e && e->mMapPosition) hook(frame - NEW_GAME_SHIFT, pl, e);
    });
    return rc;
}

} // namespace testsupport
