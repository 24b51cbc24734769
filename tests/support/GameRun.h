#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "app/cCoreScenes.h"
#include "core/cGameSettings.h"
#include "core/cStepTrace.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "saves/cNewGameManagerBH.h"

namespace testsupport {

// One run of the real game in this process, headless, from the splash.
struct GameRun {
    // The run's data folder; the input script is written into it as "input.txt".
    std::string dataDir;
    // Input script lines (see MenuRoad.h for the road through the main menu).
    std::string script;
    int frames = 0;
    // A screenshot of that frame, when a file is named.
    std::string screenshotFile;
    int screenshotFrame = -1;
    // Where the new game starts on map 0, unless the run keeps the new game's own start (a cellar on map 1).
    float startX = 0, startY = 0;
    bool keepNewGameStart = false;
    // The random seed, as "--seed" sets it, when one is given (the field runs need their rats where they were).
    int64_t seed = -1;
};

// Runs the game; onGameFrame is called once a frame inside the game state, after the dialogue step, with the
// frame's number, and onMenuFrame, when given, once a frame in the main menu, after its message box. The new
// game's start position and the step trace are restored afterwards.
inline int runGame(const GameRun& runIn, const std::function<void(int64_t)>& onGameFrame,
                   const std::function<void(int64_t)>& onMenuFrame = {}) {
    const std::string script = runIn.dataDir + "/input.txt";
    pf::Files::setDataDir(runIn.dataDir);
    std::ofstream(script) << runIn.script;
    cStepTrace::setListener([&](std::string_view s) {
        if (s == "game:cDialogueManager::updateManual" && onGameFrame) onGameFrame(pf::Time::frameCount());
        if (s == "menu:cWindow_Message::updateManual2" && onMenuFrame) onMenuFrame(pf::Time::frameCount());
    });
    pf::AppOptions o;
    o.headless = true;
    o.frames = runIn.frames;
    o.dataDir = runIn.dataDir;
    o.resourcesDir = LORWYCK_RESOURCES_DIR;
    o.inputScript = script;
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
    if (!runIn.keepNewGameStart) cNewGameManagerBH::NEWGAME_STARTINGPOSITION.set(runIn.startX, runIn.startY, 0);
    const int rc = pf::App::run(o, [] {
        pf::Time::setFixedDeltaTime(cGameSettings::PHYSICS_FIXEDDELTATIME);
        cCoreScenes::registerAll();
        pf::Scenes::load(std::string(cCoreScenes::SCENE_SPLASH));
    });
    cNewGameManagerBH::NEWGAME_STARTINGPOSITION = newGameStart;
    cStepTrace::resetAllForTest();
    return rc;
}

// Where run tests leave their screenshots for a person to look at.
inline std::string runShotPath(const std::string& nameIn) {
    return std::string(LORWYCK_RESOURCES_DIR) + "/../tests/" + nameIn;
}

} // namespace testsupport
