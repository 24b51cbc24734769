#include "platform/SpriteRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Object.h"
#include "platform/RotatedSpriteBlit.h"
#include "platform/Texture32.h"

namespace pf {

void drawSpriteRect(SDL_Renderer* sdl, const Sprite* sprite, const Rectf& dst, Color32 tint, BlendMode blend,
                    bool flipX, bool flipY, float angleDegrees, Vec2 center) {
    if (!sdl || tint.a == 0 || dst.w <= 0 || dst.h <= 0) return;
    if (!sprite) sprite = Sprite::magentaPlaceholder();
    if (!sprite->texture) return;
    // A turned part of a whole texture goes through SDL's rotation blend, which rounds a little differently from
    // a texture of the part's own size: turned sprites draw from the whole texture, as they always did.
    SDL_Rect src{sprite->x, sprite->y, sprite->w, sprite->h};
    SDL_Texture* tex =
        angleDegrees == 0 ? sprite->texture->sdlTextureOf(sdl, *sprite, src) : sprite->texture->sdlTexture(sdl);
    if (!tex) return;
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    // Opaque pictures at full alpha need no blending; the software renderer copies them several times faster.
    bool copy = blend == BlendMode::Normal && tint.a == 255 && angleDegrees == 0 && sprite->isOpaque();
    const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                               : copy                       ? SDL_BLENDMODE_NONE
                                                            : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(tex, mode);
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (angleDegrees == 0 && flip == 0) {
        SDL_RenderCopyF(sdl, tex, &src, &d);
    } else if (!RotatedSpriteBlit::draw(sdl, *sprite, dst, angleDegrees, center, flipX, flipY, tint, int(mode))) {
        SDL_FPoint c{center.x, center.y};
        SDL_RenderCopyExF(sdl, tex, &src, &d, double(angleDegrees), &c, SDL_RendererFlip(flip));
    }
}

void SpriteRenderer::setAlpha(float a) {
    mColor.a = uint8_t(std::lround(std::clamp(a, 0.f, 1.f) * 255.f));
}

Rectf SpriteRenderer::worldBounds() const {
    if (!mSprite || !object()) return {};
    Vec2 scale = object()->lossyScale();
    Vec2 size = mSprite->worldSize();
    float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
    bool fh = mFlipX != (scale.x < 0), fv = mFlipY != (scale.y < 0);
    float px = fh ? 1 - mSprite->pivot.x : mSprite->pivot.x;
    float py = fv ? 1 - mSprite->pivot.y : mSprite->pivot.y;
    Vec2 p = object()->position();
    return {p.x - px * w, p.y - py * h, w, h};
}

bool SpriteRenderer::screenBounds(const RenderContext& ctx, Rectf& out) const {
    if (!mSprite || !object()) {
        out = {};
        return true;
    }
    Rectf wb = worldBounds();
    Vec2 a = ctx.toScreen({wb.x, wb.y + wb.h});
    out = {a.x, a.y, wb.w * ctx.pixelsPerUnit, wb.h * ctx.pixelsPerUnit};
    if (object()->rotation() != 0) {
        // Rotation about the pivot stays within the circle through the farthest corner.
        Vec2 p = ctx.toScreen(object()->position());
        float r = std::sqrt(out.w * out.w + out.h * out.h);
        out = {p.x - r, p.y - r, 2 * r, 2 * r};
    }
    return true;
}

void SpriteRenderer::draw(const RenderContext& ctx) {
    if (!mSprite || !object()) return;
    Object* o = object();
    Vec2 scale = o->lossyScale();
    bool fh = mFlipX != (scale.x < 0), fv = mFlipY != (scale.y < 0);
    Vec2 size = mSprite->worldSize();
    float w = size.x * std::fabs(scale.x) * ctx.pixelsPerUnit, h = size.y * std::fabs(scale.y) * ctx.pixelsPerUnit;
    float px = fh ? 1 - mSprite->pivot.x : mSprite->pivot.x;
    float py = fv ? 1 - mSprite->pivot.y : mSprite->pivot.y;
    Vec2 pivot = ctx.toScreen(o->position());
    float left = pivot.x - px * w, top = pivot.y - (1 - py) * h;
    float angle = -o->rotation();
    if (ctx.snapToPixels && angle == 0) {
        // Whole pixels on both edges: neighbouring tiles meet without seams or overlaps.
        float right = std::round(left + w), bottom = std::round(top + h);
        left = std::round(left);
        top = std::round(top);
        w = right - left;
        h = bottom - top;
    }
    drawSpriteRect(ctx.sdl, mSprite, {left, top, w, h}, mColor, mBlend, fh, fv, angle, {pivot.x - left, pivot.y - top});
}

} // namespace pf
