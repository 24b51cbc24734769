/*
 * Folds the screen rectangles of enabled clips, from the object up through its ancestors, into one
 * by repeated intersection.
 */
#include "platform/ClipRect.h"

#include <algorithm>

#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace pf {

Rectf intersectRects(const Rectf& a, const Rectf& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Touching edges count as apart: spans 0..10 and 10..20 give x1 == x0.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool ClipRect::effectiveClip(const Object* o, Rectf& out) {
    bool any = false;
    for (; o; o = o->parent()) {
        auto* c = o->getComponent<ClipRect>();
        auto* rt = o->getComponent<RectTransform>();
        if (!c || !c->enabled() || !rt) continue;
        Rectf r = rt->screenRect();
        // The caller's out is never read before the first clip sets it.
        out = any ? intersectRects(out, r) : r;
        any = true;
    }
    return any;
}

} // namespace pf
