// The area of a bite among the twenty areas, and one frame of the fight with a fish on the line.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "content/DBFishingAreaBH.h"
#include "minigames/fishing/DBFishingArea.h"
#include "minigames/fishing/cFishingGameData.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "support/ResetAll.h"

namespace {

void BM_FishingAreaLookup(benchmark::State& state) {
    pf::setLogToStderr(false);
    testsupport::resetAll();
    DBFishingAreaBH areas;
    areas.loadDatabase();
    // The worst case walks every area: a bite in no area.
    const cMapPosition player(900.0f, 900.0f, 0), lure(901.0f, 900.0f, 0);
    AllocCounter allocs;
    for (auto _ : state)
        benchmark::DoNotOptimize(DBFishingArea::getFromPosition(player, lure));
    allocs.report(state);
    DBFishingArea::resetAllForTest();
}
BENCHMARK(BM_FishingAreaLookup);

void BM_FishingCatchFrame(benchmark::State& state) {
    pf::setLogToStderr(false);
    testsupport::resetAll();
    pf::Random::global().seed(4);
    cFishingGameData f;
    f.mMinigame_Catching_MaxDistanceFromPlayer = 150.0f;
    auto hook = [&] {
        f.mCurrentState = cFishingGameManager::STATE_CATCHING;
        cFishingGameManager::catching_Start(&f);
    };
    hook();
    AllocCounter allocs;
    int frame = 0;
    for (auto _ : state) {
        if (!f.isActive()) hook();
        // The player reels in bursts, as one does.
        f.mMinigame_IsReeling = (++frame / 30) % 2 == 0;
        if (f.mMinigame_IsReeling) cFishingGameManager::catching_Reel(&f);
        cFishingGameManager::state_Update(&f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(f.mMinigame_Catching_DistanceFromPlayer);
    }
    allocs.report(state);
}
BENCHMARK(BM_FishingCatchFrame);

} // namespace
