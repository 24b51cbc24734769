#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {

class Canvas;

// Places a UI object inside its parent's rectangle. Anchors are fractions of the parent rectangle (equal min and
// max pin a point, different ones stretch), the pivot is a fraction of this rectangle, anchoredPosition moves the
// pivot from the anchor point and sizeDelta is the size beyond what the anchors span. World space for the UI is
// output pixels with the origin at the bottom left (like the mouse position). The object's localScale scales the
// rectangle and everything under it; its localPosition is not used on UI objects.
class RectTransform : public Component {
public:
    // The frame a rectangle gives its children: where its pivot is in the world, its scale, size and pivot.
    struct Frame {
        Vec2 pivotWorld;
        Vec2 scale{1, 1};
        Vec2 size;
        Vec2 pivot{0.5f, 0.5f};
    };

    Vec2 anchorMin() const { return mAnchorMin; }
    Vec2 anchorMax() const { return mAnchorMax; }
    void setAnchorMin(Vec2 a) { mAnchorMin = a; }
    void setAnchorMax(Vec2 a) { mAnchorMax = a; }
    void setAnchors(Vec2 min, Vec2 max) { mAnchorMin = min, mAnchorMax = max; }
    Vec2 pivot() const { return mPivot; }
    void setPivot(Vec2 p) { mPivot = p; }
    Vec2 anchoredPosition() const { return mAnchoredPosition; }
    void setAnchoredPosition(Vec2 p) { mAnchoredPosition = p; }
    Vec2 sizeDelta() const { return mSizeDelta; }
    void setSizeDelta(Vec2 s) { mSizeDelta = s; }

    // The rectangle's size in its own units; setSize keeps the anchors and changes sizeDelta.
    Vec2 size() const;
    void setSize(Vec2 size);
    // The rectangle relative to the pivot, in its own units.
    Rectf rect() const;
    // The pivot relative to the parent's pivot, in the parent's units.
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 p);
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 p);
    Vec2 localScale() const;
    void setLocalScale(Vec2 s);
    Vec2 worldScale() const;
    // World rectangle (bottom-left origin), normalised for negative scales.
    Rectf worldRect() const;
    // Same rectangle in output pixels with a top-left origin, for drawing.
    Rectf screenRect() const;
    bool containsScreenPoint(Vec2 p) const { return worldRect().contains(p); }

    RectTransform* parent() const;
    // "a/b/c" below this object, or nullptr.
    RectTransform* find(std::string_view path) const;
    // The canvas this rectangle is drawn by (the nearest one above, or on this object).
    Canvas* canvas() const;

    Frame frame() const;
    // This rectangle's frame inside a parent frame the caller already has (many children of one
    // parent, hit tests); the same as frame() when given the parent's frame.
    Frame frameInParent(const Frame& parentFrame) const;
    // Only the pivot's world position of frameInParent.
    Vec2 pivotWorldInParent(const Frame& parentFrame) const;

private:
    Vec2 mAnchorMin{0.5f, 0.5f};
    Vec2 mAnchorMax{0.5f, 0.5f};
    Vec2 mPivot{0.5f, 0.5f};
    Vec2 mAnchoredPosition{0, 0};
    Vec2 mSizeDelta{100, 100};
};

} // namespace pf
