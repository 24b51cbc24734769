// Drawing a crowd: the town with 100 creatures walking near the camera, their skeleton parts turned and mirrored
// as they walk, drawn at art resolution by the headless software renderer (the draw alone, the update outside
// the timing); once through our turned blit and once through SDL's turned copy for comparison. And the sorted
// renderer's frame, which after its warm-up allocates nothing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "GameWorld.h"
#include "platform/App.h"
#include "platform/Atlas.h"
#include "platform/AtlasWriter.h"
#include "platform/Camera.h"
#include "platform/Object.h"
#include "platform/PixelPerfectCamera.h"
#include "platform/Renderer.h"
#include "platform/RotatedSpriteBlit.h"
#include "platform/SortingGroup.h"
#include "platform/SortingLayers.h"
#include "platform/SpriteRenderer.h"

using benchworld::FrameTimes;
using benchworld::GameWorld;

namespace {

// SDL's own allocations (its surfaces), counted through its memory hooks around the allocator it had.
std::atomic<uint64_t> gSdlAllocs{0};
SDL_malloc_func gMalloc = nullptr;
SDL_calloc_func gCalloc = nullptr;
SDL_realloc_func gRealloc = nullptr;
SDL_free_func gFree = nullptr;

void* countedMalloc(size_t n) {
    gSdlAllocs.fetch_add(1, std::memory_order_relaxed);
    return gMalloc(n);
}
void* countedCalloc(size_t n, size_t size) {
    gSdlAllocs.fetch_add(1, std::memory_order_relaxed);
    return gCalloc(n, size);
}
void* countedRealloc(void* p, size_t n) {
    if (!p) gSdlAllocs.fetch_add(1, std::memory_order_relaxed);
    return gRealloc(p, n);
}

struct SdlAllocCount {
    SdlAllocCount() {
        SDL_GetMemoryFunctions(&gMalloc, &gCalloc, &gRealloc, &gFree);
        SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, gFree);
    }
    ~SdlAllocCount() { SDL_SetMemoryFunctions(gMalloc, gCalloc, gRealloc, gFree); }
};

void crowdDraw(benchmark::State& state, bool ourBlit) {
    GameWorld w(static_cast<int>(state.range(0)), true);
    pf::RotatedSpriteBlit::setEnabled(ourBlit);
    SdlAllocCount sdlCount;
    FrameTimes draw;
    uint64_t sdlAllocs = 0, blits = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pf::App::runFrame(pf::App::HeadlessFrameSeconds);
        const uint64_t a0 = gSdlAllocs.load(), b0 = pf::RotatedSpriteBlit::drawCount();
        state.ResumeTiming();
        draw.start();
        pf::Renderer::renderFrame();
        draw.stop();
        sdlAllocs += gSdlAllocs.load() - a0;
        blits += pf::RotatedSpriteBlit::drawCount() - b0;
        ++frames;
    }
    state.counters["draw_median_ms"] = draw.median();
    state.counters["drawn"] = pf::Renderer::lastDrawCount();
    state.counters["turned_blits_per_frame"] = double(blits) / double(frames);
    state.counters["sdl_allocs_per_frame"] = double(sdlAllocs) / double(frames);
    // One frame drawn both ways from the same state: how much of the picture the turned blit changes.
    std::vector<uint32_t> ours, sdls;
    pf::RotatedSpriteBlit::setEnabled(true);
    pf::Renderer::renderFrame();
    pf::Renderer::readOutputPixels(0, 0, 1280, 720, ours);
    if (const char* dir = std::getenv("LORWYCK_BENCH_SHOTS"))
        pf::Renderer::saveScreenshot(std::string(dir) + "/crowd_blit.png");
    pf::RotatedSpriteBlit::setEnabled(false);
    pf::Renderer::renderFrame();
    pf::Renderer::readOutputPixels(0, 0, 1280, 720, sdls);
    if (const char* dir = std::getenv("LORWYCK_BENCH_SHOTS"))
        pf::Renderer::saveScreenshot(std::string(dir) + "/crowd_sdl.png");
    pf::RotatedSpriteBlit::setEnabled(true);
    size_t differing = 0;
    for (size_t i = 0; i < ours.size() && i < sdls.size(); ++i)
        differing += ours[i] != sdls[i];
    state.counters["pixels_unlike_sdl"] = double(differing);
    if (ours.empty()) state.SkipWithError("the frame could not be read back");
    if (ourBlit && blits == 0) state.SkipWithError("no part went through the turned blit: the crowd shows none");
}

} // namespace

