#include "platform/ScaledSpriteCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/PixelBlend.h"
#include "platform/Renderer.h"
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
    // Made when first drawn each way: SDL's texture, or for our own output surface its pixels in that
    // surface's format, which we blend straight in.
    SDL_Texture* sdl = nullptr;
    std::vector<uint32_t> pixels;
    // A picture stretched to several times its height repeats each scaled row over many drawn rows: only its
    // rows are kept (w wide, one per row of the sprite) and the drawn row r is pixels' row rowOf[r]. Empty: one
    // row of pixels per drawn row.
    std::vector<uint32_t> rowOf;
    bool gone = false; // the texture's pixels changed: no copy serves it any more
    uint64_t lastUsed = 0;
    bool held() const { return sdl || !pixels.empty(); }
};

// Never destroyed: textures held by other statics forget their copies at program end, after this file's statics.
std::vector<Copy>& sCopies = *new std::vector<Copy>();
SDL_Renderer* sOwner = nullptr;
size_t sBytes = 0;
uint64_t sFrame = 0;

size_t copyBytes(const Copy& c) {
    return size_t(c.w) * size_t(c.h) * 4;
}

size_t pixelBytes(const Copy& c) {
    return (c.pixels.size() + c.rowOf.size()) * 4;
}

const uint32_t* drawnRow(const Copy& c, int row) {
    return c.pixels.data() + size_t(c.rowOf.empty() ? uint32_t(row) : c.rowOf[size_t(row)]) * size_t(c.w);
}

void drop(Copy& c) {
    if (c.sdl) {
        if (sOwner) SDL_DestroyTexture(c.sdl);
        sBytes -= copyBytes(c);
    }
    if (!c.pixels.empty()) sBytes -= pixelBytes(c);
    c.sdl = nullptr;
    std::vector<uint32_t>().swap(c.pixels);
    std::vector<uint32_t>().swap(c.rowOf);
}

// Scaled the way the software renderer scales an unblended picture, so the copy shows the pixels the scaled
// blit would have; handed to use() as a surface of the drawn size (false when SDL could not make it).
// With into, the surface is made over those pixels (w * h of them, rows w apart): the copy is scaled straight into
// them, with no surface of its own to clear and copy out of (a backdrop's is megabytes of fresh pages).
template <typename Use> bool scaled(const Sprite& s, int w, int h, uint32_t format, Use use, uint32_t* into = nullptr) {
    // The sprite's own pixels only: an atlas keeps its pixels packed, and this reads them without unpacking it.
    std::vector<Color32> px(size_t(s.w) * size_t(s.h));
    s.texture->readRegion(s.x, s.y, s.w, s.h, px.data());
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), s.w, s.h, 32, s.w * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* dst = into ? SDL_CreateRGBSurfaceWithFormatFrom(into, w, h, 32, w * 4, format)
                            : SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    bool ok = false;
    if (src && dst) {
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        if (SDL_BlitScaled(src, nullptr, dst, nullptr) == 0) ok = use(dst);
    }
    if (src) SDL_FreeSurface(src);
    if (dst) SDL_FreeSurface(dst);
    return ok;
}

SDL_Texture* textureOf(SDL_Renderer* sdl, Copy& c, const Sprite& s) {
    if (c.sdl) return c.sdl;
    if (sBytes + copyBytes(c) > ScaledSpriteCache::BUDGET_BYTES) return nullptr;
    scaled(s, c.w, c.h, SDL_PIXELFORMAT_RGBA32, [&](SDL_Surface* dst) {
        c.sdl = SDL_CreateTextureFromSurface(sdl, dst);
        return c.sdl != nullptr;
    });
    if (c.sdl) sBytes += copyBytes(c);
    return c.sdl;
}

