#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

struct SDL_Renderer;

namespace pf {

class RectTransform;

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

protected:
    Color32 mColor{255, 255, 255, 255};
};

} // namespace pf
