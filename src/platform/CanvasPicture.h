#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Graphic.h"
#include "platform/Math.h"

struct SDL_Renderer;

namespace pf {

// One element as a canvas draws it in a frame: its context and clip, what it draws (its state and the context,
// as one number) and the output pixels it may touch.
struct UiDraw {
    Graphic* graphic = nullptr;
    UiDrawContext ctx;
    Rectf clip;
    bool hasClip = false;
    uint64_t state = 0;
    Rectf bounds;
};

// What a canvas drew, kept between frames so a frame where little changed costs little: the pixels its
// elements fix whatever lies behind them (opaque panels, text on them) are put back as a copy, and elements are
// drawn again only where they blend with what is behind (the world moves under them) or where something changed
// since the picture was taken. Which pixels those are is learnt by drawing the canvas over three plain
// backgrounds: a pixel that comes out the same over black and white is fixed (each channel's blend only grows
// with what is behind it), one that comes out as each background was is untouched. The picture is the same as
// drawing everything: it is taken once the elements have held still for two frames, and what changes is drawn
// over the current output as usual. Only where the output is a software surface of our own; elsewhere, and while
// most of the canvas moves, every element is drawn.
// Where elements blend with the world, each one's effect is learnt too, by drawing it alone over plain and
// patterned backgrounds: the software renderer's blend gives every byte add + keep * behind / 255 (rounded down),
// so a tile whose elements all follow that is made from the world in one pass per element, none drawn again.
// An element that does not follow it (checked on every pixel it covers) is drawn as before.
class CanvasPicture {
public:
    // Draws this frame's elements (in order), given the last frame's, on the output.
    void draw(SDL_Renderer* sdl, const std::vector<UiDraw>& now, const std::vector<UiDraw>& before);
    void forget();
    // Tests and benchmarks: whether a picture is held, and what the last frame drew from it.
    bool held() const { return mHeld; }
    // Whether every tile the elements reach is learnt (a new picture is learnt a band of tiles a frame).
    bool complete() const { return mHeld && mStaleTiles == 0; }
    struct Stats {
        int elements = 0;      // elements the canvas has this frame
        int elementsDrawn = 0; // drawUi calls, over all the areas drawn again
        int areasDrawn = 0;    // areas drawn again over what was behind
        int pixelsCopied = 0;  // fixed pixels put back from the picture
        int tilesLearnt = 0;   // tiles of the picture taken afresh this frame
        int layersLearnt = 0;  // elements whose blend was learnt this frame
        int layersBlended = 0; // elements put over the world from what was learnt of them
        bool fromPicture = false;
    };
    const Stats& lastStats() const { return mStats; }

    static void drawOne(SDL_Renderer* sdl, const UiDraw& d);
    // The blend as the software renderer does it, byte by byte: add + keep * behind / 255, rounded down.
    static void blendRow(uint32_t* out, const uint32_t* add, const uint32_t* keep, int pixels);
    // Off: every canvas draws every element each frame (tests and benchmarks compare the two).
    static void setEnabled(bool on) { sEnabled = on; }
    static bool enabled() { return sEnabled; }

private:
    static constexpr int TILE = 16;
    // Pixels learnt in one frame at most (whole tile rows): a 1280 x 720 picture over six frames. Each frame of
    // learning draws every element that reaches its band whole, three times, so a window's panel costs the same
    // in a narrow band as in a wide one: a few wide bands cost far less in all than two dozen narrow ones.
    static constexpr int BAND_PIXELS = 163840;
    // The largest element whose blend is learnt, as a share of the output: a quarter (under 2 MB at 1280 x 720).
    static constexpr size_t LAYER_SHARE = 4;
    struct TileRect {
        int x0, y0, x1, y1; // tiles, inclusive
    };
    void drawAll(SDL_Renderer* sdl, const std::vector<UiDraw>& draws);
    void start(const std::vector<UiDraw>& draws);
    // What a change to the elements leaves stale: an element shown, hidden, changed or moved among the others.
    void markChanges(const std::vector<UiDraw>& now, const std::vector<UiDraw>& before);
    // Learns the stale tiles of r afresh.
    void take(SDL_Renderer* sdl, const std::vector<UiDraw>& draws, const TileRect& r);
    void drawFromPicture(SDL_Renderer* sdl, const std::vector<UiDraw>& draws);
    // drawFromPicture's steps, in their order.
    void markMadeTiles(const std::vector<UiDraw>& draws);
    // A tile drawn again this frame: stale, or blending without its layers made.
    bool tileDrawnAgain(size_t t) const;
    void collectDrawnAreas();
    void markElementsDrawnAgain(const std::vector<UiDraw>& draws);
    void blendMadeLayers(const std::vector<UiDraw>& draws, uint32_t* out, int row);
    void copyFixedRuns(uint32_t* out, int row);
    void markStale(const Rectf& r);
    TileRect tilesOf(const Rectf& r) const;
    // An element's blend, learnt for one state of it: over its bounds (whole pixels), what it adds and keeps.
    struct Layer {
        uint64_t state = 0;
        bool follows = false; // every byte of it blends as blendRow does
        int x0 = 0, y0 = 0, w = 0, h = 0;
        int addStride = 0, keepStride = 0; // pixels from one row to the next: 0 where every row is the same
        std::vector<uint32_t> add, keep;
    };
    // Learns the layers of elements over blending tiles that lack one, a few pixels' worth a frame.
    void learnLayers(SDL_Renderer* sdl, const std::vector<UiDraw>& draws);
    void learnLayer(SDL_Renderer* sdl, const UiDraw& d, Layer& layer);
    const Layer* layerOf(const UiDraw& d) const;

    bool mHeld = false;
    int mW = 0, mH = 0, mTilesX = 0, mTilesY = 0;
    int mSteadyFrames = 0;
    int mStaleTiles = 0;
    // Per tile: whether some pixel blends with what is behind, and whether it is to be learnt again.
    std::vector<uint8_t> mBlends, mStale;
    // Per tile, its fixed pixels as runs along its rows, and their values: only what the elements fix is kept,
    // not a picture of the whole output.
    struct Run {
        int at, len; // at: row * width + column
        int from;    // the first value, in the tile's values
    };
    std::vector<std::vector<Run>> mRuns;
    std::vector<std::vector<uint32_t>> mFixed;
    // What lies behind, kept while elements draw over it: only the pixels a frame keeps, packed.
    std::vector<uint32_t> mScratch;
    std::vector<Rectf> mAreas;
    // This frame: the elements drawn again, the tiles put back after them, and their pixels; the last frame's
    // elements by identity, to match this frame's against.
    std::vector<uint8_t> mAgain, mMatched;
    // Per tile this frame: where its pixels are kept in mScratch (-1: not kept), and whether it is made from the
    // layers of its elements (2), must be drawn (1), or neither (0).
    std::vector<int> mSavedAt;
    std::vector<uint8_t> mMade;
    std::vector<const Layer*> mLayerOf;
    std::unordered_map<const Graphic*, Layer> mLayers;
    // The tiles being learnt, over black and over white.
    std::vector<uint32_t> mBlack, mWhite;
    std::vector<std::pair<const Graphic*, int>> mBefore;
    Stats mStats;
    inline static bool sEnabled = true;
};

} // namespace pf
