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
class SpriteMask;

// What a world renderer needs to draw through one camera: world units map to output pixels (origin top left).
struct RenderContext {
    SDL_Renderer* sdl = nullptr;
    const Camera* camera = nullptr;
    Rectf viewport;           // output pixels, top-left origin
    Vec2 cameraPosition;      // world point at the viewport's centre
    float pixelsPerUnit = 16; // output pixels per world unit
    bool snapToPixels = true;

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

    static const std::vector<SortedRenderer*>& all() { return sAll; }

private:
    int mSortingLayer = 0;
    int mSortingOrder = 0;
    SpriteMask* mMask = nullptr;
    size_t mIndex = 0;
    inline static std::vector<SortedRenderer*> sAll;
};

} // namespace pf
