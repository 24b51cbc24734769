#include "platform/RawImage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/ScaledSpriteCache.h"
#include "platform/Texture32.h"

namespace pf {

void RawImage::drawUi(const UiDrawContext& ctx) {
    if (!texture || uvRect.w <= 0 || uvRect.h <= 0) return;
    Color32 c = mColor;
    c.a = uint8_t(std::lround(float(c.a) * std::clamp(ctx.alpha, 0.f, 1.f)));
    if (c.a == 0) return;
    // Clamp the uv window to the texture and shrink the destination by the same fractions.
    float u0 = std::max(0.f, uvRect.x), u1 = std::min(1.f, uvRect.x + uvRect.w);
    float v0 = std::max(0.f, uvRect.y), v1 = std::min(1.f, uvRect.y + uvRect.h);
    if (u1 <= u0 || v1 <= v0) return;
    const Rectf& r = ctx.screenRect;
    SDL_FRect dst{r.x + (u0 - uvRect.x) / uvRect.w * r.w, r.y + (uvRect.y + uvRect.h - v1) / uvRect.h * r.h,
                  (u1 - u0) / uvRect.w * r.w, (v1 - v0) / uvRect.h * r.h};
    float W = float(texture->width()), H = float(texture->height());
    SDL_Rect src{int(std::floor(u0 * W)), int(std::floor((1 - v1) * H)), 0, 0};
    src.w = std::max(1, int(std::ceil(u1 * W)) - src.x);
    src.h = std::max(1, int(std::ceil((1 - v0) * H)) - src.y);
    // A window onto the picture (the minimap's few dozen pixels of a map) needs no copy of the whole.
    const SDL_Rect window = src;
    if (ctx.angle == 0) {
        if (mWindow.texture != texture || mWindow.x != window.x || mWindow.y != window.y || mWindow.w != window.w ||
            mWindow.h != window.h) {
            mWindow = Sprite{};
            mWindow.texture = texture;
            mWindow.x = window.x;
            mWindow.y = window.y;
            mWindow.w = window.w;
            mWindow.h = window.h;
        }
        if (ScaledSpriteCache::draw(ctx.sdl, mWindow, {dst.x, dst.y, dst.w, dst.h}, c)) return;
    }
    SDL_Texture* tex = texture->sdlTextureOfWindow(ctx.sdl, window, src);
    if (!tex) return;
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    if (ctx.angle == 0) {
        SDL_RenderCopyF(ctx.sdl, tex, &src, &dst);
        return;
    }
    // Turned about the whole rectangle's centre, wherever the clamped window starts.
    const SDL_FPoint centre{r.x + r.w * 0.5f - dst.x, r.y + r.h * 0.5f - dst.y};
    SDL_RenderCopyExF(ctx.sdl, tex, &src, &dst, double(ctx.angle), &centre, SDL_FLIP_NONE);
}

uint64_t RawImage::drawState() const {
    uint64_t h = mixState(0xCBF29CE484222325ull, mColor);
    h = mixState(h, uvRect);
    return mixTexture(h, texture);
}

bool RawImage::drawBounds(const UiDrawContext& ctx, Rectf& out) const {
    // As drawUi: nothing where it would come out clear.
    const bool clear = !texture || std::lround(float(mColor.a) * std::clamp(ctx.alpha, 0.f, 1.f)) == 0;
    out = clear ? Rectf{ctx.screenRect.x, ctx.screenRect.y, 0, 0} : turnedBounds(ctx.screenRect, ctx.angle, 1);
    return true;
}

} // namespace pf
