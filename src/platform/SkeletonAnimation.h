#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/AnimationState.h"
#include "platform/Component.h"
#include "platform/Skeleton.h"

namespace pf {

class Object;
class SpriteRenderer;
class SpriteMask;

enum class MaskInteraction { None, VisibleInsideMask };

// A skeleton in the world: every frame it advances its animation state, poses the skeleton and shows each slot
// as an ordinary sprite renderer on a child object (one per slot, in draw order), so skeletons sort among the
// other sprites, inside the sorting group of the object that carries them, and clip to sprite masks.
// The skeleton's facing comes from its object's x scale (negative = mirrored).
class SkeletonAnimation : public Component {
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(SkeletonData* data) : mData(data) {}
    ~SkeletonAnimation() override;

    void onCreate() override;
    void update() override;

    // (Re)builds the skeleton and its state from the data (the placeholder data when none was given); the slot
    // objects are kept when the data has not changed. Tracks and listeners are dropped.
    void initialize(bool overwrite = true);
    SkeletonData* skeletonData() const { return mData; }
    void setSkeletonData(SkeletonData* data) { mData = data; }
    Skeleton* skeleton() const { return mSkeleton.get(); }
    AnimationState* state() const { return mState.get(); }

    // The sorting order of slot 0 inside the carrying sorting group; slot i draws at base + i.
    void setSortingBase(int order);
    void setMaskInteraction(MaskInteraction m, SpriteMask* mask = nullptr);
    MaskInteraction maskInteraction() const { return mMaskInteraction; }
    // Poses and shows the skeleton now, without advancing time (after a skin or attachment change).
    void refresh();
    // Seconds advanced per frame are the frame's delta time times this.
    float timeScale = 1;
    // The slot renderers (index = slot index); for tests and tools.
    const std::vector<SpriteRenderer*>& slotRenderers() const { return mSlotRenderers; }

private:
    void buildSlotObjects();
    void syncSlots();

    SkeletonData* mData = nullptr;
    const SkeletonData* mBuiltFor = nullptr;
    std::unique_ptr<Skeleton> mSkeleton;
    std::unique_ptr<AnimationState> mState;
    std::vector<Object*> mSlotObjects;
    std::vector<SpriteRenderer*> mSlotRenderers;
    int mSortingBase = 1;
    MaskInteraction mMaskInteraction = MaskInteraction::None;
    SpriteMask* mMask = nullptr;
};

// Decomposes a bone transform times an attachment's own placement into position, rotation and scale.
struct SlotPlacement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};
SlotPlacement placeAttachment(const Bone& bone, const RegionAttachment& a);

} // namespace pf
