#pragma once

#include "platform/Math.h"
#include "platform/SortedRenderer.h"
#include "platform/Sprite.h"

namespace pf {

enum class BlendMode { Normal, Additive };

// Draws one sprite at its object's position, rotation and scale, tinted, with flips, sorted among the others.
class SpriteRenderer : public SortedRenderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* sprite) : mSprite(sprite) {}

    const Sprite* sprite() const { return mSprite; }
    void setSprite(const Sprite* sprite) { mSprite = sprite; }
    Color32 color() const { return mColor; }
    void setColor(Color32 c) { mColor = c; }
    float alpha() const { return float(mColor.a) / 255.f; }
    void setAlpha(float a);
    bool flipX() const { return mFlipX; }
    void setFlipX(bool on) { mFlipX = on; }
    bool flipY() const { return mFlipY; }
    void setFlipY(bool on) { mFlipY = on; }
    BlendMode blendMode() const { return mBlend; }
    void setBlendMode(BlendMode mode) { mBlend = mode; }
    bool additive() const { return mBlend == BlendMode::Additive; }
    void setAdditive(bool on) { mBlend = on ? BlendMode::Additive : BlendMode::Normal; }

    // World-space rectangle of the sprite (axis aligned, rotation ignored); empty without a sprite.
    Rectf worldBounds() const;

    bool screenBounds(const RenderContext& ctx, Rectf& out) const override;
    void draw(const RenderContext& ctx) override;

private:
    const Sprite* mSprite = nullptr;
    Color32 mColor{255, 255, 255, 255};
    bool mFlipX = false;
    bool mFlipY = false;
    BlendMode mBlend = BlendMode::Normal;
};

// Draws a sprite (the placeholder for nullptr) into an output rectangle; shared by sprites, UI images, particles.
void drawSpriteRect(SDL_Renderer* sdl, const Sprite* sprite, const Rectf& dst, Color32 tint, BlendMode blend,
                    bool flipX = false, bool flipY = false, float angleDegrees = 0, Vec2 center = {});

} // namespace pf
