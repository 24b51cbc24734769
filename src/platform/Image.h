#pragma once

#include "platform/Graphic.h"
#include "platform/Sprite.h"

namespace pf {

// A sprite stretched over its rectangle and tinted; without a sprite, a plain rectangle of its colour.
// fillAmount < 1 shows only that fraction from the left (bars).
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite* sprite) : mSprite(sprite) {}

    Sprite* sprite() const { return mSprite; }
    void setSprite(Sprite* s) { mSprite = s; }
    // Sizes the rectangle to the sprite's texture pixels; nothing without a sprite or a rectangle.
    void setNativeSize();
    float fillAmount = 1;

    void drawUi(const UiDrawContext& ctx) override;
    uint64_t drawState() const override;
    bool drawBounds(const UiDrawContext& ctx, Rectf& out) const override;

private:
    Sprite* mSprite = nullptr;
};

} // namespace pf
