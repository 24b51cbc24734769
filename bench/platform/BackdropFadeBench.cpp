// One frame of the main menu's backdrop fading: the 1600 x 900 picture fitted over a 1280 x 720 screen at a new
// alpha every frame, with its four translucent edge gradients over it, drawn from their copies at the drawn size
// (goal: well inside a 16.7 ms frame, worst frame included). Straight into the game's own surface, as the
// headless game draws, and for comparison through SDL's blit of the same copies.
#include "platform/App.h"
#include "platform/Renderer.h"
#include "platform/ScaledSpriteCache.h"
#include "platform/Sprite.h"
#include "platform/Texture32.h"
#include "platform/Time.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace pf;

namespace {

std::shared_ptr<Texture32> picture(int w, int h, bool opaque) {
    auto t = Texture32::create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->setPixel(x, y,
                        {uint8_t(x * 7 + y), uint8_t(y * 5 + 3 * x), uint8_t((x ^ y) * 3),
                         uint8_t(opaque ? 255 : (x + y) % 256)});
    t->apply();
    return t;
}

void fadeFrames(benchmark::State& state, bool ownOutput) {
    App::initHeadlessForTest();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    Renderer::init(sdl, 1280, 720, SDL_PIXELFORMAT_ARGB8888, ownOutput ? surface : nullptr);
    auto backdrop = picture(1600, 900, true);
    auto across = picture(100, 160, false);
    auto down = picture(160, 100, false);
    Sprite* b = backdrop->createSprite({0, 0, 1600, 900}, {0.5f, 0.5f}, 100);
    Sprite* h = across->createSprite({0, 0, 100, 160}, {0.5f, 0.5f}, 100);
    Sprite* v = down->createSprite({0, 0, 160, 100}, {0.5f, 0.5f}, 100);
    struct Draw {
        Sprite* sprite;
        Rectf at;
    };
    const Draw gradients[] = {
        {h, {-32, -80, 1344, 160}}, {h, {-32, 640, 1344, 160}}, {v, {-80, -18, 160, 755}}, {v, {1200, -18, 160, 755}}};
    int frame = 0;
    auto draw = [&] {
        SDL_SetRenderDrawColor(sdl, 20, 20, 30, 255);
        SDL_RenderClear(sdl);
        const uint8_t alpha = uint8_t(255 - (frame++ % 100));
        ScaledSpriteCache::draw(sdl, *b, {-32, -18, 1344, 756}, {255, 255, 255, alpha});
        for (const Draw& g : gradients)
            ScaledSpriteCache::draw(sdl, *g.sprite, g.at, {255, 255, 255, 255});
        SDL_RenderFlush(sdl);
    };
    // The copies are made the first time the press-start screen shows, long before the fade.
    draw();
    double worstMs = 0;
    for (auto _ : state) {
        Stopwatch watch;
        watch.start();
        draw();
        watch.stop();
        worstMs = std::max(worstMs, watch.elapsedMsPrecise());
        benchmark::ClobberMemory();
    }
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["within_16_7ms"] = worstMs < 16.7 ? 1 : 0;
    state.counters["copies"] = double(ScaledSpriteCache::count());
    ScaledSpriteCache::clear();
    App::shutdownForTest();
    Renderer::shutdown();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// The menu's first frame: the pack's small backdrop (64 x 36) and edges (4 x 32, 32 x 4) stretched over the
// screen, their copies made as they are first drawn, every iteration from none.
void BM_MenuBackdrop_FirstFrame(benchmark::State& state) {
    App::initHeadlessForTest();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    Renderer::init(sdl, 1280, 720, SDL_PIXELFORMAT_ARGB8888, surface);
    auto backdrop = picture(64, 36, true);
    auto across = picture(4, 32, false);
    auto down = picture(32, 4, false);
    Sprite* b = backdrop->createSprite({0, 0, 64, 36}, {0.5f, 0.5f}, 100);
    Sprite* h = across->createSprite({0, 0, 4, 32}, {0.5f, 0.5f}, 100);
    Sprite* v = down->createSprite({0, 0, 32, 4}, {0.5f, 0.5f}, 100);
    size_t bytes = 0;
    bool drawn = true;
    for (auto _ : state) {
        state.PauseTiming();
        ScaledSpriteCache::clear();
        state.ResumeTiming();
        drawn = ScaledSpriteCache::draw(sdl, *b, {-32, -18, 1343, 756}, {255, 255, 255, 255}) && drawn;
        for (Rectf at : {Rectf{-32, -80, 1344, 160}, Rectf{-32, 640, 1344, 160}})
            drawn = ScaledSpriteCache::draw(sdl, *h, at, {0, 0, 0, 150}) && drawn;
        for (Rectf at : {Rectf{-80, -18, 160, 755}, Rectf{1200, -18, 160, 755}})
            drawn = ScaledSpriteCache::draw(sdl, *v, at, {0, 0, 0, 150}) && drawn;
        SDL_RenderFlush(sdl);
        bytes = ScaledSpriteCache::bytes();
        benchmark::ClobberMemory();
    }
    state.counters["copies_kB"] = double(bytes) / 1024.0;
    if (!drawn) state.SkipWithError("a picture was not drawn from its copy");
    ScaledSpriteCache::clear();
    App::shutdownForTest();
    Renderer::shutdown();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

void BM_MenuBackdropFade_Frame(benchmark::State& state) {
    fadeFrames(state, true);
}

void BM_MenuBackdropFade_Frame_ThroughSdl(benchmark::State& state) {
    fadeFrames(state, false);
}

} // namespace

BENCHMARK(BM_MenuBackdrop_FirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuBackdropFade_Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuBackdropFade_Frame_ThroughSdl)->Unit(benchmark::kMillisecond);
