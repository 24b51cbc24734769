#include "platform/CoverCapture.h"

#include <SDL.h>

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
    const uint32_t format = Renderer::outputFormat();
    bool converted = false;
    if (!Renderer::readOutputPixels(0, 0, w, h, mRows)) {
        // Not a surface of ours (a window's renderer): the renderer reads and converts it here.
        mRgba.resize(size_t(w) * size_t(h));
        const SDL_Rect r{0, 0, w, h};
        if (SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_RGBA32, mRgba.data(), w * 4) != 0) {
            logError(std::string("screen capture failed: ") + SDL_GetError());
            return false;
        }
        converted = true;
    }
    mPng = std::async(std::launch::async, [this, w, h, format, converted]() -> std::vector<uint8_t> {
        if (!converted) {
            mRgba.resize(size_t(w) * size_t(h));
            if (SDL_ConvertPixels(w, h, format, mRows.data(), w * 4, SDL_PIXELFORMAT_RGBA32, mRgba.data(), w * 4) != 0)
                return {};
        }
        // Opaque like the screen, whatever alpha the drawing left behind.
        for (Color32& c : mRgba)
            c.a = 255;
        return encodePngQuick(w, h, mRgba.data());
    });
    return true;
}

std::vector<uint8_t> CoverCapture::takePng() {
    if (!mPng.valid()) return {};
    return mPng.get();
}

} // namespace pf
