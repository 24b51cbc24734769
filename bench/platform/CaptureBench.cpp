// The frame a cloud save takes its cover in: the town of the stand-in map with creatures walking, drawn by the
// headless software renderer at 1280 x 720, read into the cover texture (made once) and encoded as PNG.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GameWorld.h"
#include "platform/PngQuick.h"
#include "platform/Renderer.h"
#include "platform/Texture32.h"

using benchworld::FrameTimes;
using benchworld::GameWorld;

// What a cloud save adds to its frame: the capture and the quick encoding.
static void BM_CloudCover_CaptureAndEncode_1280x720(benchmark::State& state) {
    GameWorld w(100, true);
    w.frame();
    auto cover = pf::Texture32::create(1280, 720);
    size_t bytes = 0;
    for (auto _ : state) {
        pf::Renderer::readScreen(*cover);
        std::vector<uint8_t> png = pf::encodePngQuick(*cover);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_kB"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_CloudCover_CaptureAndEncode_1280x720)->Unit(benchmark::kMillisecond);

// The whole frame that takes the cover: update, draw, the capture after the cameras and the encoding.
static void BM_CloudCover_FrameWithCapture_1280x720(benchmark::State& state) {
    GameWorld w(100, true);
    auto cover = pf::Texture32::create(1280, 720);
    pf::Renderer::setAfterCamerasHook([&] {
        pf::Renderer::readScreen(*cover);
        std::vector<uint8_t> png = pf::encodePngQuick(*cover);
        benchmark::DoNotOptimize(png.data());
    });
    FrameTimes t;
    for (auto _ : state) {
        t.start();
        w.frame();
        t.stop();
    }
    pf::Renderer::setAfterCamerasHook(nullptr);
    state.counters["median_ms"] = t.median();
}
BENCHMARK(BM_CloudCover_FrameWithCapture_1280x720)->Iterations(60)->Unit(benchmark::kMillisecond);

// The two halves apart: the screen read alone, and the general encoder the quick one replaces here.
static void BM_CloudCover_ReadScreenOnly_1280x720(benchmark::State& state) {
    GameWorld w(100, true);
    w.frame();
    auto cover = pf::Texture32::create(1280, 720);
    for (auto _ : state)
        pf::Renderer::readScreen(*cover);
}
BENCHMARK(BM_CloudCover_ReadScreenOnly_1280x720)->Unit(benchmark::kMillisecond);

static void BM_CloudCover_GeneralPngEncoder_1280x720(benchmark::State& state) {
    GameWorld w(100, true);
    w.frame();
    auto cover = pf::Texture32::create(1280, 720);
    pf::Renderer::readScreen(*cover);
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> png = cover->encodePng();
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_kB"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_CloudCover_GeneralPngEncoder_1280x720)->Unit(benchmark::kMillisecond);
