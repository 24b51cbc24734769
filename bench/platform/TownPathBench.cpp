// The worst path request in the real town: the stand-in world's town map loaded as the game loads it, the live
// window over Ashwick's market, and of a few hundred requests across that window (from every fifth tile to
// targets three to twelve tiles off in eight directions) the one that took longest is measured (goal: 10 us).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocCounter.h"
#include "GameWorld.h"
#include "entities/cPathFinding_2DTopDown.h"
#include "world/cMapManager.h"

namespace {

// Ashwick's market, where --new-game-start 384.5,624.5,0 puts the hero.
constexpr float MARKET_X = 384.5f, MARKET_Y = 624.5f;

struct Request {
    float fromX, fromY, toX, toY;
};

bool ask(cEntity& e, const Request& r) {
    e.mMapPosition->set(r.fromX, r.fromY, 0);
    cPathFinding_2DTopDown::updateManual();
    return cPathFinding_2DTopDown::request(&e, cMapPosition(r.toX, r.toY, 0), 1,
                                           cPathFinding_2DTopDown::BEHAVIOUR_NPC_CHASINGCOMBATTARGET);
}

void BM_PathFinding_WorstRequestInTheTown(benchmark::State& state) {
    benchworld::GameWorld w(0, true);
    w.camera->setPosition({MARKET_X, -MARKET_Y});
    cCamera::mPercChanger_FollowX.setCurrentAndTarget_AsSame(MARKET_X);
    cCamera::mPercChanger_FollowY.setCurrentAndTarget_AsSame(-MARKET_Y);
    cCamera::mMapPosition.set(MARKET_X, MARKET_Y);
    cMapPresenter::sync_Main(false);
    cPathFinding_2DTopDown::resetAllForTest();
    cEntity e;
    const int halfW = std::max(1, int(cCamera::mCameraSize_Ormet_WHalf)),
              halfH = std::max(1, int(cCamera::mCameraSize_Ormet_HHalf));
    const float dirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    Request worst{};
    double worstSeconds = -1;
    int tried = 0, found = 0;
    for (int dy = -halfH; dy <= halfH; dy += 5)
        for (int dx = -halfW; dx <= halfW; dx += 5)
            for (const auto& d : dirs)
                for (float reach : {3.0f, 7.0f, 12.0f}) {
                    const Request r{MARKET_X + float(dx), MARKET_Y + float(dy), MARKET_X + float(dx) + d[0] * reach,
                                    MARKET_Y + float(dy) + d[1] * reach};
                    found += ask(e, r);
                    ++tried;
                    // The fastest of a few asks: the machine's noise only ever adds.
                    double best = 1e9;
                    for (int i = 0; i < 8; ++i) {
                        const auto t0 = std::chrono::steady_clock::now();
                        benchmark::DoNotOptimize(ask(e, r));
                        best = std::min(best,
                                        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
                    }
                    if (best > worstSeconds) worstSeconds = best, worst = r;
                }
    const AllocCounter allocs;
    for (auto _ : state)
        benchmark::DoNotOptimize(ask(e, worst));
    allocs.report(state);
    state.counters["requests_tried"] = tried;
    state.counters["requests_found"] = found;
    state.counters["worst_from_x"] = worst.fromX;
    state.counters["worst_from_y"] = worst.fromY;
    state.counters["worst_to_x"] = worst.toX;
    state.counters["worst_to_y"] = worst.toY;
    // A window without the town's streets and walls finds every path or none: it is not the town it names.
    if (cMapManager::mCurrentMapIndex != 0) state.SkipWithError("the town map is not the one loaded");
    if (found == 0 || found == tried) state.SkipWithError("every request found a path, or none did: not the town");
}
BENCHMARK(BM_PathFinding_WorstRequestInTheTown)->Unit(benchmark::kMicrosecond);

} // namespace
