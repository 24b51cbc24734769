/*
 * Works out where a UI rectangle lies by walking up the parent chain and rebuilding each level's
 * frame from anchors, pivot, offset and scale. The walk ends at a root canvas, which supplies its
 * own frame, or at the whole output when the parent has no rectangle. No result is cached here, so
 * a query sees the latest setter values but costs a walk. Setters for size and position run the
 * same formulas backwards and store only the offset or size delta.
 */
#include "platform/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/Object.h"
#include "platform/Renderer.h"

namespace pf {

namespace {

Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vec2 divSafe(Vec2 a, Vec2 b) {
    // A zero scale on an axis gives 0 there, so setWorldPosition never stores an infinite or NaN
    // offset.
    return {b.x != 0 ? a.x / b.x : 0.f, b.y != 0 ? a.y / b.y : 0.f};
}

// A rectangle with no canvas above it sits in the whole output.
RectTransform::Frame outputFrame() {
    RectTransform::Frame f;
    f.size = {float(Renderer::width()), float(Renderer::height())};
    // Halving the size matches the frame's default pivot of 0.5, 0.5.
    f.pivotWorld = f.size * 0.5f;
    return f;
}

RectTransform::Frame parentFrameOf(const RectTransform& rt) {
    if (RectTransform* p = rt.parent()) return p->frame();
    return outputFrame();
}

Vec2 anchorOffset(const RectTransform& rt, const RectTransform::Frame& pf) {
    Vec2 parentMin = mul(pf.pivot, pf.size) * -1.f;
    // Stretched anchors are interpolated by this rectangle's own pivot. In a 200-wide parent with
    // a centred pivot, both anchors at 1 give -100 + 200 = 100, while anchors 0 to 1 with pivot
    // 0.5 give 0.
    Vec2 ref{rt.anchorMin().x + (rt.anchorMax().x - rt.anchorMin().x) * rt.pivot().x,
             rt.anchorMin().y + (rt.anchorMax().y - rt.anchorMin().y) * rt.pivot().y};
    return parentMin + mul(pf.size, ref);
}

} // namespace

RectTransform::Frame RectTransform::frame() const {
    if (Canvas* c = object() ? object()->getComponent<Canvas>() : nullptr; c && c->isRootCanvas())
        return c->rootFrame();
    // The parent's frame once: asking size() and localPosition() would each walk the chain again,
    // which grows with three times the depth per level.
    return frameInParent(parentFrameOf(*this));
}

Vec2 RectTransform::pivotWorldInParent(const Frame& pf) const {
    return pf.pivotWorld + mul(anchorOffset(*this, pf) + mAnchoredPosition, pf.scale);
}

RectTransform::Frame RectTransform::frameInParent(const Frame& pf) const {
    Frame f;
    f.size = mul(pf.size, mAnchorMax - mAnchorMin) + mSizeDelta;
    f.pivot = mPivot;
    // The offset takes the parent's scale, not this object's, so scaling an object leaves its own
    // pivot in place.
    f.pivotWorld = pf.pivotWorld + mul(anchorOffset(*this, pf) + mAnchoredPosition, pf.scale);
    f.scale = mul(pf.scale, localScale());
    return f;
}

Vec2 RectTransform::size() const {
    if (Canvas* c = object() ? object()->getComponent<Canvas>() : nullptr; c && c->isRootCanvas())
        return c->rootFrame().size;
    Frame pf = parentFrameOf(*this);
    return mul(pf.size, mAnchorMax - mAnchorMin) + mSizeDelta;
}

void RectTransform::setSize(Vec2 s) {
    Frame pf = parentFrameOf(*this);
    // With a 200-wide parent and anchors 0 to 1, asking for 150 stores -50.
    mSizeDelta = s - mul(pf.size, mAnchorMax - mAnchorMin);
}

Rectf RectTransform::rect() const {
    Vec2 s = size();
    return {-mPivot.x * s.x, -mPivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::localPosition() const {
    return anchorOffset(*this, parentFrameOf(*this)) + mAnchoredPosition;
}

void RectTransform::setLocalPosition(Vec2 p) {
    mAnchoredPosition = p - anchorOffset(*this, parentFrameOf(*this));
}

Vec2 RectTransform::worldPosition() const {
    return frame().pivotWorld;
}

void RectTransform::setWorldPosition(Vec2 p) {
    Frame pf = parentFrameOf(*this);
    setLocalPosition(divSafe(p - pf.pivotWorld, pf.scale));
}

Vec2 RectTransform::localScale() const {
    return object() ? object()->localScale() : Vec2{1, 1};
}

void RectTransform::setLocalScale(Vec2 s) {
    if (object()) object()->setLocalScale(s);
}

Vec2 RectTransform::worldScale() const {
    return frame().scale;
}

Rectf RectTransform::worldRect() const {
    Frame f = frame();
    float x0 = f.pivotWorld.x - f.pivot.x * f.size.x * f.scale.x;
    float y0 = f.pivotWorld.y - f.pivot.y * f.size.y * f.scale.y;
    float w = f.size.x * f.scale.x, h = f.size.y * f.scale.y;
    // The edge must move before the sign flips: 100 wide at scale -1, pivot 0.5 at x 300, starts
    // as 350 and -100, then becomes 250 and 100.
    if (w < 0) x0 += w, w = -w;
    if (h < 0) y0 += h, h = -h;
    return {x0, y0, w, h};
}

Rectf RectTransform::screenRect() const {
    Rectf r = worldRect();
    return {r.x, float(Renderer::height()) - (r.y + r.h), r.w, r.h};
}

RectTransform* RectTransform::parent() const {
    if (!object() || !object()->parent()) return nullptr;
    // Looks at the immediate parent only; a plain object in between ends the chain.
    return object()->parent()->getComponent<RectTransform>();
}

RectTransform* RectTransform::find(std::string_view path) const {
    if (!object()) return nullptr;
    Object* o = object()->findChild(path);
    return o ? o->getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    return object() ? object()->getComponentInParent<Canvas>() : nullptr;
}

} // namespace pf
