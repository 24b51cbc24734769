#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pf {

struct Sprite;
class Texture32;

// Big UI pictures (backdrops, panels, buttons) are drawn scaled every frame, and a software renderer pays a
// scaled, blended blit per pixel each time; a copy already at the drawn size is a plain blit, several times
// faster. Copies are kept only for software renderers and point-filtered textures (the copy samples the picture
// as the scaled blit does); a copy unused for a few seconds, or of a texture whose pixels changed, is dropped.
class ScaledSpriteCache {
public:
    // The texture to draw one to one at w x h in place of the sprite scaled; null where no copy serves (small
    // or unscaled pictures, hardware renderers, a full budget).
    static SDL_Texture* find(SDL_Renderer* sdl, const Sprite& sprite, int w, int h);
    // Draws the sprite scaled into dst from its copy, tinted and blended as the scaled draw would be; false (and
    // nothing drawn) where no copy serves.
    static bool draw(SDL_Renderer* sdl, const Sprite& sprite, const Rectf& dst, Color32 tint);
    // Once a frame: drops the copies not drawn for a while.
    static void endFrame();
    // Before the renderer goes (its textures go with it).
    static void clear();
    // A texture about to go: a later one at the same address must not find its copies.
    static void forget(const Texture32* texture);

    static size_t bytes();
    static size_t count();

    // Pictures smaller than this (in drawn pixels) are blitted scaled as before: their copies would cost more
    // memory than they save time.
    static constexpr int MIN_PIXELS = 96 * 96;
    static constexpr size_t BUDGET_BYTES = size_t(48) << 20;
    static constexpr uint64_t FRAMES_UNUSED_BEFORE_DROP = 300;
};

} // namespace pf
