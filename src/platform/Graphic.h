#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

struct SDL_Renderer;

namespace pf {

class RectTransform;
class Texture32;

// What a UI element is given to draw itself: its rectangle in output pixels (top-left origin), the alpha of the
// canvas groups above it, and its world scale (output pixels per unit of its own). angle turns the rectangle
// about its centre, in degrees clockwise on screen: the rotations of the element and of the rectangles above
// it, which have already moved the centre to where they put it. An upright element (0) draws as it always did.
struct UiDrawContext {
    SDL_Renderer* sdl = nullptr;
    Rectf screenRect;
    Vec2 scale{1, 1};
    float alpha = 1;
    float angle = 0;
};

// Base of the UI elements a canvas draws: images, raw images, labels.
class Graphic : public Component {
public:
    Color32 color() const { return mColor; }
    void setColor(Color32 c) { mColor = c; }
    void setAlpha(float a);
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    virtual void drawUi(const UiDrawContext& ctx) = 0;

    // What the canvas needs to draw only what changed. drawState: every setting of the element that drawUi reads
    // besides the context (text, sprite, colour, fill, a texture's pixels), folded into one number that changes
    // whenever any of them does; an element that cannot tell answers a new number each time and is drawn every
    // frame. drawBounds: the output pixels drawUi may touch with this context, generously; false when not known
    // (then the whole output counts).
    virtual uint64_t drawState() const;
    virtual bool drawBounds(const UiDrawContext& ctx, Rectf& out) const;

protected:
    // Folds values into a draw state (FNV-1a over their bytes).
    static uint64_t mixState(uint64_t h, const void* bytes, size_t n);
    template <class T> static uint64_t mixState(uint64_t h, const T& v) { return mixState(h, &v, sizeof(T)); }
    // A texture's identity and what of it is drawn (its pixels, whether they are uploaded yet, its filter).
    static uint64_t mixTexture(uint64_t h, const Texture32* t);
    // r widened to whole pixels and then by margin pixels each way.
    static Rectf widened(const Rectf& r, float margin);
    // The output pixels of r turned by angle degrees about its centre (its upright box when not turned),
    // widened as above.
    static Rectf turnedBounds(const Rectf& r, float angle, float margin);

    Color32 mColor{255, 255, 255, 255};
};

} // namespace pf