static void BM_SkeletonCrowd_Draw_TurnedBlit(benchmark::State& state) {
    crowdDraw(state, true);
}
BENCHMARK(BM_SkeletonCrowd_Draw_TurnedBlit)->Arg(100)->Iterations(300)->Unit(benchmark::kMillisecond);

static void BM_SkeletonCrowd_Draw_SdlTurnedCopy(benchmark::State& state) {
    crowdDraw(state, false);
}
BENCHMARK(BM_SkeletonCrowd_Draw_SdlTurnedCopy)->Arg(100)->Iterations(300)->Unit(benchmark::kMillisecond);

// 2,000 sprites over 7 sorting layers, a third of them in sorting groups of 4, a tenth mirrored, half of them off
// screen, through a pixel-perfect camera: whole frames, every allocation through operator new counted after the
// first frames. Fails if a frame allocates.
static void BM_SortedRenderer_FrameAllocations(benchmark::State& state) {
    pf::setLogToStderr(false);
    pf::App::initHeadlessForTest();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    pf::Renderer::init(sdl, 1280, 720, SDL_PIXELFORMAT_ARGB8888, surface);
    pf::SortingLayers::reset();
    for (const char* l : {"Ground", "GroundDecor", "Shadows", "Objects", "Roof", "Effects"})
        pf::SortingLayers::add(l);
    pf::AtlasWriter aw(16);
    for (int i = 0; i < 16; ++i)
        aw.addSolid("tile_" + std::to_string(i), 16, 16, pf::Color32{uint8_t(i * 15), uint8_t(255 - i * 15), 90, 255});
    auto built = aw.build("bench.png");
    auto atlas = pf::Atlas::fromMemory("Bench/tiles", built.json, built.png);
    pf::Object* camObj = pf::Object::create("Camera");
    auto* cam = camObj->addComponent<pf::Camera>();
    cam->setOrthographicSize(22);
    auto* ppc = camObj->addComponent<pf::PixelPerfectCamera>();
    ppc->pixelsPerUnit = 16;
    ppc->referenceResolution = {640, 360};
    ppc->refresh();
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    pf::Object* group = nullptr;
    for (int i = 0; i < 2000; ++i) {
        pf::Object* parent = nullptr;
        if (i % 3 == 0) {
            if (i % 12 == 0) {
                group = pf::Object::create("group");
                group->setPosition({float(int(next() % 100) - 50), float(int(next() % 60) - 30)});
                auto* g = group->addComponent<pf::SortingGroup>();
                g->setSortingLayer(int(next() % 7));
            }
            parent = group;
        }
        pf::Object* o = pf::Object::create("s", parent);
        o->setLocalPosition({float(int(next() % 100) - 50) * (parent ? 0.02f : 1), float(int(next() % 60) - 30)});
        auto* r = o->addComponent<pf::SpriteRenderer>(atlas->get("tile_" + std::to_string(i % 16)));
        r->setSortingLayer(int(next() % 7));
        r->setSortingOrder(int(next() % 20) - 10);
        r->setFlipX(i % 10 == 0);
    }
    for (int i = 0; i < 10; ++i)
        pf::Renderer::renderFrame();
    uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        const uint64_t a0 = AllocCounter::total();
        pf::Renderer::renderFrame();
        allocs += AllocCounter::total() - a0;
        ++frames;
    }
    state.counters["drawn"] = pf::Renderer::lastDrawCount();
    state.counters["allocs_per_frame"] = double(allocs) / double(frames);
    if (allocs != 0) state.SkipWithError("the sorted renderer allocated during its frames");
    pf::App::shutdownForTest();
    pf::Renderer::shutdown();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    pf::SortingLayers::reset();
    pf::setLogToStderr(true);
}
BENCHMARK(BM_SortedRenderer_FrameAllocations)->Unit(benchmark::kMillisecond);
