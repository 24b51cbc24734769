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
    float x0 = std::round(std::clamp(v.x, 0.f, 1.f) * W), x1 = std::round(std::clamp(v.x + v.w, 0.f, 1.f) * W);
    float y0 = std::round(std::clamp(v.y, 0.f, 1.f) * H), y1 = std::round(std::clamp(v.y + v.h, 0.f, 1.f) * H);
    return {x0, H - y1, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

float Camera::aspect() const {
    Rectf r = pixelRect();
    return r.h > 0 ? r.w / r.h : 1.f;
}

float Camera::pixelsPerUnit() const {
    Rectf r = pixelRect();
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
    return {c.x + (screen.x - r.x - r.w * 0.5f) / ppu, c.y - (syTop - r.y - r.h * 0.5f) / ppu};
}

std::vector<Camera*> Camera::activeCameras() {
    std::vector<Camera*> out;
    for (Camera* c : sAll)
        if (c->object() && c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
        if (a->mDepth != b->mDepth) return a->mDepth < b->mDepth;
        return a->creationSerial() < b->creationSerial();
    });
    return out;
}

Camera* Camera::main() {
    auto cams = activeCameras();
    return cams.empty() ? nullptr : cams.front();
}

} // namespace pf
