#include "platform/CoverCapture.h"

#include <SDL.h>

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>

#include "platform/Log.h"
#include "platform/PngQuick.h"
#include "platform/Renderer.h"

namespace pf {

// A screen's rows are megabytes written at once inside the save's frame. Fresh pages fault in as they are first
// written (2 to 6 ms for 1280 x 720, huge pages or not, against 0.4 ms into pages already there), so the rows are
// kept from one capture to the next and first touched on a worker; they are asked for as huge pages where the
// system gives them.

namespace {
std::atomic<bool> sHoldEncoding{false};
} // namespace

void CoverCapture::holdEncodingForTest(bool hold) {
    sHoldEncoding = hold;
}

bool CoverCapture::Rows::take(size_t count) {
    if (pixels && count <= capacity) return true;
    release();
    constexpr size_t HUGE_PAGE = size_t(2) << 20;
    const size_t want = (count * 4 + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    void* p = ::mmap(nullptr, want + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return false;
    mapped = p;
    bytes = want + HUGE_PAGE;
    auto* aligned = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1));
#if defined(MADV_HUGEPAGE)
    ::madvise(aligned, want, MADV_HUGEPAGE);
#endif
    pixels = reinterpret_cast<uint32_t*>(aligned);
    capacity = want / 4;
    return true;
}

void CoverCapture::Rows::release() {
    if (mapped) ::munmap(mapped, bytes);
    mapped = nullptr;
    bytes = 0;
    capacity = 0;
    pixels = nullptr;
}

CoverCapture::~CoverCapture() {
    if (mPrepared.valid()) mPrepared.wait();
    if (mPng.valid()) mPng.wait();
    mRows.release();
}

void CoverCapture::prepare(int w, int h) {
    if (w <= 0 || h <= 0 || mPng.valid() || mPrepared.valid()) return;
    const size_t count = size_t(w) * size_t(h);
    mPrepared = std::async(std::launch::async, [this, count] {
        if (mRows.take(count)) std::memset(mRows.pixels, 0, count * 4);
    });
}

bool CoverCapture::capture() {
    // The workers write the buffers below: the rows' first touch and an encoding still running finish before they
    // are refilled.
    if (mPrepared.valid()) mPrepared.wait();
    mPrepared = {};
    if (mPng.valid()) mPng.wait();
    mPng = {};
    SDL_Renderer* sdl = Renderer::sdl();
    if (!sdl) {
        logError("screen capture: no renderer");
        return false;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0 || w <= 0 || h <= 0) {
        w = Renderer::width();
        h = Renderer::height();
    }
    uint32_t format = Renderer::outputFormat();
    if (!mRows.take(size_t(w) * size_t(h))) {
        logError("screen capture: no memory for the screen's rows");
        return false;
    }
    // The world's own pixels change hands; only the output's whole rows would cost the frame a screen's copy.
    mFromShot = Renderer::takeWorldShot(mShot) && mShot.w == w && mShot.h == h;
    if (mFromShot) {
        // Painted on the worker, before the rows are turned.
    } else if (!Renderer::readOutputPixels(0, 0, w, h, mRows.pixels)) {
        // Not a surface of ours (a window's renderer): the renderer reads and converts it here.
        const SDL_Rect r{0, 0, w, h};
        if (SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_RGBA32, mRows.pixels, w * 4) != 0) {
            logError(std::string("screen capture failed: ") + SDL_GetError());
            mRows.release();
            return false;
        }
        format = SDL_PIXELFORMAT_RGBA32;
    }
    mHeld = mRows.bytes;
    mPng = std::async(std::launch::async, [this, w, h, format, fromShot = mFromShot]() -> std::vector<uint8_t> {
        while (sHoldEncoding)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (fromShot) {
            Renderer::paintWorldShot(mShot, mRows.pixels, size_t(w));
            // Kept for the next shot (the renderer's next buffer but one), without the world it showed.
            std::fill(mShot.art.begin(), mShot.art.end(), 0u);
            mShot.patchPixels.clear();
        }
        std::vector<uint8_t> png;
        // A band at a time, each back over its own rows: RGBA is as wide as the output's format, so the whole
        // screen never needs a second buffer.
        constexpr int BAND_ROWS = 32;
        std::vector<Color32> band(size_t(w) * size_t(std::min(BAND_ROWS, h)));
        bool ok = true;
        for (int y = 0; y < h && ok; y += BAND_ROWS) {
            const int n = std::min(BAND_ROWS, h - y);
            uint32_t* rows = mRows.pixels + size_t(y) * size_t(w);
            if (format == SDL_PIXELFORMAT_RGBA32) {
                std::memcpy(static_cast<void*>(band.data()), rows, size_t(w) * size_t(n) * 4);
            } else if (SDL_ConvertPixels(w, n, format, rows, w * 4, SDL_PIXELFORMAT_RGBA32, band.data(), w * 4) != 0) {
                ok = false;
                break;
            }
            // Opaque like the screen, whatever alpha the drawing left behind.
            for (size_t i = 0, end = size_t(w) * size_t(n); i < end; ++i)
                band[i].a = 255;
            std::memcpy(rows, band.data(), size_t(w) * size_t(n) * 4);
        }
        if (ok) png = encodePngQuick(w, h, reinterpret_cast<const Color32*>(mRows.pixels));
        // Kept for the next capture, without the screen it showed.
        std::memset(mRows.pixels, 0, size_t(w) * size_t(h) * 4);
        mHeld = 0;
        return png;
    });
    return true;
}

size_t CoverCapture::heldPixelBytes() const {
    return mHeld;
}

std::vector<uint8_t> CoverCapture::takePng() {
    if (!mPng.valid()) return {};
    return mPng.get();
}

} // namespace pf
