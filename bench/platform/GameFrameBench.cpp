// Steady game frames of the town with 100 creatures walking near the camera: the update (physics steps, every
// component) plus the software draw at 1280 x 720, headless. Drawn at art resolution into the camera's
// off-screen target and copied once (the game's path), against every sprite scaled straight into the window
// (the old path, kept for comparison). Each figure is the median frame; each run builds its own world.
#include <benchmark/benchmark.h>

#include "GameWorld.h"

using benchworld::FrameTimes;
using benchworld::GameWorld;

static void gameFrames(benchmark::State& state, bool artResolution) {
    GameWorld w(static_cast<int>(state.range(0)), artResolution);
    FrameTimes t, update, draw;
    for (auto _ : state) {
        t.start();
        w.frame(update, draw);
        t.stop();
    }
    state.counters["median_ms"] = t.median();
    state.counters["update_median_ms"] = update.median();
    state.counters["draw_median_ms"] = draw.median();
    state.counters["drawn"] = pf::Renderer::lastDrawCount();
}

static void BM_GameFrame_ArtResolution(benchmark::State& state) {
    gameFrames(state, true);
}
BENCHMARK(BM_GameFrame_ArtResolution)->Arg(100)->Iterations(300)->Unit(benchmark::kMillisecond);

static void BM_GameFrame_PerSpriteScaled(benchmark::State& state) {
    gameFrames(state, false);
}
BENCHMARK(BM_GameFrame_PerSpriteScaled)->Arg(100)->Iterations(300)->Unit(benchmark::kMillisecond);

// The same frames with and without a half-dark screen fade, alternating in one world: the fade's own cost is
// the difference of the two medians.
static void BM_GameFrame_FadeCost(benchmark::State& state) {
    GameWorld w(static_cast<int>(state.range(0)), true);
    FrameTimes with, without;
    bool on = false;
    for (auto _ : state) {
        on = !on;
        w.fade->setEnabled(on);
        FrameTimes& t = on ? with : without;
        t.start();
        w.frame();
        t.stop();
    }
    const double a = with.median(), b = without.median();
    state.counters["fade_median_ms"] = a;
    state.counters["nofade_median_ms"] = b;
    state.counters["fade_extra_ms"] = a - b;
}
BENCHMARK(BM_GameFrame_FadeCost)->Arg(100)->Iterations(600)->Unit(benchmark::kMillisecond);
