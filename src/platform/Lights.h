#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SortedRenderer.h"

namespace pf {

struct Sprite;
class Texture32;

// A colour in four float channels 0..1.
struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const ColorF&) const = default;
};

// A light cut into the darkness overlay: a sprite whose alpha is the light's shape, drawn at the object's position
// plus offset, sized by the sprite times the offset scale, with its own colour and alpha. Without a sprite it
// lights nothing (one logged line the first time it is drawn).
class Light2D : public Component {
public:
    const Sprite* sprite = nullptr;
    ColorF color{1, 1, 1, 1};
    Vec2 offset{0, 0};
    Vec2 offsetScale{1, 1};

    Light2D();
    ~Light2D() override;
    static const std::vector<Light2D*>& all() { return sAll; }

private:
    friend class LightOverlay;
    bool mWarnedNoSprite = false;
    size_t mIndex = 0;
    inline static std::vector<Light2D*> sAll;
};

// The lighting manager: one darkness colour (r, g, b tint, a strength) laid over a camera's world, with every
// active light cut into it. It is composed at the camera's render resolution (the art pixels of a pixel-perfect
// camera) into one texture, written only when the darkness, the view or a light changed, and drawn among the
// world's renderers by its sorting layer. The first overlay made is the instance; without one nothing is lit.
class LightOverlay : public SortedRenderer {
public:
    LightOverlay();
    ~LightOverlay() override;
    static LightOverlay* instance() { return sInstance; }

    const ColorF& darkness() const { return mDarkness; }
    void setDarkness(const ColorF& c) { mDarkness = c; }

    // Writes the overlay texture for this view; false when nothing needs drawing (no darkness). Public for tests
    // and benchmarks.
    bool compose(const RenderContext& ctx);
    // The overlay pixel at a render pixel of the last composition (top-left origin), for tests.
    Color32 pixelAt(int x, int y) const;
    // Times the texture was rewritten (it is skipped while nothing changed).
    uint64_t writes() const { return mWrites; }
    int lightsCut() const { return mLightsCut; }

    bool screenBounds(const RenderContext& ctx, Rectf& out) const override {
        out = ctx.viewport;
        return true;
    }
    void draw(const RenderContext& ctx) override;

private:
    uint64_t signature(const RenderContext& ctx) const;

    ColorF mDarkness{0, 0, 0, 0};
    std::shared_ptr<Texture32> mTexture;
    Sprite* mSprite = nullptr;
    std::vector<float> mAlpha;
    std::vector<float> mTint;
    // One light's texel column per overlay column, reused from light to light.
    std::vector<int> mColumns;
    // The pixels of each light sprite (rows from the top), read once per texture version: the atlas under them
    // keeps its own pixels packed.
    struct SpritePixels {
        // A sprite freed and another made in its place must not find the old pixels: the whole key is kept.
        const Sprite* sprite = nullptr;
        const Texture32* texture = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
        uint64_t version = 0;
        std::vector<Color32> pixels;
    };
    const std::vector<Color32>& pixelsOf(const Sprite& s);
    std::vector<SpritePixels> mSpritePixels;
    uint64_t mSignature = 0;
    uint64_t mWrites = 0;
    int mLightsCut = 0;
    int mW = 0, mH = 0;
    inline static LightOverlay* sInstance = nullptr;
};

} // namespace pf
