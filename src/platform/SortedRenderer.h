#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

struct SDL_Renderer;

namespace pf {

class Camera;
class SortingGroup;
class SpriteMask;

// What a world renderer needs to draw through one camera: world units map to render pixels (origin top left). The
// render pixels are the window's, or the art pixels of a pixel-perfect camera's off-screen target.
struct RenderContext {
    SDL_Renderer* sdl = nullptr;
    const Camera* camera = nullptr;
    Rectf viewport;           // render pixels, top-left origin
    Vec2 cameraPosition;      // world point at the viewport's centre
    float pixelsPerUnit = 16; // render pixels per world unit
    bool snapToPixels = true;
    // Full-screen tints sorted above a window-resolution renderer but drawn before it (into the target).
    ColorOverlay overlay;
    // Where set, a window-resolution renderer adds the output pixels it may have touched (the cover of a save is
    // made from the world's art and these alone).
    std::vector<Rectf>* drawnAreas = nullptr;

    Vec2 toScreen(Vec2 world) const {
        return {viewport.x + viewport.w * 0.5f + (world.x - cameraPosition.x) * pixelsPerUnit,
                viewport.y + viewport.h * 0.5f - (world.y - cameraPosition.y) * pixelsPerUnit};
    }
};

// The sort position of one renderer: for each sorting group around it (outermost first), then itself,
// the (layer, order) word and the creation serial. Compared level by level.
struct SortKey {
    static constexpr int MaxLevels = 4;
    uint64_t words[MaxLevels * 2] = {};
    int levels = 0;

    static uint64_t pack(int layer, int order) {
        return (uint64_t(uint32_t(layer) & 0xFFFFu) << 32) | uint64_t(uint32_t(int64_t(order) + 0x80000000LL));
    }
    bool operator<(const SortKey& o) const {
        int n = std::min(levels, o.levels) * 2;
        for (int i = 0; i < n; ++i)
            if (words[i] != o.words[i]) return words[i] < o.words[i];
        return levels < o.levels;
    }
};

// How a world renderer takes part in a camera drawn at art resolution: drawn into the off-screen target (Art);
// drawn after the target's copy at window resolution so it stays crisp, over the world and under the full-screen
// tints sorted above it (WindowResolution: text, which adds what it touched to RenderContext::drawnAreas); or
// filling the whole view (ScreenTint: fades, dimming).
enum class DrawKind { Art, WindowResolution, ScreenTint };

// Base of everything drawn in the world among the sprites: sorted by sorting layer, then sorting order, then
// creation order, with sorting groups keeping their children together.
class SortedRenderer : public Component {
public:
    SortedRenderer();
    ~SortedRenderer() override;

    int sortingLayer() const { return mSortingLayer; }
    void setSortingLayer(int id) { mSortingLayer = id; }
    void setSortingLayer(std::string_view name);
    const std::string& sortingLayerName() const;
    int sortingOrder() const { return mSortingOrder; }
    void setSortingOrder(int order) { mSortingOrder = order; }

    // Clip to a sprite mask's rectangle (nullptr: no clip).
    SpriteMask* mask() const { return mMask; }
    void setMask(SpriteMask* mask) { mMask = mask; }

    // Where this renderer lands among the others (sorting groups included).
    SortKey sortKey() const;
    // Output-pixel bounds for culling; false = unknown, always drawn.
    virtual bool screenBounds(const RenderContext&, Rectf&) const { return false; }
    virtual void draw(const RenderContext& ctx) = 0;
    virtual DrawKind drawKind() const { return DrawKind::Art; }

    static const std::vector<SortedRenderer*>& all() { return sAll; }

private:
    int mSortingLayer = 0;
    int mSortingOrder = 0;
    SpriteMask* mMask = nullptr;
    size_t mIndex = 0;
    // The sorting groups on this renderer's object and above it, nearest first, as the tree stood at
    // mGroupsVersion; whether each is active is asked every time. More than fit are found by walking the tree.
    static constexpr int CachedGroups = 8;
    mutable const SortingGroup* mGroups[CachedGroups] = {};
    mutable int mGroupCount = 0;
    mutable uint64_t mGroupsVersion = 0;
    inline static std::vector<SortedRenderer*> sAll;
};

} // namespace pf
