#pragma once

#include <string>

#include "platform/Math.h"

class cRect;

// What cRect and cRectFloat share: the stored float rectangle, its getters, the hit tests and the float
// text record. The two differ only in the type their setters take and in cRectFloat being a container record.
template <class Self> class cRectShape {
public:
    pf::Rectf mRect{};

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

    void copy(const cRectShape<cRect>& o) { mRect = o.mRect; }

    std::string toStringAsFloats() const { return floatsToString(mRect); }
    // Throws std::invalid_argument on a malformed field (see cUtil::parseSubFloat); the rectangle is then
    // left as it was.
    void parseFromStringAsFloats(std::string& s) { mRect = floatsFromString(s); }

    bool collision_Point(float x, float y) const {
        return mRect.x <= x && x < mRect.x + mRect.w && mRect.y <= y && y < mRect.y + mRect.h;
    }
    bool collision_Point(pf::Vec2 p) const { return collision_Point(p.x, p.y); }
    // Overlap with a positive area; rectangles that only touch do not collide.
    bool collision_Rect(const Self& o) const {
        return o.getXMaxFloat() > mRect.x && getXMaxFloat() > o.mRect.x && o.getYMaxFloat() > mRect.y &&
               getYMaxFloat() > o.mRect.y;
    }

protected:
    cRectShape() = default;
    explicit cRectShape(const pf::Rectf& r) : mRect(r) {}
    static std::string floatsToString(const pf::Rectf& r);
    static pf::Rectf floatsFromString(std::string& s);
};

// An axis-aligned rectangle with an integer interface (the screen in pixels). Values are stored as
// floats and truncated toward zero when read as integers.
class cRect : public cRectShape<cRect> {
public:
    cRect() = default;
    cRect(int x, int y, int w, int h) { set(x, y, w, h); }

    void set(int x, int y) {
        mRect.x = static_cast<float>(x);
        mRect.y = static_cast<float>(y);
    }
    void set(int x, int y, int w, int h) { mRect = {float(x), float(y), float(w), float(h)}; }
    void setFloats(float x, float y, float w, float h) { mRect = {x, y, w, h}; }
    void setX(int v) { mRect.x = float(v); }
    void setY(int v) { mRect.y = float(v); }
    void setW(int v) { mRect.w = float(v); }
    void setH(int v) { mRect.h = float(v); }

    void moveBy(int dx, int dy) { set(dx + getXInt(), dy + getYInt()); }

    std::string toString() const;
    // Throws std::invalid_argument on a malformed field (see cUtil::parseSubInt).
    void parseFromString(std::string& s);
};
