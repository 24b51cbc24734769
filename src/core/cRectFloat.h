#pragma once

#include "core/cData.h"
#include "core/cRect.h"

// The float-interface rectangle, kept as a record in a cDataContainer.
class cRectFloat : public cData, public cRectShape<cRectFloat> {
public:
    cRectFloat() = default;
    cRectFloat(float x, float y, float w, float h) : cRectShape(pf::Rectf{x, y, w, h}) {}

    void set(float x, float y) {
        mRect.x = x;
        mRect.y = y;
    }
    void set(float x, float y, float w, float h) { mRect = {x, y, w, h}; }
    void setX(float v) { mRect.x = v; }
    void setY(float v) { mRect.y = v; }
    void setW(float v) { mRect.w = v; }
    void setH(float v) { mRect.h = v; }

    // Integer move: the position also loses its fractional part.
    void moveBy(int dx, int dy) { set(float(dx + getXInt()), float(dy + getYInt())); }
};
