#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {

// A rectangular sprite mask: renderers that point at it are drawn only inside its rectangle. The rectangle is
// centred on the object plus offset, in world units, scaled by the object's scale (rotation is ignored).
class SpriteMask : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset{0, 0};

    Rectf worldRect() const;
};

} // namespace pf
