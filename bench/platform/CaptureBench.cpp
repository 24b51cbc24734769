// The frame a cloud save takes its cover in: the town of the stand-in map with creatures walking, drawn by the
// headless software renderer at 1280 x 720, read into the cover texture (made once) and encoded as PNG.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "GameWorld.h"
#include "platform/CoverCapture.h"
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

// Frames with and without the capture alternate in one world (`take` says which this frame is); what the
// capturing frames cost beyond the others is the difference of the medians. `afterCapture` runs outside the timing.
template <typename AfterCapture>
static void alternateAndReportFrameShare(benchmark::State& state, GameWorld& w, bool& take, AfterCapture afterCapture) {
    FrameTimes with, without;
    for (auto _ : state) {
        take = !take;
        FrameTimes& t = take ? with : without;
        t.start();
        w.frame();
        t.stop();
        if (take) {
            state.PauseTiming();
            afterCapture();
            state.ResumeTiming();
        }
    }
    pf::Renderer::setAfterCamerasHook(nullptr);
    const double a = with.median(), b = without.median();
    state.counters["capture_frame_median_ms"] = a;
    state.counters["plain_frame_median_ms"] = b;
    state.counters["capture_extra_ms"] = a - b;
}

// The frame a cloud save takes its cover in, as the game takes it now: the world's art and the text over it
// taken after the cameras, widened, converted and encoded on a worker (waited for after the frame, outside the
// timing). Goal: the whole save, its bytes included, at most 1 ms of its frame. With rows, the output's whole
// rows copied on the frame instead, as a split screen still takes them.
static void frameShareOffFrame(benchmark::State& state, bool rows) {
    GameWorld w(100, true);
    pf::CoverCapture cover;
    bool take = false;
    std::vector<uint32_t> screen;
    // The capture's own time on the frame, beside the medians' difference (which the machine's noise moves).
    double onFrameSeconds = 0;
    int captures = 0;
    pf::Renderer::setAfterCamerasHook([&] {
        if (!take) return;
        const auto t0 = std::chrono::steady_clock::now();
        if (rows) pf::Renderer::readOutputPixels(0, 0, pf::Renderer::width(), pf::Renderer::height(), screen);
        cover.capture();
        onFrameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++captures;
    });
    size_t bytes = 0;
    bool fromArt = true;
    alternateAndReportFrameShare(state, w, take, [&] {
        fromArt = fromArt && cover.lastFromWorldShot();
        bytes = cover.takePng().size();
        // The encoding went through megabytes: one more frame warms the caches again, so the plain frame timed
        // next does not pay for the worker's work.
        take = false;
        w.frame();
        take = true;
    });
    state.counters["png_kB"] = double(bytes) / 1024.0;
    state.counters["capture_call_ms"] = captures ? onFrameSeconds * 1e3 / captures : 0;
    if (bytes == 0) state.SkipWithError("no cover was encoded");
    if (!fromArt) state.SkipWithError("the cover was not made from the world's art");
}
static void BM_CloudCover_FrameShare_CaptureOffFrame_1280x720(benchmark::State& state) {
    frameShareOffFrame(state, false);
}
BENCHMARK(BM_CloudCover_FrameShare_CaptureOffFrame_1280x720)->Iterations(120)->Unit(benchmark::kMillisecond);
static void BM_CloudCover_FrameShare_CaptureOffFrameWithRows_1280x720(benchmark::State& state) {
    frameShareOffFrame(state, true);
}
BENCHMARK(BM_CloudCover_FrameShare_CaptureOffFrameWithRows_1280x720)->Iterations(120)->Unit(benchmark::kMillisecond);

// The same share for the capture as it was: the screen read into the cover texture and encoded on the frame.
static void BM_CloudCover_FrameShare_CaptureOnFrame_1280x720(benchmark::State& state) {
    GameWorld w(100, true);
    auto cover = pf::Texture32::create(1280, 720);
    bool take = false;
    pf::Renderer::setAfterCamerasHook([&] {
        if (!take) return;
        pf::Renderer::readScreen(*cover);
        std::vector<uint8_t> png = pf::encodePngQuick(*cover);
        benchmark::DoNotOptimize(png.data());
    });
    alternateAndReportFrameShare(state, w, take, [] {});
}
BENCHMARK(BM_CloudCover_FrameShare_CaptureOnFrame_1280x720)->Iterations(120)->Unit(benchmark::kMillisecond);
