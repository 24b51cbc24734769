/*
 * Measures two parts of sprite rendering on their own: gathering and sorting draw items, which
 * needs no SDL renderer, and drawing whole frames in software. Both build a scene from the same
 * in-memory atlas and layer list, with a seeded generator for scattered positions, so each run has
 * the same sprites. The drawing half is one shared function that two benchmarks call with a flag
 * for the camera's drawing path. Layers and app state are global, so each benchmark sets them up
 * and clears them again.
 */
#include "platform/App.h"
#include "platform/Atlas.h"
#include "platform/AtlasWriter.h"
#include "platform/Camera.h"
#include "platform/Object.h"
#include "platform/PixelPerfectCamera.h"
#include "platform/Renderer.h"
#include "platform/SortingLayers.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture32.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace pf;

namespace {

// A small atlas of distinct 16x16 tiles, built in memory like the resource pack builds its own.
std::unique_ptr<Atlas> tileAtlas() {
    AtlasWriter w(16);
    // Red rises as green falls: tile 0 is (0, 255, 90) and tile 15 is (225, 30, 90), so both
    // channels stay within a byte.
    for (int i = 0; i < 16; ++i)
        w.addSolid("tile_" + std::to_string(i), 16, 16, Color32{uint8_t(i * 15), uint8_t(255 - i * 15), 90, 255});
    auto out = w.build("bench.png");
    return Atlas::fromMemory("Bench/tiles", out.json, out.png);
}

const char* kLayers[] = {"Ground", "GroundDecor", "Shadows", "Objects", "Roof", "Effects"};

void setUpLayers() {
    // The layer list is global; starting from a reset keeps names from an earlier benchmark out of
    // the count.
    SortingLayers::reset();
    for (const char* l : kLayers)
        SortingLayers::add(l); // 7 with "Default"
}

} // namespace

// Collecting and sorting 2,000 sprites spread over 7 sorting layers, with many ties on sorting order.
static void BM_SubmitAndSort2000Sprites(benchmark::State& state) {
    App::initHeadlessForTest();
    setUpLayers();
    // Only the size is set: this benchmark collects and sorts but draws nothing, so it makes no
    // surface or SDL renderer.
    Renderer::resize(1280, 720);
    auto atlas = tileAtlas();
    Object* camObj = Object::create("Camera");
    auto* cam = camObj->addComponent<Camera>();
    cam->setOrthographicSize(30);
    uint32_t seed = 12345;
    // The unsigned 32-bit product wraps by definition, so the fixed seed gives the same sequence
    // on every run.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < 2000; ++i) {
        Object* o = Object::create("s");
        // The remainder is cast to int before the subtraction, since an unsigned 5 - 40 would wrap
        // to a huge value. The ranges are -40 to 39 and -25 to 24.
        o->setPosition({float(int(next() % 80) - 40), float(int(next() % 50) - 25)});
        auto* r = o->addComponent<SpriteRenderer>(atlas->get("tile_" + std::to_string(i % 16)));
        r->setSortingLayer(int(next() % 7));
        // 20 orders on 7 layers make 140 pairs for 2,000 sprites, about 14 sprites to a pair,
        // which is where the ties come from.
        r->setSortingOrder(int(next() % 20) - 10);
    }
    // Kept outside the loop so its storage can serve again in the next iteration.
    std::vector<Renderer::DrawItem> items;
    for (auto _ : state) {
        Renderer::collect(*cam, items);
        Renderer::sortItems(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["sprites"] = double(items.size());
    App::shutdownForTest();
    SortingLayers::reset();
}
BENCHMARK(BM_SubmitAndSort2000Sprites)->Unit(benchmark::kMicrosecond);

// One frame of a 25x15 tile window plus 200 tinted sprites, drawn with the software renderer at 1280x720 through a
// pixel-perfect camera at zoom 3: into its 427 x 240 art-resolution target and copied once (the game's path), or,
// for comparison, with every sprite scaled into the window on its own.
static void drawTileWindow(benchmark::State& state, bool artResolution) {
    App::initHeadlessForTest();
    setUpLayers();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    Renderer::init(sdl, 1280, 720, SDL_PIXELFORMAT_ARGB8888, surface);
    auto atlas = tileAtlas();
    Object* camObj = Object::create("Camera");
    camObj->setPosition({12.5f, 7.5f});
    auto* cam = camObj->addComponent<Camera>();
    auto* ppc = camObj->addComponent<PixelPerfectCamera>();
    ppc->pixelsPerUnit = 16;
    // 720 / 240 is 3 and 1280 / 400 is 3.2, so 3 is the largest whole zoom that fits both ways;
    // 1280 / 3 rounded up gives the target's width of 427.
    ppc->referenceResolution = {400, 240}; // zoom 3: 15 tiles high
    ppc->drawAtArtResolution = artResolution;
    ppc->refresh();
    benchmark::DoNotOptimize(cam);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 25; ++x) {
            Object* o = Object::create("tile");
            // The half-tile offset puts centres at 0.5 to 24.5 across and 0.5 to 14.5 up, evenly
            // round the camera at (12.5, 7.5).
            o->setPosition({float(x) + 0.5f, float(y) + 0.5f});
            // Tiles side by side differ by 7 in the index and tiles above each other by 1, so
            // neighbours never share a picture: (2, 3) gives 17 % 16 = 1.
            auto* r = o->addComponent<SpriteRenderer>(atlas->get("tile_" + std::to_string((x * 7 + y) % 16)));
            r->setSortingLayer("Ground");
        }
    uint32_t seed = 99;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < 200; ++i) {
        Object* o = Object::create("sprite");
        o->setPosition({float(next() % 2500) / 100.f, float(next() % 1500) / 100.f});
        auto* r = o->addComponent<SpriteRenderer>(atlas->get("tile_" + std::to_string(i % 16)));
        r->setSortingLayer("Objects");
        // A smaller y gives a higher order, in steps of a tenth of a unit: y 2.5 gives -25 and y
        // 10 gives -100.
        r->setSortingOrder(-int(o->position().y * 10));
        // An alpha of 200 makes these sprites blend with the tiles under them instead of just
        // replacing them.
        r->setColor({255, 255, 255, 200});
    }
    for (auto _ : state) {
        Renderer::renderFrame();
        benchmark::ClobberMemory();
    }
    state.counters["drawn"] = double(Renderer::lastDrawCount());
    App::shutdownForTest();
    // The atlas is let go while the renderer still exists, and the surface is freed last because
    // the SDL renderer draws into it.
    atlas.reset();
    Renderer::shutdown();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    SortingLayers::reset();
}

static void BM_DrawTileWindowSoftware(benchmark::State& state) {
    drawTileWindow(state, true);
}
BENCHMARK(BM_DrawTileWindowSoftware)->Unit(benchmark::kMillisecond);

static void BM_DrawTileWindowSoftware_PerSpriteScaled(benchmark::State& state) {
    drawTileWindow(state, false);
}
BENCHMARK(BM_DrawTileWindowSoftware_PerSpriteScaled)->Unit(benchmark::kMillisecond);
