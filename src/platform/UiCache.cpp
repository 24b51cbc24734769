/*
 * Puts a UI area back from saved output pixels when key and pixel area match the picture's and
 * alpha matches the last draw's. The canvas finds the cache through the live list and tries
 * drawFromPicture first. When that returns false it draws the subtree and calls afterDraw, which
 * saves the pixels once two draws in a row agree.
 */
#include "platform/UiCache.h"

#include <algorithm>
#include <cmath>

#include "platform/Renderer.h"

namespace pf {

UiCache::UiCache() {
    sLive.push_back(this);
}

UiCache::~UiCache() {
    sLive.erase(std::remove(sLive.begin(), sLive.end(), this), sLive.end());
}

UiCache* UiCache::findFor(const Object* o) {
    for (UiCache* c : sLive)
        if (c->object() == o && c->enabled() && !c->isDestroyed()) return c;
    return nullptr;
}

UiCache::Area UiCache::pixelArea(const Rectf& area) {
    // Rounds outwards to whole pixels and clips to the output: x 10.2 with width 5.5 covers 10 to
    // 16.
    const int x0 = std::max(0, int(std::floor(area.x))), y0 = std::max(0, int(std::floor(area.y)));
    const int x1 = std::min(Renderer::width(), int(std::ceil(area.x + area.w)));
    const int y1 = std::min(Renderer::height(), int(std::ceil(area.y + area.h)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool UiCache::drawFromPicture(const Rectf& area, float alpha) {
    if (!hasPicture() || alpha != mDrawnAlpha || pixelArea(area) != mPictureArea) return false;
    const Area& a = mPictureArea;
    if (!Renderer::writeOutputPixels(a.x, a.y, a.w, a.h, mPixels)) {
        mHavePicture = false;
        return false;
    }
    return true;
}

void UiCache::afterDraw(const Rectf& area, float alpha) {
    const Area a = pixelArea(area);
    const bool steady = mHaveDrawn && mDrawnKey == mKey && mDrawnAlpha == alpha && mDrawnArea == a;
    mHaveDrawn = true;
    mDrawnKey = mKey;
    mDrawnAlpha = alpha;
    mDrawnArea = a;
    if (!steady || a.w <= 0 || a.h <= 0) return;
    mHavePicture = Renderer::readOutputPixels(a.x, a.y, a.w, a.h, mPixels);
    mPictureKey = mKey;
    mPictureArea = a;
}

} // namespace pf
