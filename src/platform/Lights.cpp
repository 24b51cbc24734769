/*
 * Paints a viewport-sized picture of darkness, thinned and tinted where lights fall, and draws it
 * over the view. draw calls compose, which repaints only when the size or the hash from signature
 * has changed. A repaint fills the float buffers mAlpha and mTint with the plain darkness, lets
 * the lights work on them one after another with sprite pixels cached by pixelsOf, and then
 * converts the result to bytes. Light2D objects enter a shared list when constructed and leave it
 * when destroyed, and that list is what compose walks.
 */
#include "platform/Lights.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture32.h"

namespace pf {

Light2D::Light2D() {
    // The size before the push is the slot this light is about to take; the destructor relies on
    // mIndex matching the slot.
    mIndex = sAll.size();
    sAll.push_back(this);
}

Light2D::~Light2D() {
    // Swap-remove keeps the list dense without a search.
    Light2D* last = sAll.back();
    // Removing A from A, B, C leaves C, B, so the order of the list can change. When this light is
    // itself the last, it is written over itself and then popped.
    sAll[mIndex] = last;
    last->mIndex = mIndex;
    sAll.pop_back();
}

// The first overlay becomes the shared instance and later ones do not replace it. When it is
// destroyed the instance is null until another overlay is constructed; one that already exists
// does not take over.
LightOverlay::LightOverlay() {
    if (!sInstance) sInstance = this;
}

LightOverlay::~LightOverlay() {
    if (sInstance == this) sInstance = nullptr;
}

namespace {
// Hashes the float's bits, not its value, so even a tiny change counts; 0 and -0 differ too, which
// costs no more than a repaint.
uint64_t mix(uint64_t h, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (h ^ bits) * 1099511628211ull;
}
} // namespace

uint64_t LightOverlay::signature(const RenderContext& ctx) const {
    // The viewport's position is left out on purpose: the picture is composed as if the viewport
    // began at 0, 0, and draw places it. The order of the lights does affect the hash, as it
    // affects the blended tint.
    uint64_t h = 1469598103934665603ull;
    for (float v : {mDarkness.r, mDarkness.g, mDarkness.b, mDarkness.a, ctx.viewport.w, ctx.viewport.h,
                    ctx.cameraPosition.x, ctx.cameraPosition.y, ctx.pixelsPerUnit})
        h = mix(h, v);
    for (const Light2D* l : Light2D::all()) {
        if (!l->isActiveAndEnabled()) continue;
        const Vec2 p = l->object()->position();
        for (float v : {p.x, p.y, l->offset.x, l->offset.y, l->offsetScale.x, l->offsetScale.y, l->color.r, l->color.g,
                        l->color.b, l->color.a})
            h = mix(h, v);
        h = (h ^ reinterpret_cast<uintptr_t>(l->sprite)) * 1099511628211ull;
    }
    return h;
}

bool LightOverlay::compose(const RenderContext& ctx) {
    // Without darkness there is nothing to lift, so lights alone draw nothing and the last picture
    // stays as it was.
    if (mDarkness.a <= 0.0f) return false;
    const int w = std::max(1, int(std::lround(ctx.viewport.w)));
    const int h = std::max(1, int(std::lround(ctx.viewport.h)));
    const uint64_t sig = signature(ctx);
    if (mTexture && w == mW && h == mH && sig == mSignature) return true;
    if (!mTexture || w != mW || h != mH) {
        mTexture = Texture32::create(w, h);
        mSprite = mTexture->createSprite(Vec2{0.5f, 0.5f}, 1);
        mW = w;
        mH = h;
        mAlpha.assign(size_t(w) * size_t(h), 0.0f);
        mTint.assign(size_t(w) * size_t(h) * 3, 0.0f);
    }
    mSignature = sig;
    ++mWrites;
    const float a0 = std::clamp(mDarkness.a, 0.0f, 1.0f);
    // The lights multiply into these buffers, so each repaint has to start from the plain darkness
    // again.
    std::fill(mAlpha.begin(), mAlpha.end(), a0);
    for (size_t i = 0; i < mTint.size(); i += 3) {
        mTint[i] = mDarkness.r;
        mTint[i + 1] = mDarkness.g;
        mTint[i + 2] = mDarkness.b;
    }
    mLightsCut = 0;
    // With the viewport moved to the origin, toScreen gives positions in the texture's own pixels.
    const RenderContext local{
        nullptr,          ctx.camera, Rectf{0, 0, float(w), float(h)}, ctx.cameraPosition, ctx.pixelsPerUnit,
        ctx.snapToPixels, {}};
    for (Light2D* l : Light2D::all()) {
        if (!l->isActiveAndEnabled()) continue;
        const Sprite* s = l->sprite;
        if (!s || !s->texture || s->w <= 0 || s->h <= 0) {
            // Warns once per light, since this can be reached on every frame.
            if (!l->mWarnedNoSprite) {
                l->mWarnedNoSprite = true;
                logWarning("light '{}' has no sprite: it lights nothing", l->object()->name());
            }
            continue;
        }
        const float la = std::clamp(l->color.a, 0.0f, 1.0f);
        if (la <= 0) continue;
        const Vec2 centre = local.toScreen(l->object()->position() + l->offset);
        // A negative scale mirrors a sprite; the absolute value keeps its size positive. A sprite
        // 2 units wide at scale 1.5 and 100 pixels per unit covers 300 pixels.
        const float pw = s->worldSize().x * std::abs(l->offsetScale.x) * ctx.pixelsPerUnit;
        const float ph = s->worldSize().y * std::abs(l->offsetScale.y) * ctx.pixelsPerUnit;
        // Also keeps the divisions for sx and sy below away from zero.
        if (pw < 1 || ph < 1) continue;
        const float x0 = centre.x - pw * 0.5f, y0 = centre.y - ph * 0.5f;
        // Rounds outwards to take in partly covered pixels, then clips to the picture: x0 = -10.5
        // with a width of 40 gives columns 0 up to, but not including, 30.
        const int ix0 = std::max(0, int(std::floor(x0))), iy0 = std::max(0, int(std::floor(y0)));
        const int ix1 = std::min(w, int(std::ceil(x0 + pw))), iy1 = std::min(h, int(std::ceil(y0 + ph)));
        if (ix0 >= ix1 || iy0 >= iy1) continue;
        ++mLightsCut;
        const std::vector<Color32>& src = pixelsOf(*s);
        // Texels per picture pixel: a 64-texel sprite spread over 128 pixels gives 0.5.
        const float sx = float(s->w) / pw, sy = float(s->h) / ph;
        // Each column's texel is the same on every row: look it up once per light, not once per pixel.
        mColumns.resize(size_t(ix1 - ix0));
        // Samples at the pixel's centre. An edge pixel taken in by the rounding may have its
        // centre just outside the sprite, so the index is clamped.
        for (int x = ix0; x < ix1; ++x)
            mColumns[size_t(x - ix0)] = std::clamp(int((float(x) + 0.5f - x0) * sx), 0, s->w - 1);
        const float lr = l->color.r, lg = l->color.g, lb = l->color.b;
        const float texelToCut = (1.0f / 255.0f) * la;
        for (int y = iy0; y < iy1; ++y) {
            const int ty = std::clamp(int((float(y) + 0.5f - y0) * sy), 0, s->h - 1);
            const Color32* row = src.data() + size_t(ty) * size_t(s->w);
            float* al = mAlpha.data() + size_t(y) * size_t(w);
            float* ti = mTint.data() + size_t(y) * size_t(w) * 3;
            // Shifted back by ix0 so that the picture's own x indexes the table; only ix0 to ix1 -
            // 1 may be used.
            const int* col = mColumns.data() - ix0;
            for (int x = ix0; x < ix1; ++x) {
                const uint8_t texel = row[col[x]].a;
                if (texel == 0) continue;
                // A texel alpha of 51 under a full-strength light gives a cut of 0.2: a darkness
                // of 0.8 drops to 0.64 and the tint moves a fifth of the way to the light's
                // colour.
                const float cut = float(texel) * texelToCut;
                // The light eats the darkness and colours what is left of it.
                al[x] *= 1.0f - cut;
                float* t = ti + size_t(x) * 3;
                t[0] += (lr - t[0]) * cut;
                t[1] += (lg - t[1]) * cut;
                t[2] += (lb - t[2]) * cut;
            }
        }
    }
    std::vector<Color32>& px = mTexture->storage();
    // Adding a half rounds to the nearest byte: 0.5 becomes 128. Colours above 1 are clamped here,
    // after blending.
    auto ch = [](float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = {ch(mTint[i * 3]), ch(mTint[i * 3 + 1]), ch(mTint[i * 3 + 2]), ch(mAlpha[i])};
    mTexture->apply();
    return true;
}

// An entry is matched by sprite address, texture and rectangle together, so a sprite whose
// rectangle changes gets a new one. If only the texture's version has moved on, the entry is kept
// and its pixels are read again.
const std::vector<Color32>& LightOverlay::pixelsOf(const Sprite& s) {
    const auto* texture = static_cast<const Texture32*>(s.texture);
    SpritePixels* found = nullptr;
    for (SpritePixels& p : mSpritePixels)
        if (p.sprite == &s && p.texture == texture && p.x == s.x && p.y == s.y && p.w == s.w && p.h == s.h) {
            if (p.version == texture->version()) return p.pixels;
            found = &p;
            break;
        }
    if (!found) {
        found = &mSpritePixels.emplace_back();
        *found = SpritePixels{&s, texture, s.x, s.y, s.w, s.h, 0, {}};
    }
    found->version = texture->version();
    found->pixels.resize(size_t(s.w) * size_t(s.h));
    texture->readRegion(s.x, s.y, s.w, s.h, found->pixels.data());
    return found->pixels;
}

// Pixels are stored row by row: at a width of 640, x 3 and y 2 is element 1283. Outside the
// picture, or before the first compose, the answer is fully transparent.
Color32 LightOverlay::pixelAt(int x, int y) const {
    if (!mTexture || x < 0 || y < 0 || x >= mW || y >= mH) return {0, 0, 0, 0};
    return mTexture->storage()[size_t(y) * size_t(mW) + size_t(x)];
}

void LightOverlay::draw(const RenderContext& ctx) {
    if (!compose(ctx) || !mSprite) return;
    // White leaves the composed colours and alpha as they are.
    drawSpriteRect(ctx.sdl, mSprite, ctx.viewport, Color32{255, 255, 255, 255}, BlendMode::Normal);
}

} // namespace pf
