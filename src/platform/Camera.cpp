/*
 * Maps between world units and output pixels, and picks which cameras draw and in what order.
 * pixelRect() is the base: the scale, aspect and both point conversions derive from it, so they
 * follow the rounded viewport. Cameras enter a shared list on construction and leave it on
 * destruction.
 */
#include "platform/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/Object.h"
#include "platform/Renderer.h"

namespace pf {

Camera::Camera() {
    sAll.push_back(this);
}
Camera::~Camera() {
    sAll.erase(std::remove(sAll.begin(), sAll.end(), this), sAll.end());
}

Vec2 Camera::position() const {
    return object() ? object()->position() : Vec2{};
}

Rectf Camera::pixelRect() const {
    float W = float(Renderer::width()), H = float(Renderer::height());
    Rectf v = mViewport;
    // Edges are rounded, not widths, so neighbouring viewports share a border: at width 1001 two
    // halves become 0..501 and 501..1001.
    float x0 = std::round(std::clamp(v.x, 0.f, 1.f) * W), x1 = std::round(std::clamp(v.x + v.w, 0.f, 1.f) * W);
    float y0 = std::round(std::clamp(v.y, 0.f, 1.f) * H), y1 = std::round(std::clamp(v.y + v.h, 0.f, 1.f) * H);
    // Flips to a top-left origin: on 1080 rows the upper half has y0 540 and y1 1080, giving top 0
    // and height 540.
    return {x0, H - y1, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

float Camera::aspect() const {
    Rectf r = pixelRect();
    return r.h > 0 ? r.w / r.h : 1.f;
}

float Camera::pixelsPerUnit() const {
    Rectf r = pixelRect();
    // The view is twice the orthographic size high: 1080 pixels at size 5 give 108 pixels a unit.
    // An empty viewport gives 1, which keeps the division in screenToWorldPoint finite.
    return r.h > 0 ? r.h / (2 * mOrthographicSize) : 1.f;
}

Rectf Camera::worldRect() const {
    Vec2 c = position();
    float h = 2 * mOrthographicSize, w = h * aspect();
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

Vec2 Camera::worldToScreenPoint(Vec2 world) const {
    Rectf r = pixelRect();
    float ppu = pixelsPerUnit();
    Vec2 c = position();
    float H = float(Renderer::height());
    float sx = r.x + r.w * 0.5f + (world.x - c.x) * ppu;
    float syTop = r.y + r.h * 0.5f - (world.y - c.y) * ppu;
    return {sx, H - syTop};
}

Vec2 Camera::screenToWorldPoint(Vec2 screen) const {
    Rectf r = pixelRect();
    float ppu = pixelsPerUnit();
    Vec2 c = position();
    float H = float(Renderer::height());
    float syTop = H - screen.y;
    // Inverts worldToScreenPoint term by term; a change to one must be mirrored in the other.
    return {c.x + (screen.x - r.x - r.w * 0.5f) / ppu, c.y - (syTop - r.y - r.h * 0.5f) / ppu};
}

namespace {
bool drawsBefore(const Camera* a, const Camera* b) {
    if (a->depth() != b->depth()) return a->depth() < b->depth();
    // The serial breaks depth ties, so the order does not depend on positions in sAll.
    return a->creationSerial() < b->creationSerial();
}
} // namespace

void Camera::activeCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : sAll)
        if (c->object() && c->isActiveAndEnabled()) {
            // A handful of cameras: sorted as they come, without the stable sort's scratch buffer.
            auto at = std::upper_bound(out.begin(), out.end(), c, drawsBefore);
            out.insert(at, c);
        }
}

std::vector<Camera*> Camera::activeCameras() {
    std::vector<Camera*> out;
    activeCameras(out);
    return out;
}

Camera* Camera::main() {
    // One pass with the same filter and ordering as activeCameras(), so the result matches its
    // first entry without building a list.
    Camera* best = nullptr;
    for (Camera* c : sAll)
        if (c->object() && c->isActiveAndEnabled() && (!best || drawsBefore(c, best))) best = c;
    return best;
}

} // namespace pf
