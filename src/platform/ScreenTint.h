#pragma once

#include "platform/Math.h"
#include "platform/SortedRenderer.h"

namespace pf {

// A colour laid over a camera's whole view, sorted among the world's renderers: screen fades, dimming, flashes. It
// is one filled rectangle, never a sprite scaled over the screen; on a camera drawn at art resolution it fills the
// small off-screen target, and text drawn later at window resolution takes it as an overlay of its colour.
class ScreenTint : public SortedRenderer {
public:
    ScreenTint() = default;
    explicit ScreenTint(Color32 c) : mColor(c) {}

    Color32 color() const { return mColor; }
    void setColor(Color32 c) { mColor = c; }

    bool screenBounds(const RenderContext& ctx, Rectf& out) const override {
        out = ctx.viewport;
        return true;
    }
    void draw(const RenderContext& ctx) override;
    DrawKind drawKind() const override { return DrawKind::ScreenTint; }

private:
    Color32 mColor{0, 0, 0, 255};
};

} // namespace pf
