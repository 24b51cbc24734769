#pragma once

#include <memory>

#include "platform/AnimationState.h"
#include "platform/Graphic.h"
#include "platform/Skeleton.h"

namespace pf {

// A skeleton on the UI canvas (portraits, the dialogue box, windows): the same skeleton and animation state as
// in the world, drawn by the canvas with its own rectangle. The skeleton's origin sits at the middle of the
// rectangle's bottom edge; one skeleton unit is unitsToCanvas canvas units.
class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic() = default;
    explicit SkeletonGraphic(SkeletonData* data) : mData(data) {}

    void onCreate() override;
    void update() override;
    void drawUi(const UiDrawContext& ctx) override;
    // The box of every attachment as posed this frame, turned about its pivot: a skeleton on a window unsettles
    // only its own part of the canvas's picture, not the whole output.
    bool drawBounds(const UiDrawContext& ctx, Rectf& out) const override;

    void initialize(bool overwrite = true);
    SkeletonData* skeletonData() const { return mData; }
    void setSkeletonData(SkeletonData* data) { mData = data; }
    Skeleton* skeleton() const { return mSkeleton.get(); }
    AnimationState* state() const { return mState.get(); }

    float unitsToCanvas = 16;
    float timeScale = 1;

private:
    // Where each attachment goes in the output: its rectangle before turning, the turn and the point it turns
    // about (from the rectangle's top-left).
    struct Placed {
        const Sprite* sprite;
        Rectf rect;
        float angle;
        Vec2 center;
        bool flipX, flipY;
        Color32 color;
    };
    template <class Each> void placeSlots(const UiDrawContext& ctx, Each&& each) const;

    SkeletonData* mData = nullptr;
    std::unique_ptr<Skeleton> mSkeleton;
    std::unique_ptr<AnimationState> mState;
};

} // namespace pf