// Which row of the sprite each of h drawn rows samples, as the scaled blit picks them: a column numbering its rows,
// stretched by the same blit. Empty where SDL could not make it.
std::vector<uint32_t> rowsSampled(int sh, int h) {
    // In the formats scaled() blits between, so the same blitter picks the rows.
    std::vector<Color32> numbers(static_cast<size_t>(sh));
    std::vector<uint32_t> picked(static_cast<size_t>(h));
    for (int r = 0; r < sh; ++r)
        numbers[size_t(r)] = {uint8_t(r), uint8_t(r >> 8), uint8_t(r >> 16), 255};
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(numbers.data(), 1, sh, 32, 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(picked.data(), 1, h, 32, 4, SDL_PIXELFORMAT_ARGB8888);
    bool ok = src && dst;
    if (ok) {
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        ok = SDL_BlitScaled(src, nullptr, dst, nullptr) == 0;
    }
    if (src) SDL_FreeSurface(src);
    if (dst) SDL_FreeSurface(dst);
    for (uint32_t& r : picked) {
        r = ((r >> 16) & 0xFFu) | (r & 0xFF00u) | ((r & 0xFFu) << 16);
        ok = ok && r < uint32_t(sh);
    }
    return ok ? picked : std::vector<uint32_t>{};
}

const Copy* pixelsOf(Copy& c, const Sprite& s) {
    if (!c.pixels.empty()) return &c;
    if (sBytes + copyBytes(c) > ScaledSpriteCache::BUDGET_BYTES) return nullptr;
    // Stretched to twice its height or more: its scaled rows and which drawn rows repeat them, a small part of
    // the whole copy's megabytes and its time. The rows are the scaled blit's own: its two directions are
    // sampled apart.
    std::vector<uint32_t> rowOf = 2 * s.h <= c.h ? rowsSampled(s.h, c.h) : std::vector<uint32_t>{};
    const int rows = rowOf.empty() ? c.h : s.h;
    std::vector<uint32_t> px(size_t(c.w) * size_t(rows));
    const bool ok = scaled(
        s, c.w, rows, SDL_PIXELFORMAT_ARGB8888, [](SDL_Surface*) { return true; }, px.data());
    if (!ok) return nullptr;
    c.pixels = std::move(px);
    c.rowOf = std::move(rowOf);
    sBytes += pixelBytes(c);
    return &c;
}

// The copy at whole pixel (x, y) straight into the output surface we own, clipped and blended as SDL would
// have drawn it. False, with nothing drawn, where this does not serve.
bool drawIntoOutput(SDL_Renderer* sdl, Copy& c, const Sprite& s, int x, int y, Color32 tint) {
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const bool opaque = plain && s.isOpaque();
    if (sdl != Renderer::sdl() || Renderer::outputFormat() != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_GetRenderTarget(sdl) != nullptr)
        return false;
    SDL_Rect vp{0, 0, 0, 0};
    SDL_RenderGetViewport(sdl, &vp);
    if (vp.x != 0 || vp.y != 0) return false;
    int rowPixels = 0;
    uint32_t* out = Renderer::outputPixels(rowPixels);
    if (!out) return false;
    SDL_Rect area{0, 0, std::min(vp.w, Renderer::width()), std::min(vp.h, Renderer::height())};
    if (SDL_RenderIsClipEnabled(sdl)) {
        SDL_Rect clip{0, 0, 0, 0};
        SDL_RenderGetClipRect(sdl, &clip);
        if (!SDL_IntersectRect(&area, &clip, &area)) return true;
    }
    const SDL_Rect at{x, y, c.w, c.h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&area, &at, &shown)) return true;
    if (!pixelsOf(c, s)) return false;
    for (int row = shown.y; row < shown.y + shown.h; ++row) {
        uint32_t* d = out + size_t(row) * size_t(rowPixels) + shown.x;
        const uint32_t* from = drawnRow(c, row - y) + (shown.x - x);
        if (opaque)
            std::memcpy(d, from, size_t(shown.w) * 4);
        else if (plain)
            blendPlainRow(d, from, shown.w);
        else
            blendTintedRow(d, from, shown.w, tint);
    }
    return true;
}

Copy* copyFor(SDL_Renderer* sdl, const Sprite& s, int w, int h) {
    if (!sdl || !s.texture || s.placeholder || w <= 0 || h <= 0) return nullptr;
    if ((w == s.w && h == s.h) || w * h < ScaledSpriteCache::MIN_PIXELS) return nullptr;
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
        if (c.version != s.texture->version() && !c.gone) {
            // The pixels changed (a picture drawn into at run time): such a texture is drawn scaled from now on.
            drop(c);
            c.gone = true;
        }
        if (c.gone) return nullptr;
        c.lastUsed = sFrame;
        return &c;
    }
    if (sBytes + size_t(w) * size_t(h) * 4 > ScaledSpriteCache::BUDGET_BYTES) return nullptr;
    Copy& c = sCopies.emplace_back();
    c.texture = s.texture;
    c.version = s.texture->version();
    c.x = s.x;
    c.y = s.y;
    c.sw = s.w;
    c.sh = s.h;
    c.w = w;
    c.h = h;
    c.lastUsed = sFrame;
    return &c;
}

} // namespace

SDL_Texture* ScaledSpriteCache::find(SDL_Renderer* sdl, const Sprite& s, int w, int h) {
    Copy* c = copyFor(sdl, s, w, h);
    return c ? textureOf(sdl, *c, s) : nullptr;
}

bool ScaledSpriteCache::draw(SDL_Renderer* sdl, const Sprite& s, const Rectf& r, Color32 c) {
    if (c.a == 0) return true;
    // The software renderer cuts the drawn rectangle's size to whole pixels; the copy is made at that size.
    const int w = int(r.w), h = int(r.h);
    Copy* copy = copyFor(sdl, s, w, h);
    if (!copy) return false;
    // Its corner too, towards zero, as SDL's software renderer places a copy.
    if (drawIntoOutput(sdl, *copy, s, int(r.x), int(r.y), c)) return true;
    SDL_Texture* tex = textureOf(sdl, *copy, s);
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
        if (c.held() && sFrame - c.lastUsed > FRAMES_UNUSED_BEFORE_DROP) drop(c);
    sCopies.erase(
        std::remove_if(sCopies.begin(), sCopies.end(),
                       [](const Copy& c) { return !c.gone && sFrame - c.lastUsed > FRAMES_UNUSED_BEFORE_DROP; }),
        sCopies.end());
}

void ScaledSpriteCache::clear() {
    for (Copy& c : sCopies)
        drop(c);
    sCopies.clear();
    sBytes = 0;
    sOwner = nullptr;
}

void ScaledSpriteCache::forget(const Texture32* texture) {
    for (Copy& c : sCopies)
        if (c.texture == texture) {
            drop(c);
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
        n += c.held() ? 1 : 0;
    return n;
}

} // namespace pf
