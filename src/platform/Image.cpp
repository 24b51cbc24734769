/*
 * Draws a UI image: a tinted sprite or, without one, a plain coloured rectangle, cut from the left
 * to the filled fraction and turned when the context has an angle. drawUi picks its path from
 * angle, sprite and fill. drawState and drawBounds describe the same result for redraw decisions,
 * so a setting newly read by drawUi has to be mixed into drawState too.
 */
#include "platform/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/RectTransform.h"
#include "platform/ScaledSpriteCache.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture32.h"

namespace pf {

namespace {
// A plain rectangle turned about the centre of full (r shares its top-left corner, narrower when filled in part).
void fillTurned(SDL_Renderer* sdl, const Rectf& r, const Rectf& full, float degrees, Color32 c) {
    const float a = degrees * 3.14159265358979f / 180.f, cs = std::cos(a), sn = std::sin(a);
    const float cx = full.x + full.w * 0.5f, cy = full.y + full.h * 0.5f;
    const SDL_Color col{c.r, c.g, c.b, c.a};
    SDL_Vertex v[4];
    const float xs[4] = {r.x, r.x + r.w, r.x + r.w, r.x}, ys[4] = {r.y, r.y, r.y + r.h, r.y + r.h};
    for (int i = 0; i < 4; i++) {
        const float dx = xs[i] - cx, dy = ys[i] - cy;
        // Screen y grows downward, so this turns clockwise: at 90 degrees a corner at (-10, -5)
        // from the centre moves to (5, -10).
        v[i] = {{cx + cs * dx - sn * dy, cy + sn * dx + cs * dy}, col, {0, 0}};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl, nullptr, v, 4, idx, 6);
}
} // namespace

void Image::drawUi(const UiDrawContext& ctx) {
    float fill = std::clamp(fillAmount, 0.f, 1.f);
    Color32 c = mColor;
    // Rounded before the test below, so a faint result counts as clear: alpha 1 under a group
    // alpha of 0.4 gives 0.
    c.a = uint8_t(std::lround(float(c.a) * std::clamp(ctx.alpha, 0.f, 1.f)));
    if (c.a == 0 || fill <= 0) return;
    Rectf r = ctx.screenRect;
    r.w *= fill;
    if (ctx.angle != 0) {
        // Turned: about the centre of the whole rectangle, also when only part of it is filled.
        if (!mSprite) {
            fillTurned(ctx.sdl, r, ctx.screenRect, ctx.angle, c);
            return;
        }
        Sprite part = *mSprite;
        if (fill < 1) part.w = std::max(1, int(std::lround(float(mSprite->w) * fill)));
        drawSpriteRect(ctx.sdl, &part, r, c, BlendMode::Normal, false, false, ctx.angle,
                       {ctx.screenRect.w * 0.5f, ctx.screenRect.h * 0.5f});
        return;
    }
    if (!mSprite) {
        SDL_FRect d{r.x, r.y, r.w, r.h};
        // An opaque fill needs no blending, which the software renderer does pixel by pixel.
        SDL_SetRenderDrawBlendMode(ctx.sdl, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(ctx.sdl, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(ctx.sdl, &d);
        return;
    }
    if (fill >= 1) {
        if (!ScaledSpriteCache::draw(ctx.sdl, *mSprite, r, c))
            drawSpriteRect(ctx.sdl, mSprite, r, c, BlendMode::Normal);
        return;
    }
    Sprite part = *mSprite;
    // The source is cut by the same fraction as r, so the picture is cropped, not squeezed: 40
    // pixels at 0.25 leave 10. At least one column stays, as 40 at 0.01 would round to 0.
    part.w = std::max(1, int(std::lround(float(mSprite->w) * fill)));
    drawSpriteRect(ctx.sdl, &part, r, c, BlendMode::Normal);
}

} // namespace pf

namespace pf {

uint64_t Image::drawState() const {
    uint64_t h = mixState(0xCBF29CE484222325ull, mColor);
    h = mixState(h, fillAmount);
    h = mixState(h, mSprite);
    if (!mSprite) return h;
    // The pointer alone would miss a sprite whose rectangle is changed in place.
    const int rect[4] = {mSprite->x, mSprite->y, mSprite->w, mSprite->h};
    h = mixState(h, rect);
    return mixTexture(h, mSprite->texture);
}

bool Image::drawBounds(const UiDrawContext& ctx, Rectf& out) const {
    // As drawUi: nothing where it would come out clear.
    const bool clear = std::lround(float(mColor.a) * std::clamp(ctx.alpha, 0.f, 1.f)) == 0 || fillAmount <= 0;
    // Reports the whole rectangle even when only part is filled, which errs on the large side.
    out = clear ? Rectf{ctx.screenRect.x, ctx.screenRect.y, 0, 0} : turnedBounds(ctx.screenRect, ctx.angle, 1);
    return true;
}

void Image::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!mSprite || !rt) return;
    rt->setSize({float(mSprite->w), float(mSprite->h)});
}

} // namespace pf
