#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/demo/PlatformDemo.h"

#include "app/cCoreScenes.h"
#include "app/cDevCrowd.h"
#include "app/cDormantDemo.h"
#include "content/DBMapObjectBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "saves/cNewGameManagerBH.h"
#include "tools/guide/cGuideMaker.h"

// `--scene NAME` opens another registered scene first (the platform's proving scene
// "Scenes/platformDemo", or a game scene, which then goes through the splash). It is taken out before
// the platform parses the rest. `--make-tilesets DIR` is the developer's palette export for the map editor:
// once the map object table is loaded it writes the palette sheet and its key into DIR.
// `--new-game-start X,Y,MAP` puts a new game's hero elsewhere than the cellar of map 1, so a scripted run can
// begin where it means to test (Ashwick's south gate street is 369.5,643.5,0); a malformed value is refused.
// `--guide DIR` makes the run a development run: in the game the main player's F8 writes the developer's HTML
// guide into DIR (created when missing); the pictures it shows are read from DIR/images, which it never writes.
// `--crowd N` is the developer's busy frame: once the game runs, N tame animals with their names over their heads
// stand round the hero in the first view (with `--new-game-start 384.5,624.5,0`, Ashwick's market); a malformed
// count is refused.
static std::string takeOption(int& argc, char** argv, const std::string& name) {
    std::string value;
    std::vector<char*> kept;
    for (int i = 0; i < argc; i++) {
        std::string a = argv[i];
        if (a == name && i + 1 < argc) {
            value = argv[++i];
        } else if (a.rfind(name + "=", 0) == 0) {
            value = a.substr(name.size() + 1);
        } else {
            kept.push_back(argv[i]);
        }
    }
    for (size_t i = 0; i < kept.size(); i++)
        argv[i] = kept[i];
    argc = static_cast<int>(kept.size());
    return value;
}

int main(int argc, char** argv) {
    std::string firstScene = takeOption(argc, argv, "--scene");
    const std::string tilesetsDir = takeOption(argc, argv, "--make-tilesets");
    if (!tilesetsDir.empty()) {
        DBMapObjectBH::mMakeTilesets = true;
        DBMapObjectBH::mMakeTilesets_Folder = tilesetsDir;
    }
    const std::string newGameStart = takeOption(argc, argv, "--new-game-start");
    const std::string guideDir = takeOption(argc, argv, "--guide");
    const std::string crowdText = takeOption(argc, argv, "--crowd");
    pf::CommandLine cl = pf::parseCommandLineFull(
        argc, argv,
        "Game options:\n"
        "  --new-game-start X,Y,MAP    A new game's hero starts at this tile of this map (e.g. 369.5,643.5,0)\n"
        "  --scene NAME                Open this registered scene first\n"
        "  --make-tilesets DIR         Write the map editor's palette sheet and key into DIR\n"
        "  --guide DIR                 Development run: F8 in the game writes the HTML guide into DIR\n"
        "  --crowd N                   Developer: N creatures round the hero once the game runs (1 to 400;\n"
        "                              with --new-game-start 384.5,624.5,0 Ashwick's market)");
    if (cl.exit) return cl.exitCode;
    pf::App::openLogFile(cl.options.logFile);
    if (!newGameStart.empty()) {
        float x = 0, y = 0;
        int map = 0;
        char tail = 0;
        if (std::sscanf(newGameStart.c_str(), "%f,%f,%d%c", &x, &y, &map, &tail) != 3 || map < 0 || !std::isfinite(x) ||
            !std::isfinite(y)) {
            pf::logError(fmt::format("--new-game-start wants X,Y,MAP, not \"{}\"", newGameStart));
            pf::setLogFile("");
            return 2;
        }
        cNewGameManagerBH::NEWGAME_STARTINGPOSITION.set(x, y, map);
    }
    int crowd = 0;
    if (!crowdText.empty() && (crowd = cDevCrowd::parseCount(crowdText)) == 0) {
        pf::setLogFile("");
        return 2;
    }
    if (!guideDir.empty()) {
        cUtil::setDevelopmentRun(true);
        cGuideMaker::setExportPath(guideDir);
    }
    const pf::AppOptions& options = cl.options;
    if (!options.dataDir.empty()) pf::Files::setDataDir(options.dataDir);
    pf::Resources::setRoot(options.resourcesDir);
    return pf::App::run(options, [firstScene, crowd] {
        pf::Time::setFixedDeltaTime(cGameSettings::PHYSICS_FIXEDDELTATIME);
        PlatformDemo::registerScene();
        cDormantDemo::registerScene();
        cCoreScenes::registerAll();
        pf::Scenes::load(firstScene.empty() ? std::string(cCoreScenes::SCENE_SPLASH) : firstScene);
        if (crowd > 0) cDevCrowd::createKept(crowd);
    });
}
