#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {

class Camera;

// Keeps the camera on its object pixel perfect: every art pixel covers a whole number of output pixels. The zoom
// is the largest integer that fits the reference resolution in the viewport (1 without upscale), and the camera's
// orthographic size follows from it. The view is ready once a non-empty viewport has been measured; onViewReady
// runs then and again whenever the view size changes. An extra zoom on top (throbs, slow motion) divides the
// orthographic size; it leaves the pixel ratio alone, so it is the one zoom that is not pixel perfect.
class PixelPerfectCamera : public Component {
public:
    Vec2i referenceResolution{320, 180};
    int pixelsPerUnit = 16;
    bool upscale = true;
    std::function<void()> onViewReady;

    bool isViewReady() const { return mReady; }
    int pixelRatio() const { return mZoom; }
    // Size of the view in world units (width, height) once ready, with the extra zoom.
    Vec2 viewSize() const { return mViewSize; }
    // Recomputes from the camera's viewport; the renderer calls it before drawing, update() each frame.
    void refresh();
    // Extra orthographic zoom on top of the computed size: 1 = none, > 1 shows less of the world. Non-finite or
    // non-positive factors count as 1. Applied at once when the view is measurable.
    void setExtraZoom(float factor);
    float extraZoom() const { return mExtraZoom; }

    void onEnable() override { refresh(); }
    void update() override { refresh(); }

private:
    bool mReady = false;
    int mZoom = 1;
    float mExtraZoom = 1;
    Vec2 mViewSize;
    int mLastW = -1, mLastH = -1; // the size onViewReady last reported
};

} // namespace pf
