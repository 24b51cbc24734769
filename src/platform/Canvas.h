#pragma once

#include <vector>

#include "platform/CanvasPicture.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/RectTransform.h"

struct SDL_Renderer;

namespace pf {

class Object;

// A screen-space UI canvas: its object's tree of rectangles, images and labels is drawn over the cameras, in tree
// order (later siblings on top). The canvas covers its viewport (0..1 of the output, bottom-left origin, so each
// player can have one); with a reference resolution the canvas units scale with the output like a canvas scaler
// (match 0 = width, 1 = height), otherwise scaleFactor output pixels make one unit. Inactive objects are hidden.
// Each frame the tree is walked into a list of what each element draws, and the canvas's picture (CanvasPicture)
// draws again only what changed or what blends with the moving world behind it.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    int sortingOrder = 0;
    Rectf viewport{0, 0, 1, 1};
    Vec2 referenceResolution{0, 0};
    float matchWidthOrHeight = 1;
    float scaleFactor = 1;

    void onCreate() override;

    // Output pixels per canvas unit.
    float effectiveScale() const;
    // The viewport in output pixels, top-left origin.
    Rectf pixelRect() const;
    // Size in canvas units.
    Vec2 size() const;
    bool isRootCanvas() const;
    RectTransform::Frame rootFrame() const;

    void render(SDL_Renderer* sdl);
    // Root canvases in sorting order, then creation order.
    static void renderAll(SDL_Renderer* sdl);
    static const std::vector<Canvas*>& all() { return sAll; }
    const CanvasPicture& picture() const { return mPicture; }
    // One number for what an element draws in this context: its own state, its rectangle, scale, alpha, clip.
    static uint64_t drawSignature(const UiDraw& d);

private:
    // Walks the tree: with mCollecting, into mDraws; otherwise drawing each element as it comes.
    void visit(SDL_Renderer* sdl, Object* o, float alpha, Rectf clip, bool hasClip);
    void collectDraw(Graphic* g, const UiDrawContext& ctx, const Rectf& clip, bool hasClip);

    bool mCollecting = false;
    // A subtree with a picture of its own (UiCache) draws itself as it goes: the canvas then draws directly.
    bool mSawUiCache = false;
    std::vector<UiDraw> mDraws, mLastDraws;
    CanvasPicture mPicture;
    inline static std::vector<Canvas*> sAll;
    // renderAll's list, kept so a frame makes none.
    inline static std::vector<Canvas*> sRoots;
};

} // namespace pf
