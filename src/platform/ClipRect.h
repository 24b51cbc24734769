#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {

class Object;

// Clips a UI subtree to this object's rectangle (scrolling lists); nested clips intersect.
class ClipRect : public Component {
public:
    // The clip in effect for an object, in output pixels with a top-left origin; false when nothing clips it.
    static bool effectiveClip(const Object* o, Rectf& out);
};

// Intersection of two rectangles; an empty one when they do not meet.
Rectf intersectRects(const Rectf& a, const Rectf& b);

} // namespace pf
