/*
 * Poses a skeleton and turns its attachments into sprite rectangles in the output. The state
 * advances in update on unscaled time, multiplied by timeScale; drawBounds and drawUi then both go
 * through placeSlots, which applies that state to the skeleton and hands over one Placed per
 * attachment that has a sprite. Sharing this path keeps the reported box in step with what is
 * drawn. The skeleton and its state are made together by initialize, and until then nothing is
 * drawn.
 */
#include "platform/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>

#include "platform/SkeletonAnimation.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace pf {

void SkeletonGraphic::onCreate() {
    if (!mSkeleton) initialize();
}

// Builds the skeleton and state anew from mData, so data given to setSkeletonData takes effect
// only here. Overwriting frees the old pair: pointers from skeleton() and state() must be fetched
// again.
void SkeletonGraphic::initialize(bool overwrite) {
    if (mSkeleton && !overwrite) return;
    if (!mData) mData = SkeletonData::sharedPlaceholder();
    mSkeleton = std::make_unique<Skeleton>(mData);
    mState = std::make_unique<AnimationState>(mData);
}

void SkeletonGraphic::update() {
    if (!mState) return;
    mState->update(Time::unscaledDeltaTime() * timeScale);
}

template <class Each> void SkeletonGraphic::placeSlots(const UiDrawContext& ctx, Each&& each) const {
    // Posed from the state as it is this frame: the canvas asks for the bounds and then draws, with no step of
    // the state between.
    mState->apply(*mSkeleton);
    mSkeleton->updateWorldTransform();
    // The horizontal canvas scale serves both axes, so the skeleton keeps its proportions.
    const float ppu = unitsToCanvas * ctx.scale.x;
    const Vec2 origin{ctx.screenRect.x + ctx.screenRect.w * 0.5f, ctx.screenRect.y + ctx.screenRect.h};
    const Color32 whole = mSkeleton->color();
    for (const Slot& slot : mSkeleton->slots()) {
        if (!slot.attachment || !slot.attachment->sprite) continue;
        const Sprite* s = slot.attachment->sprite;
        SlotPlacement p = placeAttachment(mSkeleton->bones()[size_t(slot.data->bone)], *slot.attachment);
        Vec2 size = s->worldSize();
        float w = size.x * std::fabs(p.scale.x) * ppu, h = size.y * std::fabs(p.scale.y) * ppu;
        Vec2 pivot{origin.x + p.position.x * ppu, origin.y - p.position.y * ppu};
        bool fh = p.scale.x < 0, fv = p.scale.y < 0;
        // A flip mirrors the picture inside its rectangle, so the pivot fraction mirrors too: 0.25
        // becomes 0.75.
        float px = fh ? 1 - s->pivot.x : s->pivot.x, py = fv ? 1 - s->pivot.y : s->pivot.y;
        // Pivot fractions count from the bottom while output y grows downwards: with py 0 the top
        // lies a full h above the pivot.
        float left = pivot.x - px * w, top = pivot.y - (1 - py) * h;
        // Integer products truncate at each division: 128 * 128 / 255 gives 64.
        Color32 c{uint8_t(whole.r * slot.color.r / 255 * mColor.r / 255),
                  uint8_t(whole.g * slot.color.g / 255 * mColor.g / 255),
                  uint8_t(whole.b * slot.color.b / 255 * mColor.b / 255),
                  uint8_t(float(whole.a * slot.color.a / 255 * mColor.a / 255) * std::clamp(ctx.alpha, 0.f, 1.f))};
        // The angle changes sign because y points down in the output.
        each(Placed{s, {left, top, w, h}, -p.rotation, {pivot.x - left, pivot.y - top}, fh, fv, c});
    }
}

void SkeletonGraphic::drawUi(const UiDrawContext& ctx) {
    if (!mSkeleton) return;
    placeSlots(ctx, [&](const Placed& p) {
        drawSpriteRect(ctx.sdl, p.sprite, p.rect, p.color, BlendMode::Normal, p.flipX, p.flipY, p.angle, p.center);
    });
}

bool SkeletonGraphic::drawBounds(const UiDrawContext& ctx, Rectf& out) const {
    if (!mSkeleton) {
        out = {ctx.screenRect.x, ctx.screenRect.y, 0, 0};
        return true;
    }
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    placeSlots(ctx, [&](const Placed& p) {
        const Vec2 c{p.rect.x + p.center.x, p.rect.y + p.center.y};
        // Either way round: the box holds the corners turned both ways about the pivot.
        const double a = double(p.angle) * 3.14159265358979323846 / 180.0;
        const float cs = float(std::cos(a)), sn = float(std::fabs(std::sin(a)));
        for (float sign : {1.f, -1.f})
            for (Vec2 k : {Vec2{p.rect.x, p.rect.y}, Vec2{p.rect.x + p.rect.w, p.rect.y},
                           Vec2{p.rect.x, p.rect.y + p.rect.h}, Vec2{p.rect.x + p.rect.w, p.rect.y + p.rect.h}}) {
                const float dx = k.x - c.x, dy = k.y - c.y;
                const float x = c.x + cs * dx - sign * sn * dy, y = c.y + sign * sn * dx + cs * dy;
                // The first corner seeds the box; starting from the zeros would stretch it to the
                // output's origin.
                x0 = any ? std::min(x0, x) : x;
                y0 = any ? std::min(y0, y) : y;
                x1 = any ? std::max(x1, x) : x;
                y1 = any ? std::max(y1, y) : y;
                any = true;
            }
    });
    // The turned copy rounds its corners outwards.
    out = any ? widened({x0, y0, x1 - x0, y1 - y0}, 2) : Rectf{ctx.screenRect.x, ctx.screenRect.y, 0, 0};
    return true;
}

} // namespace pf
