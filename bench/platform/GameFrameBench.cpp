// Steady game frames of the town with 100 creatures walking near the camera, each with its name plate, under the
// HUD (statistics panel, hotbar, minimap): the update (physics steps, every component) plus the software draw at
// 1280 x 720, headless. Drawn at art resolution into the camera's off-screen target and copied once (the game's
// path), against every sprite scaled straight into the window (the old path, kept for comparison); the UI from
// its canvas picture, against every element drawn each frame. Each figure is the median frame; each run builds its
// own world. A run that did not draw the HUD, the minimap or every name plate fails.
#include <benchmark/benchmark.h>

#include "../AllocCounter.h"
#include "GameWorld.h"
#include "platform/CanvasPicture.h"

using benchworld::FrameTimes;
using benchworld::GameWorld;

static void gameFrames(benchmark::State& state, bool artResolution, bool uiPicture = true) {
    const int creatures = static_cast<int>(state.range(0));
    pf::CanvasPicture::setEnabled(uiPicture);
    GameWorld w(creatures, artResolution, true);
    FrameTimes t, update, draw, ui;
    // The UI's share: from the cameras' end to the frame's.
    uint64_t uiAllocs = 0, uiAllocStart = 0;
    pf::Renderer::setAfterCamerasHook([&] {
        ui.start();
        uiAllocStart = AllocCounter::total();
    });
    int fromPicture = 0, frames = 0;
    for (auto _ : state) {
        t.start();
        w.frame(update, draw);
        uiAllocs += AllocCounter::total() - uiAllocStart;
        ui.stop();
        t.stop();
        ++frames;
        for (pf::Canvas* c : pf::Canvas::all())
            if (c->picture().lastStats().fromPicture) {
                ++fromPicture;
                break;
            }
    }
    pf::Renderer::setAfterCamerasHook({});
    pf::CanvasPicture::setEnabled(true);
    const int plates = cDevCrowd::namePlatesShown(), elements = benchworld::Hud::uiElements();
    state.counters["median_ms"] = t.median();
    state.counters["update_median_ms"] = update.median();
    state.counters["draw_median_ms"] = draw.median();
    state.counters["ui_median_ms"] = ui.median();
    // Allocations the canvases made per frame (the UI part of the frame).
    state.counters["ui_allocs_per_frame"] = frames ? double(uiAllocs) / frames : 0;
    state.counters["drawn"] = pf::Renderer::lastDrawCount();
    state.counters["name_plates"] = plates;
    state.counters["ui_elements"] = elements;
    // Of the last frame: elements drawn again over the world, fixed pixels copied from the picture,
    // and elements put over the world from their learnt blend instead of being drawn again.
    int again = 0, copied = 0, blended = 0;
    for (pf::Canvas* c : pf::Canvas::all()) {
        const pf::CanvasPicture::Stats& st = c->picture().lastStats();
        again += st.elementsDrawn, copied += st.pixelsCopied, blended += st.layersBlended;
    }
    state.counters["ui_elements_drawn"] = again;
    state.counters["ui_pixels_copied"] = copied;
    state.counters["ui_layers_blended"] = blended;
    state.counters["minimap"] = w.hud->minimapShown() ? 1 : 0;
    // Frames whose UI came from its picture (the rest drew every element).
    state.counters["ui_picture_frames"] = frames ? double(fromPicture) / frames : 0;
    if (plates < creatures || elements == 0 || !w.hud->minimapShown())
        state.SkipWithError("the frame did not show every name plate, the HUD and the minimap");
}

static void BM_GameFrame_ArtResolution(benchmark::State& state) {
    gameFrames(state, true);
}
BENCHMARK(BM_GameFrame_ArtResolution)->Arg(100)->Iterations(300)->Unit(benchmark::kMillisecond);

// The same with the UI's picture off: every canvas element drawn every frame.
static void BM_GameFrame_ArtResolution_UiDrawnWhole(benchmark::State& state) {
    gameFrames(state, true, false);
}
BENCHMARK(BM_GameFrame_ArtResolution_UiDrawnWhole)->Arg(100)->Iterations(300)->Unit(benchmark::kMillisecond);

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
