/*
 * Works out whether an element's picture may have changed, by folding its state into a running
 * hash, and how far it reaches, as rectangles rounded out to whole pixels plus a margin.
 */
#include "platform/Graphic.h"

#include <algorithm>
#include <cmath>

#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Texture32.h"

namespace pf {

void Graphic::setAlpha(float a) {
    // Clamped before scaling so the result fits a byte: 0.5 becomes 127.5 and rounds to 128.
    mColor.a = uint8_t(std::lround(std::clamp(a, 0.f, 1.f) * 255.f));
}

RectTransform* Graphic::rectTransform() const {
    return object() ? object()->getComponent<RectTransform>() : nullptr;
}

uint64_t Graphic::drawState() const {
    // Never the same twice: an element that cannot describe what it draws is drawn every frame.
    static uint64_t sNeverSame = 0;
    return mixState(++sNeverSame, mColor);
}

bool Graphic::drawBounds(const UiDrawContext&, Rectf&) const {
    return false;
}

uint64_t Graphic::mixState(uint64_t h, const void* bytes, size_t n) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 0x100000001B3ull;
    return h;
}

uint64_t Graphic::mixTexture(uint64_t h, const Texture32* t) {
    h = mixState(h, t);
    // Null has been mixed in by now; returning here keeps the reads below off it.
    if (!t) return h;
    h = mixState(h, t->version());
    h = mixState(h, t->uploadPending());
    return mixState(h, t->filterMode());
}

Rectf Graphic::widened(const Rectf& r, float margin) {
    // Edges round outwards before the margin is added: x 1.2, w 3 and margin 1 span 0 to 6.
    const float x0 = std::floor(r.x) - margin, y0 = std::floor(r.y) - margin;
    const float x1 = std::ceil(r.x + r.w) + margin, y1 = std::ceil(r.y + r.h) + margin;
    return {x0, y0, x1 - x0, y1 - y0};
}

Rectf Graphic::turnedBounds(const Rectf& r, float angle, float margin) {
    if (angle == 0) return widened(r, margin);
    const double a = double(angle) * 3.14159265358979323846 / 180.0;
    const float c = float(std::fabs(std::cos(a))), s = float(std::fabs(std::sin(a)));
    // Half sizes of the upright box around the turned rectangle: 10 by 4 at 90 degrees gives hw 2
    // and hh 5.
    const float hw = 0.5f * (r.w * c + r.h * s), hh = 0.5f * (r.w * s + r.h * c);
    const float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f;
    // The software renderer's turned copy rounds its corners outwards: one more pixel keeps them inside.
    return widened({cx - hw, cy - hh, 2 * hw, 2 * hh}, margin + 1);
}

} // namespace pf
