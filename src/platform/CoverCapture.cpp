#include "platform/CoverCapture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/PngQuick.h"
#include "platform/Renderer.h"

namespace pf {

CoverCapture::~CoverCapture() {
    if (mPng.valid()) mPng.wait();
}

bool CoverCapture::capture() {
    // The worker reads the buffers below: an encoding still running finishes before they are refilled.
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
    if (!Renderer::readOutputPixels(0, 0, w, h, mRows)) {
        // Not a surface of ours (a window's renderer): the renderer reads and converts it here.
        mRows.resize(size_t(w) * size_t(h));
        const SDL_Rect r{0, 0, w, h};
        if (SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_RGBA32, mRows.data(), w * 4) != 0) {
            logError(std::string("screen capture failed: ") + SDL_GetError());
            std::vector<uint32_t>().swap(mRows);
            return false;
        }
        format = SDL_PIXELFORMAT_RGBA32;
    }
    mHeld = mRows.capacity() * sizeof(uint32_t);
    mPng = std::async(std::launch::async, [this, w, h, format]() -> std::vector<uint8_t> {
        std::vector<uint8_t> png;
        // A band at a time, each back over its own rows: RGBA is as wide as the output's format, so the whole
        // screen never needs a second buffer.
        constexpr int BAND_ROWS = 32;
        std::vector<Color32> band(size_t(w) * size_t(std::min(BAND_ROWS, h)));
        bool ok = true;
        for (int y = 0; y < h && ok; y += BAND_ROWS) {
            const int n = std::min(BAND_ROWS, h - y);
            uint32_t* rows = mRows.data() + size_t(y) * size_t(w);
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
        if (ok) png = encodePngQuick(w, h, reinterpret_cast<const Color32*>(mRows.data()));
        std::vector<uint32_t>().swap(mRows);
        mHeld = 0;
        App::returnFreedMemorySoon();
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
