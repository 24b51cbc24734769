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

void SkeletonGraphic::drawUi(const UiDrawContext& ctx) {
    if (!mSkeleton) return;
    mState->apply(*mSkeleton);
    mSkeleton->updateWorldTransform();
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
        float px = fh ? 1 - s->pivot.x : s->pivot.x, py = fv ? 1 - s->pivot.y : s->pivot.y;
        float left = pivot.x - px * w, top = pivot.y - (1 - py) * h;
        Color32 c{uint8_t(whole.r * slot.color.r / 255 * mColor.r / 255),
                  uint8_t(whole.g * slot.color.g / 255 * mColor.g / 255),
                  uint8_t(whole.b * slot.color.b / 255 * mColor.b / 255),
                  uint8_t(float(whole.a * slot.color.a / 255 * mColor.a / 255) * std::clamp(ctx.alpha, 0.f, 1.f))};
        drawSpriteRect(ctx.sdl, s, {left, top, w, h}, c, BlendMode::Normal, fh, fv, -p.rotation,
                       {pivot.x - left, pivot.y - top});
    }
}

} // namespace pf
