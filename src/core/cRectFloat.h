#pragma once

#include <string>

#include "core/cData.h"
#include "core/cRect.h"
#include "platform/Math.h"

// The float-interface rectangle, kept as a record in a cDataContainer.
class cRectFloat : public cData {
public:
    pf::Rectf mRect{};

    cRectFloat() = default;
    cRectFloat(float x, float y, float w, float h) : mRect{x, y, w, h} {}

    void set(float x, float y) {
        mRect.x = x;
        mRect.y = y;
    }
    void set(float x, float y, float w, float h) { mRect = {x, y, w, h}; }
    void setX(float v) { mRect.x = v; }
    void setY(float v) { mRect.y = v; }
    void setW(float v) { mRect.w = v; }
    void setH(float v) { mRect.h = v; }

    int getXInt() const { return static_cast<int>(mRect.x); }
    int getYInt() const { return static_cast<int>(mRect.y); }
    int getWInt() const { return static_cast<int>(mRect.w); }
    int getHInt() const { return static_cast<int>(mRect.h); }
    float getXFloat() const { return mRect.x; }
    float getYFloat() const { return mRect.y; }
    float getWFloat() const { return mRect.w; }
    float getHFloat() const { return mRect.h; }
    int getHalfWInt() const { return static_cast<int>(mRect.w * 0.5f); }
    int getHalfHInt() const { return static_cast<int>(mRect.h * 0.5f); }
    float getHalfWFloat() const { return mRect.w * 0.5f; }
    float getHalfHFloat() const { return mRect.h * 0.5f; }
    int getXMaxInt() const { return static_cast<int>(mRect.x + mRect.w); }
    int getYMaxInt() const { return static_cast<int>(mRect.y + mRect.h); }
    float getXMaxFloat() const { return mRect.x + mRect.w; }
    float getYMaxFloat() const { return mRect.y + mRect.h; }

    // Integer move: the position also loses its fractional part.
    void moveBy(int dx, int dy) { set(float(dx + getXInt()), float(dy + getYInt())); }
    void copy(const cRect& o) { mRect = o.mRect; }

    std::string toStringAsFloats() const;
    void parseFromStringAsFloats(std::string& s);

    bool collision_Point(float x, float y) const {
        return mRect.x <= x && x < mRect.x + mRect.w && mRect.y <= y && y < mRect.y + mRect.h;
    }
    bool collision_Point(pf::Vec2 p) const { return collision_Point(p.x, p.y); }
    bool collision_Rect(const cRectFloat& o) const {
        return o.getXMaxFloat() > mRect.x && getXMaxFloat() > o.mRect.x && o.getYMaxFloat() > mRect.y &&
               getYMaxFloat() > o.mRect.y;
    }
};
