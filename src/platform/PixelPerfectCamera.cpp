/*
 * Turns the camera's pixel viewport into a whole-number zoom, an orthographic size and a view
 * size, and leaves all of them untouched while the viewport is empty.
 */
#include "platform/PixelPerfectCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Object.h"

namespace pf {

void PixelPerfectCamera::refresh() {
    Camera* cam = object() ? object()->getComponent<Camera>() : nullptr;
    if (!cam) return;
    Rectf r = cam->pixelRect();
    int w = int(r.w), h = int(r.h);
    if (w <= 0 || h <= 0 || pixelsPerUnit <= 0) return;
    int zoom = 1;
    // A 1920 x 1080 viewport over 320 x 180 gives zoom 6, so 16 pixels per unit make the size 1080
    // / 192 = 5.625.
    if (upscale && referenceResolution.x > 0 && referenceResolution.y > 0)
        zoom = std::max(1, std::min(w / referenceResolution.x, h / referenceResolution.y));
    mZoom = zoom;
    float scale = float(pixelsPerUnit * zoom) * mExtraZoom;
    cam->setOrthographicSize(float(h) / (2.f * scale));
    mViewSize = {float(w) / scale, float(h) / scale};
    mReady = true;
    // A listener set after the view was measured still hears about it once.
    if (onViewReady && (w != mLastW || h != mLastH)) {
        // Stored before the call, so a listener that calls refresh() does not set itself off
        // again.
        mLastW = w;
        mLastH = h;
        onViewReady();
    }
}

void PixelPerfectCamera::setExtraZoom(float factor) {
    mExtraZoom = (std::isfinite(factor) && factor > 0) ? factor : 1.f;
    refresh();
}

} // namespace pf
