// The game itself, headless through splash and the main menu (a new character in the first slot, as a player
// makes one) into the game, then two map changes behind the fade (into a dungeon and back), as a teleport
// makes them. The frame-time log the executable writes with
// --log-frame-times is read back: the worst frame of entering the game and of each faded change, update
// plus draw. Goal: no frame over 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/TempFolder.h"
#include "support/MenuRoad.h"
#include "support/ResetAll.h"

#include "app/cCoreScenes.h"
#include "core/cGameSettings.h"
#include "core/cStepTrace.h"
#include "entities/cEntity.h"
#include "platform/App.h"
#include "platform/Component.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "world/cMapManager.h"

namespace {

// The player's road: press start at 150, a new character in the first slot, enter; the game scene is ready
// by about frame 330.
constexpr int FRAME_PRESS_START = 150;
constexpr int FRAME_TO_DUNGEON = 300 + testsupport::MENU_ROAD_SHIFT; // long after the game scene is ready
constexpr int FRAME_BACK_TO_TOWN = 480 + testsupport::MENU_ROAD_SHIFT;
constexpr int FRAME_LAST = 680 + testsupport::MENU_ROAD_SHIFT; // both fades are back in by then

// Where the carried players stand: dungeon 1's first room, then the town cell they came from.
class MapChangeDriver : public pf::Component {
public:
    pf::Vec2 townTile{};
    inline static int sMapBeforeReturn = -1;
    void update() override {
        const int64_t f = pf::Time::frameCount();
        if (f == FRAME_BACK_TO_TOWN - 1) sMapBeforeReturn = cMapManager::mCurrentMapIndex;
        if (f == FRAME_TO_DUNGEON) {
            if (cMapManager::mCarryOverEntityList_Total > 0 && cMapManager::mCarryOverEntityList[0]->mMapPosition)
                townTile = {cMapManager::mCarryOverEntityList[0]->mMapPosition->mX,
                            cMapManager::mCarryOverEntityList[0]->mMapPosition->mY};
            cMapManager::loadMap_RequestWithFade(20, 20, 1, 1);
        }
        if (f == FRAME_BACK_TO_TOWN) cMapManager::loadMap_RequestWithFade(townTile.x, townTile.y, 0, 1);
    }
};

// Where the first game frames go: the time from each step of the game state's sequences ("enter:", "game:") to
// the next, summed by step over the frame entering the game and the one after it.
struct StepClock {
    using Clock = std::chrono::steady_clock;
    std::map<std::string, double> msByStep;
    std::string last;
    Clock::time_point lastAt;
    int64_t firstFrame = -1;
    void onStep(std::string_view name) {
        const bool gameSequence = name.starts_with("enter:") || name.starts_with("game:");
        const int64_t f = pf::Time::frameCount();
        if (gameSequence && firstFrame < 0) firstFrame = f;
        const Clock::time_point now = Clock::now();
        if (!last.empty()) msByStep[last] += std::chrono::duration<double, std::milli>(now - lastAt).count();
        last.clear();
        if (gameSequence && firstFrame >= 0 && f <= firstFrame + 1) {
            last = std::string(name);
            lastAt = now;
        }
    }
};

struct Window {
    double worst = 0;
    int over = 0; // frames over 16.7 ms
    void add(double ms) {
        worst = std::max(worst, ms);
        if (ms > 1000.0 / 60.0) over++;
    }
};

} // namespace

static void BM_GameRun_EnterAndFadedMapChanges(benchmark::State& state) {
    // The game's static pools outlive the frame loop's scene objects, as they do in the game itself, which runs
    // the loop once; a repetition or an interleaved second run is refused rather than reading freed objects.
    static bool sHasRun = false;
    if (sHasRun) {
        state.SkipWithError("the game runs once per process; run this benchmark without repetitions");
        for (auto _ : state) {
        }
        return;
    }
    sHasRun = true;
    pf::setLogToStderr(false);
    TempFolder dir;
    const std::string script = dir / "enter.txt";
    const std::string times = dir / "frames.txt";
    std::ofstream(script) << testsupport::menuRoad_NewGame();
    int maps = -1;
    StepClock steps;
    for (auto _ : state) {
        // The game starts from a clean process: nothing another benchmark left in the pools or tables.
        testsupport::resetAll();
        pf::Files::setDataDir(dir / "data");
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        pf::AppOptions options;
        options.headless = true;
        options.frames = FRAME_LAST;
        options.inputScript = script;
        options.frameTimesFile = times;
        cStepTrace::setListener([&steps](std::string_view name) { steps.onStep(name); });
        const int rc = pf::App::run(options, [] {
            pf::Time::setFixedDeltaTime(cGameSettings::PHYSICS_FIXEDDELTATIME);
            cCoreScenes::registerAll();
            pf::Scenes::load(std::string(cCoreScenes::SCENE_SPLASH));
            pf::Object* o = pf::Object::create("MapChangeDriver");
            o->setKeepAcrossScenes(true);
            o->addComponent<MapChangeDriver>();
        });
        cStepTrace::setListener(nullptr);
        maps = cMapManager::mCurrentMapIndex;
        // What the run left in the static managers and tables would change the figures of the next benchmark.
        testsupport::resetAll();
        if (rc != 0) state.SkipWithError("the game run failed");
    }
    // Lines: frame, update ms, draw ms, state.
    Window splash, menu, entering, toDungeon, backToTown;
    int gameFrames = 0;
    double firstGameFrame = 0;
    std::ifstream in(times);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        long long frame = 0;
        double update = 0, draw = 0;
        std::string where;
        if (!(s >> frame >> update >> draw >> where)) continue;
        const double ms = update + draw;
        if (where != "game") {
            (where == "mainmenu" ? menu : splash).add(ms);
            continue;
        }
        if (gameFrames++ == 0) firstGameFrame = ms;
        if (frame < FRAME_TO_DUNGEON)
            entering.add(ms);
        else if (frame < FRAME_BACK_TO_TOWN)
            toDungeon.add(ms);
        else
            backToTown.add(ms);
    }
    state.counters["splash_worst_ms"] = splash.worst;
    state.counters["menu_worst_ms"] = menu.worst;
    state.counters["first_game_frame_ms"] = firstGameFrame;
    state.counters["enter_worst_ms"] = entering.worst;
    state.counters["to_dungeon_worst_ms"] = toDungeon.worst;
    state.counters["back_to_town_worst_ms"] = backToTown.worst;
    state.counters["frames_over_16_7ms_after_splash"] =
        static_cast<double>(menu.over + entering.over + toDungeon.over + backToTown.over);
    state.counters["game_frames"] = gameFrames;
    // The three costliest steps of entering (a step runs until the next one starts).
    std::vector<std::pair<double, std::string>> costliest;
    for (const auto& [name, ms] : steps.msByStep)
        costliest.emplace_back(ms, name);
    std::sort(costliest.rbegin(), costliest.rend());
    for (size_t i = 0; i < costliest.size() && i < 3; i++) {
        std::string name = costliest[i].second;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        state.counters["first_frames_ms_" + name] = costliest[i].first;
    }
    // Without game frames every figure above is a main-menu frame's: the run never reached what it names.
    if (gameFrames == 0) state.SkipWithError("the run never entered the game");
    // In the dungeon between the changes and back in the town at the end, so both changes ran.
    state.counters["map_between"] = MapChangeDriver::sMapBeforeReturn;
    state.counters["final_map"] = maps;
    pf::setLogToStderr(true);
}
BENCHMARK(BM_GameRun_EnterAndFadedMapChanges)->Iterations(1)->Unit(benchmark::kMillisecond);
