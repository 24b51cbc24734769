#pragma once

#include <SDL.h>

#include "platform/Math.h"
#include "platform/Renderer.h"

// A software renderer drawing into a small surface, so a test can read back what the scene drew.
struct SoftwareTarget {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    int w, h;

    // ownOutput: the renderer is told the surface is ours (as the headless game does), so off-screen targets are
    // copied into it directly; otherwise they go through SDL's copy.
    SoftwareTarget(int width, int height, bool ownOutput = false) : w(width), h(height) {
        surface =
            SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, ownOutput ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32);
        sdl = SDL_CreateSoftwareRenderer(surface);
        pf::Renderer::init(sdl, w, h, ownOutput ? SDL_PIXELFORMAT_ARGB8888 : 0, ownOutput ? surface : nullptr);
    }
    ~SoftwareTarget() {
        pf::Renderer::shutdown();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    // Pixel at (x, y) with a top-left origin.
    pf::Color32 at(int x, int y) const {
        SDL_RenderFlush(sdl);
        const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        pf::Color32 c;
        SDL_GetRGBA(*reinterpret_cast<const uint32_t*>(p), surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
};

inline bool near(pf::Color32 a, pf::Color32 b, int tol = 3) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tol && d(a.g, b.g) <= tol && d(a.b, b.b) <= tol;
}
