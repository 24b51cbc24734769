/*
 * Drives a skeleton from the frame clock and mirrors its slots onto child objects with sprite
 * renderers. Each refresh applies the animation state to the local pose, computes the world
 * transforms, then copies placement, sprite and colour to the renderers; that order matters
 * because each step reads the result of the one before. Slot i, mSlotObjects[i] and
 * mSlotRenderers[i] belong together by index.
 */
#include "platform/SkeletonAnimation.h"

#include <cmath>

#include "platform/Object.h"
#include "platform/SpriteMask.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace pf {

namespace {
constexpr float RadToDeg = 57.2957795f;

Color32 multiply(Color32 a, Color32 b) {
    // The products are computed as int, so they do not wrap at 255: 128 by 128 gives 16384 / 255 =
    // 64, and 255 leaves the other factor unchanged.
    return {uint8_t(a.r * b.r / 255), uint8_t(a.g * b.g / 255), uint8_t(a.b * b.b / 255), uint8_t(a.a * b.a / 255)};
}
} // namespace

// The x axis gives the rotation and the x scale, which is never negative; the determinant divided
// by it gives the y scale with its sign. A bone scaled (-1, 1) thus comes out as half a turn with
// scale (1, -1), the same picture. Shear cannot be expressed and is lost. A collapsed x axis gives
// y scale 0 instead of a division by zero.
SlotPlacement placeAttachment(const Bone& bone, const RegionAttachment& a) {
    Affine2 m = bone.world * Affine2::trs({a.x, a.y}, a.rotation, {a.scaleX, a.scaleY});
    SlotPlacement p;
    p.position = {m.tx, m.ty};
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    p.rotation = std::atan2(m.b, m.a) * RadToDeg;
    p.scale = {sx, sx > 1e-9f ? (m.a * m.d - m.b * m.c) / sx : 0.0f};
    return p;
}

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::onCreate() {
    if (!mSkeleton) initialize();
}

void SkeletonAnimation::initialize(bool overwrite) {
    if (mSkeleton && !overwrite) return;
    if (!mData) mData = SkeletonData::sharedPlaceholder();
    // A new Skeleton starts from the setup pose, so a skin or colour set on the previous one is
    // gone after a rebuild.
    mSkeleton = std::make_unique<Skeleton>(mData);
    mState = std::make_unique<AnimationState>(mData);
    if (mBuiltFor != mData) buildSlotObjects();
    refresh();
}

void SkeletonAnimation::buildSlotObjects() {
    for (Object* o : mSlotObjects)
        Object::destroy(o);
    mSlotObjects.clear();
    mSlotRenderers.clear();
    mBuiltFor = mData;
    if (!object()) return;
    for (size_t i = 0; i < mData->slots.size(); ++i) {
        Object* o = Object::create(mData->slots[i].name, object());
        auto* r = o->addComponent<SpriteRenderer>();
        // Index order becomes draw order: with base 1, slot 0 sorts at 1 and slot 2 at 3.
        r->setSortingOrder(mSortingBase + int(i));
        r->setMask(mMaskInteraction == MaskInteraction::VisibleInsideMask ? mMask : nullptr);
        mSlotObjects.push_back(o);
        mSlotRenderers.push_back(r);
    }
}

void SkeletonAnimation::setSortingBase(int order) {
    mSortingBase = order;
    for (size_t i = 0; i < mSlotRenderers.size(); ++i)
        mSlotRenderers[i]->setSortingOrder(order + int(i));
}

void SkeletonAnimation::setMaskInteraction(MaskInteraction m, SpriteMask* mask) {
    mMaskInteraction = m;
    if (m == MaskInteraction::VisibleInsideMask && !mask && object()) {
        // The nearest mask on the carrying object's tree.
        Object* root = object()->root();
        mask = root->getComponentInChildren<SpriteMask>(true);
    }
    // Kept in a member so that renderers built later get the same mask. If the search found none,
    // this is null and the slots are not given a mask.
    mMask = m == MaskInteraction::VisibleInsideMask ? mask : nullptr;
    for (SpriteRenderer* r : mSlotRenderers)
        r->setMask(mMask);
}

void SkeletonAnimation::update() {
    if (!mState) return;
    mState->update(Time::deltaTime() * timeScale);
    refresh();
}

void SkeletonAnimation::refresh() {
    if (!mSkeleton) return;
    mState->apply(*mSkeleton);
    mSkeleton->updateWorldTransform();
    syncSlots();
}

void SkeletonAnimation::syncSlots() {
    if (mSlotRenderers.size() != mSkeleton->slots().size()) return;
    // Under a mirrored parent the sprite renderer turns the other way, so the slot's own turn is mirrored too.
    bool mirrored = false;
    if (object()) {
        Vec2 s = object()->lossyScale();
        // Only one negative axis mirrors: (-1, 1) does, while (-1, -1) is just half a turn.
        mirrored = (s.x < 0) != (s.y < 0);
    }
    const Color32 whole = mSkeleton->color();
    const std::vector<Bone>& bones = mSkeleton->bones();
    const std::vector<Slot>& slots = mSkeleton->slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        SpriteRenderer* r = mSlotRenderers[i];
        if (!slot.attachment || !slot.attachment->sprite) {
            if (r->enabled()) r->setEnabled(false);
            continue;
        }
        SlotPlacement p = placeAttachment(bones[size_t(slot.data->bone)], *slot.attachment);
        Object* o = mSlotObjects[i];
        o->setLocalPosition(p.position);
        o->setLocalRotation(mirrored ? -p.rotation : p.rotation);
        o->setLocalScale(p.scale);
        r->setSprite(slot.attachment->sprite);
        r->setColor(multiply(whole, slot.color));
        // Enabled last, so a slot that reappears already has this frame's placement, sprite and
        // colour.
        if (!r->enabled()) r->setEnabled(true);
    }
}

} // namespace pf
