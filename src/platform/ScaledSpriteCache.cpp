#include "platform/ScaledSpriteCache.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/RotatedSpriteBlit.h"
#include "platform/Sprite.h"
#include "platform/Texture32.h"

namespace pf {

namespace {

struct Copy {
    const Texture32* texture = nullptr;
    uint64_t version = 0;
    int x = 0, y = 0, sw = 0, sh = 0; // the sprite's rectangle
    int w = 0, h = 0;                 // the drawn size
    SDL_Texture* sdl = nullptr;
    uint64_t lastUsed = 0;
};

// Never destroyed: textures held by other statics forget their copies at program end, after this file's statics.
std::vector<Copy>& sCopies = *new std::vector<Copy>();
SDL_Renderer* sOwner = nullptr;
size_t sBytes = 0;
uint64_t sFrame = 0;

void drop(Copy& c) {
    if (c.sdl && sOwner) SDL_DestroyTexture(c.sdl);
    sBytes -= size_t(c.w) * size_t(c.h) * 4;
    c.sdl = nullptr;
}

// Scaled the way the software renderer scales an unblended picture, so the copy shows the pixels the scaled
// blit would have.
SDL_Texture* make(SDL_Renderer* sdl, const Sprite& s, int w, int h) {
    // The sprite's own pixels only: an atlas keeps its pixels packed, and this reads them without unpacking it.
    std::vector<Color32> px(size_t(s.w) * size_t(s.h));
    s.texture->readRegion(s.x, s.y, s.w, s.h, px.data());
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), s.w, s.h, 32, s.w * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* out = nullptr;
    if (src && dst) {
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        if (SDL_BlitScaled(src, nullptr, dst, nullptr) == 0) out = SDL_CreateTextureFromSurface(sdl, dst);
    }
    if (src) SDL_FreeSurface(src);
    if (dst) SDL_FreeSurface(dst);
    return out;
}

} // namespace

SDL_Texture* ScaledSpriteCache::find(SDL_Renderer* sdl, const Sprite& s, int w, int h) {
    if (!sdl || !s.texture || s.placeholder || w <= 0 || h <= 0) return nullptr;
    if ((w == s.w && h == s.h) || w * h < MIN_PIXELS) return nullptr;
    if (s.texture->filterMode() != FilterMode::Point || !isSoftwareRenderer(sdl)) return nullptr;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(sdl, &sx, &sy);
    if (sx != 1 || sy != 1) return nullptr;
    if (sdl != sOwner) {
        // Another renderer: the old one's textures went with it (or go when it does).
        sCopies.clear();
        sBytes = 0;
        sOwner = sdl;
    }
    for (Copy& c : sCopies) {
        if (c.texture != s.texture || c.x != s.x || c.y != s.y || c.sw != s.w || c.sh != s.h || c.w != w || c.h != h)
            continue;
        if (c.version != s.texture->version()) {
            // The pixels changed (a picture drawn into at run time): such a texture is drawn scaled from now on.
            drop(c);
            c.version = ~uint64_t(0);
        }
        if (!c.sdl) return nullptr;
        c.lastUsed = sFrame;
        return c.sdl;
    }
    const size_t bytes = size_t(w) * size_t(h) * 4;
    if (sBytes + bytes > BUDGET_BYTES) return nullptr;
    Copy c{s.texture, s.texture->version(), s.x, s.y, s.w, s.h, w, h, make(sdl, s, w, h), sFrame};
    if (!c.sdl) return nullptr;
    sBytes += bytes;
    sCopies.push_back(c);
    return c.sdl;
}

bool ScaledSpriteCache::draw(SDL_Renderer* sdl, const Sprite& s, const Rectf& r, Color32 c) {
    if (c.a == 0) return true;
    // The software renderer cuts the drawn rectangle's size to whole pixels; the copy is made at that size.
    const int w = int(r.w), h = int(r.h);
    SDL_Texture* tex = find(sdl, s, w, h);
    if (!tex) return false;
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_SetTextureBlendMode(tex, c.a == 255 && s.isOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_FRect d{r.x, r.y, float(w), float(h)};
    SDL_RenderCopyF(sdl, tex, nullptr, &d);
    return true;
}

void ScaledSpriteCache::endFrame() {
    ++sFrame;
    if (sFrame % 60 != 0) return;
    for (Copy& c : sCopies)
        if (c.sdl && sFrame - c.lastUsed > FRAMES_UNUSED_BEFORE_DROP) drop(c);
    sCopies.erase(std::remove_if(sCopies.begin(), sCopies.end(),
                                 [](const Copy& c) { return !c.sdl && c.version != ~uint64_t(0); }),
                  sCopies.end());
}

void ScaledSpriteCache::clear() {
    for (Copy& c : sCopies)
        if (c.sdl) drop(c);
    sCopies.clear();
    sBytes = 0;
    sOwner = nullptr;
}

void ScaledSpriteCache::forget(const Texture32* texture) {
    for (Copy& c : sCopies)
        if (c.texture == texture) {
            if (c.sdl) drop(c);
            c.texture = nullptr;
            c.version = 0;
        }
    sCopies.erase(std::remove_if(sCopies.begin(), sCopies.end(), [](const Copy& c) { return !c.texture; }),
                  sCopies.end());
}

size_t ScaledSpriteCache::bytes() {
    return sBytes;
}

size_t ScaledSpriteCache::count() {
    size_t n = 0;
    for (const Copy& c : sCopies)
        n += c.sdl ? 1 : 0;
    return n;
}

} // namespace pf
