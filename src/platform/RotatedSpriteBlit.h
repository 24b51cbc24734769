#pragma once

#include <cstdint>

#include "platform/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pf {

struct Sprite;

// Turned and mirrored sprites (skeleton parts above all) on a software renderer. SDL's own turned copy makes a
// cropped surface, a scaled surface and the turned result for every draw, and works out a new blit for each of
// them; a crowd of skeletons spends a large share of its frame there. Here the part is sampled straight from the
// texture's pixels into one streaming texture kept for the renderer, and copied from it like any other sprite.
// A mirrored part that is not turned shows exactly the pixels SDL's copy would; a turned one is sampled at each
// output pixel's centre, which agrees with SDL's copy but for single pixels along the part's edges.
class RotatedSpriteBlit {
public:
    RotatedSpriteBlit() = delete;

    // Draws the sprite into dst (output pixels; SDL cuts it to whole pixels), turned clockwise by angleDegrees
    // about center (relative to dst's top-left corner) after the flips, tinted and blended as the sprite's own
    // texture is set up. False, with nothing drawn, where it does not serve (a hardware renderer, a scaled
    // renderer, a smoothed texture, a part larger than MAX_SIDE): the caller then draws through SDL.
    static bool draw(SDL_Renderer* sdl, const Sprite& sprite, const Rectf& dst, float angleDegrees, Vec2 center,
                     bool flipX, bool flipY, Color32 tint, int sdlBlendMode);

    // Before the renderer goes (the streaming texture goes with it).
    static void clear();

    // Draws made through this path since the start (tests and benchmarks).
    static uint64_t drawCount() { return sDraws; }
    // Off: every turned or mirrored sprite goes through SDL's copy (the benchmarks compare the two in one run).
    static void setEnabled(bool on) { sEnabled = on; }

    static constexpr int MAX_SIDE = 1024;

private:
    inline static uint64_t sDraws = 0;
    inline static bool sEnabled = true;
};

// Whether the renderer draws in software (cached for the last renderer asked).
bool isSoftwareRenderer(SDL_Renderer* sdl);

} // namespace pf
