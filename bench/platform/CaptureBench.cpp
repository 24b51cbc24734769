#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/Object.h"
#include "platform/PixelPerfectCamera.h"
#include "platform/Renderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture32.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace pf;

namespace {

// A 1280x720 game frame of textured pixel-art tiles (a few colours per tile, as the art has) drawn by the
// headless software renderer, so the capture and the PNG encoding see a screen like the game's.
struct GameScreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::shared_ptr<Texture32> tiles;

    GameScreen() {
        App::initHeadlessForTest();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        Renderer::init(sdl, 1280, 720, SDL_PIXELFORMAT_ARGB8888, surface);
        tiles = Texture32::create(16 * 16, 16);
        uint32_t seed = 7;
        auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
        std::vector<Sprite*> sprites;
        for (int t = 0; t < 16; ++t) {
            const Color32 palette[4] = {{uint8_t(t * 15), uint8_t(120 + t * 5), 70, 255},
                                        {uint8_t(t * 15 + 20), uint8_t(140 + t * 5), 80, 255},
                                        {uint8_t(t * 10), uint8_t(90 + t * 4), 60, 255},
                                        {200, 190, uint8_t(t * 12), 255}};
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    tiles->setPixel(t * 16 + x, y, palette[(next() >> 13) % 4]);
            sprites.push_back(tiles->createSprite({float(t * 16), 0, 16, 16}, {0.5f, 0.5f}, 16));
        }
        tiles->apply();
        Object* camObj = Object::create("Camera");
        camObj->setPosition({12.5f, 7.5f});
        camObj->addComponent<Camera>();
        auto* ppc = camObj->addComponent<PixelPerfectCamera>();
        ppc->pixelsPerUnit = 16;
        ppc->referenceResolution = {400, 240};
        ppc->refresh();
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 27; ++x) {
                Object* o = Object::create("tile");
                o->setPosition({float(x) + 0.5f, float(y) + 0.5f});
                o->addComponent<SpriteRenderer>(sprites[size_t((x * 7 + y * 3) % 16)]);
            }
        Renderer::renderFrame();
    }
    ~GameScreen() {
        Renderer::setAfterCamerasHook(nullptr);
        App::shutdownForTest();
        tiles.reset();
        Renderer::shutdown();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

} // namespace

// What a cloud save adds to its frame: the screen read into the cover texture (made once) and encoded as PNG.
static void BM_CloudCover_CaptureAndEncode_1280x720(benchmark::State& state) {
    GameScreen screen;
    auto cover = Texture32::create(1280, 720);
    size_t bytes = 0;
    for (auto _ : state) {
        Renderer::readScreen(*cover);
        std::vector<uint8_t> png = cover->encodePng();
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_kB"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_CloudCover_CaptureAndEncode_1280x720)->Unit(benchmark::kMillisecond);

// The whole frame that takes the cover: the world drawn, the capture after the cameras, the encoding.
static void BM_CloudCover_FrameWithCapture_1280x720(benchmark::State& state) {
    GameScreen screen;
    auto cover = Texture32::create(1280, 720);
    Renderer::setAfterCamerasHook([&] {
        Renderer::readScreen(*cover);
        std::vector<uint8_t> png = cover->encodePng();
        benchmark::DoNotOptimize(png.data());
    });
    for (auto _ : state)
        Renderer::renderFrame();
}
BENCHMARK(BM_CloudCover_FrameWithCapture_1280x720)->Unit(benchmark::kMillisecond);
