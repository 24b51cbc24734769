// The developer's guide over the whole pack, inside the real game (a development run on the town's gate road):
// the whole F8 run (every map loaded and counted, every table read, every page written, the player's map loaded
// back), the map loads' share of it, the item-source passes and the page writing alone. Goals: the whole run
// under 3 s, the pages alone under 0.5 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/TempFolder.h"
#include "support/GameRun.h"
#include "support/ResetAll.h"

#include "core/cUtil.h"
#include "items/trade/DBTreasure.h"
#include "platform/Log.h"
#include "tools/guide/cGuideMaker.h"
#include "world/DBMap.h"

namespace {
using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct Figures {
    double whole = -1, maps = -1, items = -1, pages = -1;
    int mapsLoaded = 0;
};

// The pieces one after another, then the whole run, which also puts the player's map back.
Figures measure() {
    Figures f;
    Clock::time_point t = Clock::now();
    cGuideMaker::fullyInit_AndReset(true);
    for (int m = 0; m < DBMap::mTotal; m++) {
        cGuideMaker_RegionEntry* r = cGuideMaker::resolveRegionRentryFromMapIndex(m);
        f.mapsLoaded += r || m == 0;
        cGuideMaker::request_Sub_Enemies_Load(m, r, m == 0);
    }
    f.maps = msSince(t);
    t = Clock::now();
    for (int i = 0; i < DBTreasure::mTotal; i++)
        cGuideMaker::request_Sub_Treasure_Load(DBTreasure::getSafe(i));
    cGuideMaker::request_Sub_Entity_Load();
    cGuideMaker::request_Sub_Shop_Load();
    cGuideMaker::request_Sub_Recipe_Load();
    cGuideMaker::request_Sub_FishingArea_Load();
    cGuideMaker::request_Sub_ItemData_Load();
    f.items = msSince(t);
    t = Clock::now();
    cGuideMaker::makePage_FeaturesList();
    cGuideMaker::makePage_POI_MasterList();
    cGuideMaker::makePage_POI_LocationList();
    cGuideMaker::makePage_POI_IndividualPages();
    cGuideMaker::makePage_EntityList();
    cGuideMaker::makePage_ItemList();
    cGuideMaker::makePage_CharacterList();
    cGuideMaker::makePage_CardList();
    f.pages = msSince(t);
    t = Clock::now();
    cGuideMaker::request_All();
    f.whole = msSince(t);
    return f;
}
} // namespace

static void BM_Guide_WholeRunOverThePack(benchmark::State& state) {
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
    Figures f;
    for (auto _ : state) {
        testsupport::resetAll();
        cUtil::setDevelopmentRun(true);
        cGuideMaker::setExportPath(dir / "guide");
        const testsupport::GameRun game{dir / "data", "", 200 + testsupport::NEW_GAME_SHIFT, "", -1, 200.5f, 174.5f};
        testsupport::runGame(game, [&](int64_t frame) {
            if (game.firstGameFrame >= 0 && frame == game.firstGameFrame + 30) f = measure();
        });
        cUtil::setDevelopmentRun(false);
        cGuideMaker::resetAllForTest();
        testsupport::resetAll();
    }
    if (f.whole < 0) state.SkipWithError("the run never reached the game");
    state.counters["whole_run_ms"] = f.whole;
    state.counters["map_loads_ms"] = f.maps;
    state.counters["map_loads_share"] = f.whole > 0 ? f.maps / f.whole : 0;
    state.counters["item_sources_ms"] = f.items;
    state.counters["pages_ms"] = f.pages;
    state.counters["maps_loaded"] = f.mapsLoaded;
}
BENCHMARK(BM_Guide_WholeRunOverThePack)->Iterations(1)->Unit(benchmark::kMillisecond);
