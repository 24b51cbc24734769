#pragma once

#include "platform/Graphic.h"
#include "platform/Sprite.h"

namespace pf {

class Texture32;

// A texture (or part of it) stretched over its rectangle. uvRect is in 0..1 texture units with the origin at the
// bottom left; moving it scrolls the picture (map views). The part outside the texture is left empty.
class RawImage : public Graphic {
public:
    Texture32* texture = nullptr;
    Rectf uvRect{0, 0, 1, 1};

    void drawUi(const UiDrawContext& ctx) override;
    uint64_t drawState() const override;
    bool drawBounds(const UiDrawContext& ctx, Rectf& out) const override;

private:
    // The window of the texture last drawn, as a picture of its own: a window drawn larger than its pixels is
    // drawn from a copy at the drawn size (ScaledSpriteCache) where that serves. A map view over the moving world
    // is drawn again every frame, and SDL's scaled blended blit costs far more than a plain blend of the copy.
    Sprite mWindow;
};

} // namespace pf
