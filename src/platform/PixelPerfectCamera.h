#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {

class Camera;

// Keeps the camera on its object pixel perfect: every art pixel covers a whole number of output pixels. The zoom
// is the largest integer that fits the reference resolution in the viewport (1 without upscale), and the camera's
// orthographic size follows from it. The view is ready once a non-empty viewport has been measured; onViewReady
// runs then and again whenever the view size changes.
//
// With drawAtArtResolution (the default) the renderer draws the camera's world into an off-screen target of
// targetSize() art pixels and copies it to the viewport once, scaled by the zoom and unblended, so sprites land on
// whole art pixels and the software renderer never scales sprite by sprite. Off, every sprite is drawn scaled
// straight into the window (kept for comparison and for cameras that must not snap).
class PixelPerfectCamera : public Component {
public:
    Vec2i referenceResolution{320, 180};
    int pixelsPerUnit = 16;
    bool upscale = true;
    bool drawAtArtResolution = true;
    std::function<void()> onViewReady;

    bool isViewReady() const { return mReady; }
    int pixelRatio() const { return mZoom; }
    // Size of the view in world units (width, height) once ready, the extra zoom included.
    Vec2 viewSize() const { return mViewSize; }
    // Art pixels of the off-screen target: the viewport divided by the zoom, rounded up, so the copy covers it.
    Vec2i targetSize() const { return mTargetSize; }

    // A zoom on top of the whole-number one: 1 is none, above 1 shows less of the world. It changes what the
    // off-screen target sees (its pixels per unit), never the size of the copy, so the art pixels stay whole.
    void setExtraZoom(float factor);
    float extraZoom() const { return mExtraZoom; }

    // Recomputes from the camera's viewport; the renderer calls it before drawing, update() each frame.
    void refresh();

    void onEnable() override { refresh(); }
    void update() override { refresh(); }

private:
    bool mReady = false;
    int mZoom = 1;
    float mExtraZoom = 1;
    Vec2 mViewSize;
    Vec2i mTargetSize;
    int mLastW = -1, mLastH = -1; // the size onViewReady last reported
};

} // namespace pf
