#include "platform/PixelPerfectCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Object.h"

namespace pf {

void PixelPerfectCamera::setExtraZoom(float factor) {
    // A zoom of 0 or below (or not a number) would turn the view inside out; it means none.
    mExtraZoom = factor > 0 && std::isfinite(factor) ? factor : 1.f;
    refresh();
}

void PixelPerfectCamera::refresh() {
    Camera* cam = object() ? object()->getComponent<Camera>() : nullptr;
    if (!cam) return;
    Rectf r = cam->pixelRect();
    int w = int(r.w), h = int(r.h);
    if (w <= 0 || h <= 0 || pixelsPerUnit <= 0) return;
    int zoom = 1;
    if (upscale && referenceResolution.x > 0 && referenceResolution.y > 0)
        zoom = std::max(1, std::min(w / referenceResolution.x, h / referenceResolution.y));
    mZoom = zoom;
    float unitPixels = float(pixelsPerUnit) * float(zoom) * mExtraZoom;
    cam->setOrthographicSize(float(h) / (2.f * unitPixels));
    mViewSize = {float(w) / unitPixels, float(h) / unitPixels};
    mTargetSize = {(w + zoom - 1) / zoom, (h + zoom - 1) / zoom};
    mReady = true;
    // A listener set after the view was measured still hears about it once.
    if (onViewReady && (w != mLastW || h != mLastH)) {
        mLastW = w;
        mLastH = h;
        onViewReady();
    }
}

} // namespace pf
