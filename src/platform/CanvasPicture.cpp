#include "platform/CanvasPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Renderer.h"

namespace pf {

namespace {
bool meets(const Rectf& a, const Rectf& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h && a.w > 0 && a.h > 0 && b.w > 0 &&
           b.h > 0;
}

SDL_Rect pixelClip(const Rectf& clip) {
    return {int(std::floor(clip.x)), int(std::floor(clip.y)), int(std::ceil(clip.w)), int(std::ceil(clip.h))};
}

// Backgrounds of the probe: black, white and grey in every channel.
constexpr uint32_t PROBE[3] = {0x00000000u, 0xFFFFFFFFu, 0x80808080u};
} // namespace

void CanvasPicture::drawOne(SDL_Renderer* sdl, const UiDraw& d) {
    if (d.hasClip) {
        const SDL_Rect c = pixelClip(d.clip);
        SDL_RenderSetClipRect(sdl, &c);
    } else {
        SDL_RenderSetClipRect(sdl, nullptr);
    }
    d.graphic->drawUi(d.ctx);
}

void CanvasPicture::drawAll(SDL_Renderer* sdl, const std::vector<UiDraw>& draws) {
    for (const UiDraw& d : draws)
        drawOne(sdl, d);
    mStats.elementsDrawn += int(draws.size());
}

void CanvasPicture::forget() {
    mHeld = false;
    mStaleTiles = 0;
    mSteadyFrames = 0;
    mLayers.clear();
}

void CanvasPicture::blendRow(uint32_t* out, const uint32_t* add, const uint32_t* keep, int pixels) {
    auto* o = reinterpret_cast<uint8_t*>(out);
    const auto* a = reinterpret_cast<const uint8_t*>(add);
    const auto* k = reinterpret_cast<const uint8_t*>(keep);
    // x / 255 rounded down for x up to 255 * 255, without a division, so the loop runs in vector lanes.
    for (int i = 0; i < pixels * 4; ++i) {
        const unsigned x = unsigned(k[i]) * o[i];
        o[i] = uint8_t(a[i] + ((x + 1 + (x >> 8)) >> 8));
    }
}

CanvasPicture::TileRect CanvasPicture::tilesOf(const Rectf& r) const {
    return {std::max(0, int(std::floor(r.x)) / TILE), std::max(0, int(std::floor(r.y)) / TILE),
            std::min(mTilesX - 1, int(std::ceil(r.x + r.w)) / TILE),
            std::min(mTilesY - 1, int(std::ceil(r.y + r.h)) / TILE)};
}

void CanvasPicture::markStale(const Rectf& r) {
    if (r.w <= 0 || r.h <= 0) return;
    const TileRect t = tilesOf(r);
    for (int ty = t.y0; ty <= t.y1; ++ty)
        for (int tx = t.x0; tx <= t.x1; ++tx) {
            uint8_t& st = mStale[size_t(ty * mTilesX + tx)];
            if (!st) st = 1, ++mStaleTiles;
        }
}

void CanvasPicture::draw(SDL_Renderer* sdl, const std::vector<UiDraw>& now, const std::vector<UiDraw>& before) {
    mStats = {};
    mStats.elements = int(now.size());
    bool steady = now.size() == before.size() && !now.empty();
    for (size_t i = 0; steady && i < now.size(); ++i)
        steady = now[i].graphic == before[i].graphic && now[i].state == before[i].state;
    mSteadyFrames = steady ? mSteadyFrames + 1 : 0;

    int row = 0;
    if (!sEnabled || !Renderer::outputPixels(row) || now.empty()) {
        forget();
        drawAll(sdl, now);
        return;
    }
    if (mHeld && (mW != Renderer::width() || mH != Renderer::height())) forget();
    if (mHeld && !steady) markChanges(now, before);
    // Two frames without a change: worth a picture (an element that moves every frame or two is not). It is
    // learnt a band of stale tiles a frame, what is not learnt yet being drawn as it would be without one.
    if (mSteadyFrames >= 2 && !mHeld) start(now);
    if (mSteadyFrames >= 2 && mStaleTiles > 0) {
        int ty0 = 0;
        while (ty0 < mTilesY && std::none_of(mStale.begin() + ty0 * mTilesX, mStale.begin() + (ty0 + 1) * mTilesX,
                                             [](uint8_t st) { return st != 0; }))
            ++ty0;
        const int band = std::max(1, BAND_PIXELS / (mW * TILE));
        TileRect r{mTilesX, ty0, -1, std::min(mTilesY, ty0 + band) - 1};
        for (int ty = r.y0; ty <= r.y1; ++ty)
            for (int tx = 0; tx < mTilesX; ++tx)
                if (mStale[size_t(ty * mTilesX + tx)]) r.x0 = std::min(r.x0, tx), r.x1 = std::max(r.x1, tx);
        if (r.x0 <= r.x1) take(sdl, now, r);
    }
    // A picture learnt whole and holding still: the blends of its elements over the world next.
    if (mHeld && mStaleTiles == 0 && steady) learnLayers(sdl, now);
    // Most of the canvas is stale: drawing it whole is cheaper than by areas.
    if (!mHeld || mStaleTiles * 2 > mTilesX * mTilesY) {
        drawAll(sdl, now);
        return;
    }
    drawFromPicture(sdl, now);
}

void CanvasPicture::start(const std::vector<UiDraw>& draws) {
    mW = Renderer::width();
    mH = Renderer::height();
    mTilesX = (mW + TILE - 1) / TILE;
    mTilesY = (mH + TILE - 1) / TILE;
    const size_t tiles = size_t(mTilesX) * size_t(mTilesY);
    mBlends.assign(tiles, 0);
    mStale.assign(tiles, 0);
    mSavedAt.assign(tiles, -1);
    mMade.assign(tiles, 0);
    mRuns.resize(tiles);
    for (auto& runs : mRuns)
        runs.clear();
    mFixed.resize(tiles);
    for (auto& values : mFixed)
        values.clear();
    mStaleTiles = 0;
    // A tile no element reaches is known as it is: untouched, nothing fixed.
    for (const UiDraw& d : draws)
        markStale(d.bounds);
    mHeld = true;
}

void CanvasPicture::markChanges(const std::vector<UiDraw>& now, const std::vector<UiDraw>& before) {
    // A tile keeps its picture when the elements reaching it are the same ones, unchanged, in the same order:
    // this frame's elements are matched to the last's by identity, in order, and whatever is not matched so
    // (shown, hidden, changed, or drawn in another place among the others) leaves its places stale, then and now.
    mBefore.clear();
    for (size_t i = 0; i < before.size(); ++i)
        mBefore.emplace_back(before[i].graphic, int(i));
    std::sort(mBefore.begin(), mBefore.end());
    mMatched.assign(before.size(), 0);
    int last = -1;
    for (const UiDraw& d : now) {
        const auto it = std::lower_bound(mBefore.begin(), mBefore.end(), std::pair<const Graphic*, int>{d.graphic, -1});
        const int i = it != mBefore.end() && it->first == d.graphic ? it->second : -1;
        if (i < 0 || mMatched[size_t(i)]) {
            markStale(d.bounds);
            continue;
        }
        mMatched[size_t(i)] = 1;
        if (i > last && before[size_t(i)].state == d.state) {
            last = i;
            continue;
        }
        if (i > last) last = i;
        markStale(before[size_t(i)].bounds);
        markStale(d.bounds);
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (!mMatched[i]) markStale(before[i].bounds);
}

void CanvasPicture::take(SDL_Renderer* sdl, const std::vector<UiDraw>& draws, const TileRect& t) {
    // The elements that reach the tiles, drawn whole over plain backgrounds; what they draw beyond the tiles is
    // put back after.
    const Rectf tiles{float(t.x0 * TILE), float(t.y0 * TILE), float(std::min(mW, (t.x1 + 1) * TILE) - t.x0 * TILE),
                      float(std::min(mH, (t.y1 + 1) * TILE) - t.y0 * TILE)};
    int ux0 = int(tiles.x), uy0 = int(tiles.y), ux1 = int(tiles.x + tiles.w), uy1 = int(tiles.y + tiles.h);
    mAgain.assign(draws.size(), 0);
    for (size_t i = 0; i < draws.size(); ++i) {
        const Rectf& b = draws[i].bounds;
        if (!meets(b, tiles)) continue;
        mAgain[i] = 1;
        ux0 = std::min(ux0, std::max(0, int(std::floor(b.x))));
        uy0 = std::min(uy0, std::max(0, int(std::floor(b.y))));
        ux1 = std::max(ux1, std::min(mW, int(std::ceil(b.x + b.w))));
        uy1 = std::max(uy1, std::min(mH, int(std::ceil(b.y + b.h))));
    }
    int row = 0;
    uint32_t* out = Renderer::outputPixels(row);
    if (!out) return;
    const size_t uw = size_t(ux1 - ux0);
    auto pixel = [&](int x, int y) { return out + size_t(y) * size_t(row) + size_t(x); };
    auto at = [&](int x, int y) { return size_t(y) * size_t(mW) + size_t(x); };
    mScratch.resize(uw * size_t(uy1 - uy0));
    for (int y = uy0; y < uy1; ++y)
        std::memcpy(mScratch.data() + size_t(y - uy0) * uw, pixel(ux0, y), uw * 4);
    const int x0 = int(tiles.x), y0 = int(tiles.y), x1 = x0 + int(tiles.w), y1 = y0 + int(tiles.h);
    const size_t tw = size_t(x1 - x0);
    mBlack.resize(tw * size_t(y1 - y0));
    mWhite.resize(tw * size_t(y1 - y0));
    for (int k = 0; k < 3; ++k) {
        // Only the tiles are read: the background matters nowhere else.
        for (int y = y0; y < y1; ++y)
            std::fill_n(pixel(x0, y), x1 - x0, PROBE[k]);
        for (size_t i = 0; i < draws.size(); ++i)
            if (mAgain[i]) drawOne(sdl, draws[i]);
        out = Renderer::outputPixels(row);
        if (k == 0) {
            for (int y = y0; y < y1; ++y)
                std::memcpy(mBlack.data() + size_t(y - y0) * tw, pixel(x0, y), tw * 4);
        } else if (k == 1) {
            for (int y = y0; y < y1; ++y)
                std::memcpy(mWhite.data() + size_t(y - y0) * tw, pixel(x0, y), tw * 4);
        }
    }
    for (int ty = t.y0; ty <= t.y1; ++ty)
        for (int tx = t.x0; tx <= t.x1; ++tx) {
            const size_t ti = size_t(ty * mTilesX + tx);
            if (!mStale[ti]) continue;
            bool blends = false;
            std::vector<Run>& runs = mRuns[ti];
            std::vector<uint32_t>& values = mFixed[ti];
            runs.clear();
            values.clear();
            const int cx0 = tx * TILE, cx1 = std::min(mW, cx0 + TILE);
            for (int y = ty * TILE; y < std::min(mH, (ty + 1) * TILE); ++y) {
                const uint32_t* black = mBlack.data() + size_t(y - y0) * tw;
                const uint32_t* white = mWhite.data() + size_t(y - y0) * tw;
                const uint32_t* grey = pixel(0, y);
                for (int x = cx0; x < cx1;) {
                    if (black[x - x0] != white[x - x0]) {
                        if (!(black[x - x0] == PROBE[0] && white[x - x0] == PROBE[1] && grey[x] == PROBE[2]))
                            blends = true;
                        ++x;
                        continue;
                    }
                    Run r{int(at(x, y)), 0, int(values.size())};
                    while (x < cx1 && black[x - x0] == white[x - x0])
                        values.push_back(black[x - x0]), ++x, ++r.len;
                    runs.push_back(r);
                }
            }
            mBlends[ti] = blends;
            mStale[ti] = 0;
            --mStaleTiles;
            ++mStats.tilesLearnt;
        }
    for (int y = uy0; y < uy1; ++y)
        std::memcpy(pixel(ux0, y), mScratch.data() + size_t(y - uy0) * uw, uw * 4);
}

const CanvasPicture::Layer* CanvasPicture::layerOf(const UiDraw& d) const {
    const auto it = mLayers.find(d.graphic);
    return it != mLayers.end() && it->second.state == d.state ? &it->second : nullptr;
}

void CanvasPicture::learnLayers(SDL_Renderer* sdl, const std::vector<UiDraw>& draws) {
    // Layers of elements gone or changed are of no more use; a moved element is a new state, learnt again.
    if (mLayers.size() > draws.size()) {
        for (auto it = mLayers.begin(); it != mLayers.end();) {
            const bool shown = std::any_of(draws.begin(), draws.end(), [&](const UiDraw& d) {
                return d.graphic == it->first && d.state == it->second.state;
            });
            it = shown ? std::next(it) : mLayers.erase(it);
        }
    }
    // A few elements a frame: learning costs several draws of each.
    int budget = BAND_PIXELS * 4;
    for (const UiDraw& d : draws) {
        if (budget <= 0) break;
        if (layerOf(d) || d.bounds.w <= 0 || d.bounds.h <= 0) continue;
        // A large see-through picture is drawn as before: learning it would cost a long frame, and keeping it
        // megabytes.
        if (double(d.bounds.w) * double(d.bounds.h) * LAYER_SHARE > double(mW) * double(mH)) continue;
        const TileRect t = tilesOf(d.bounds);
        bool overBlend = false;
        for (int ty = t.y0; ty <= t.y1 && !overBlend; ++ty)
            for (int tx = t.x0; tx <= t.x1 && !overBlend; ++tx)
                overBlend = mBlends[size_t(ty * mTilesX + tx)] != 0;
        if (!overBlend) continue;
        Layer& layer = mLayers[d.graphic];
        learnLayer(sdl, d, layer);
        budget -= layer.w * layer.h;
        ++mStats.layersLearnt;
    }
}

void CanvasPicture::learnLayer(SDL_Renderer* sdl, const UiDraw& d, Layer& layer) {
    layer.state = d.state;
    layer.follows = false;
    layer.x0 = std::max(0, int(std::floor(d.bounds.x)));
    layer.y0 = std::max(0, int(std::floor(d.bounds.y)));
    layer.w = std::min(mW, int(std::ceil(d.bounds.x + d.bounds.w))) - layer.x0;
    layer.h = std::min(mH, int(std::ceil(d.bounds.y + d.bounds.h))) - layer.y0;
    layer.add.clear();
    layer.keep.clear();
    int row = 0;
    uint32_t* out = Renderer::outputPixels(row);
    if (!out || layer.w <= 0 || layer.h <= 0) return;
    const size_t w = size_t(layer.w), n = w * size_t(layer.h);
    auto line = [&](int y) { return out + size_t(layer.y0 + y) * size_t(row) + size_t(layer.x0); };
    mScratch.resize(n * 3);
    uint32_t* world = mScratch.data();
    uint32_t* behind = world + n;
    uint32_t* expect = behind + n;
    for (int y = 0; y < layer.h; ++y)
        std::memcpy(world + size_t(y) * w, line(y), w * 4);
    // Over a background given pixel by pixel, the element alone.
    auto drawOver = [&](auto&& background) {
        for (int y = 0; y < layer.h; ++y) {
            uint32_t* o = line(y);
            for (int x = 0; x < layer.w; ++x)
                o[x] = behind[size_t(y) * w + size_t(x)] = background(x, y);
        }
        drawOne(sdl, d);
        out = Renderer::outputPixels(row);
    };
    bool follows = true;
    drawOver([](int, int) { return PROBE[0]; });
    if (out) {
        layer.add.resize(n);
        for (int y = 0; y < layer.h; ++y)
            std::memcpy(layer.add.data() + size_t(y) * w, line(y), w * 4);
        drawOver([](int, int) { return PROBE[1]; });
    }
    if (out) {
        layer.keep.resize(n);
        for (int y = 0; y < layer.h && follows; ++y) {
            const auto* white = reinterpret_cast<const uint8_t*>(line(y));
            const auto* a = reinterpret_cast<const uint8_t*>(layer.add.data() + size_t(y) * w);
            auto* k = reinterpret_cast<uint8_t*>(layer.keep.data() + size_t(y) * w);
            for (size_t i = 0; i < w * 4; ++i) {
                follows = follows && white[i] >= a[i];
                k[i] = uint8_t(white[i] - a[i]);
            }
        }
    }
    // Checked over grey and over backgrounds whose every byte differs from its neighbours', so each pixel is
    // tried at several values behind it.
    auto check = [&](auto&& background) {
        if (!out || !follows) return;
        drawOver(background);
        if (!out) return;
        std::memcpy(expect, behind, n * 4);
        for (int y = 0; y < layer.h; ++y)
            blendRow(expect + size_t(y) * w, layer.add.data() + size_t(y) * w, layer.keep.data() + size_t(y) * w,
                     layer.w);
        for (int y = 0; y < layer.h && follows; ++y)
            follows = std::memcmp(expect + size_t(y) * w, line(y), w * 4) == 0;
    };
    check([](int, int) { return PROBE[2]; });
    check([](int x, int y) { return (uint32_t(x * 37 + y * 101) * 2654435761u) ^ 0x5A3C96E1u; });
    check([](int x, int y) { return (uint32_t(x * 53 + y * 29 + 7) * 2246822519u) ^ 0xC3A5E10Fu; });
    layer.follows = out && follows;
    // What is the same on every row (all of a plain fill, what a picture of even alpha keeps) is kept as one
    // row.
    auto rowsAlike = [&](const std::vector<uint32_t>& plane) {
        for (int y = 1; y < layer.h; ++y)
            if (std::memcmp(plane.data(), plane.data() + size_t(y) * w, w * 4) != 0) return false;
        return true;
    };
    layer.addStride = layer.keepStride = layer.w;
    if (layer.follows && rowsAlike(layer.add)) layer.addStride = 0, layer.add.resize(w);
    if (layer.follows && rowsAlike(layer.keep)) layer.keepStride = 0, layer.keep.resize(w);
    if (!layer.follows) layer.add = {}, layer.keep = {};
    layer.add.shrink_to_fit();
    layer.keep.shrink_to_fit();
    if (out)
        for (int y = 0; y < layer.h; ++y)
            std::memcpy(line(y), world + size_t(y) * w, w * 4);
}

void CanvasPicture::drawFromPicture(SDL_Renderer* sdl, const std::vector<UiDraw>& draws) {
    markMadeTiles(draws);
    collectDrawnAreas();
    markElementsDrawnAgain(draws);
    int row = 0;
    uint32_t* out = Renderer::outputPixels(row);
    if (!out) return;
    auto tileRows = [&](int t, auto&& copy) {
        const int tx = t % mTilesX, ty = t / mTilesX;
        const int x = tx * TILE, w = std::min(mW, x + TILE) - x;
        uint32_t* keep = mScratch.data() + mSavedAt[size_t(t)];
        for (int y = ty * TILE; y < std::min(mH, (ty + 1) * TILE); ++y, keep += w)
            copy(out + size_t(y) * size_t(row) + size_t(x), keep, size_t(w) * 4);
    };
    size_t kept = 0;
    for (size_t i = 0; i < draws.size(); ++i) {
        if (!mAgain[i]) continue;
        const Rectf& r = draws[i].bounds;
        if (r.w <= 0 || r.h <= 0) continue;
        const TileRect tr = tilesOf(r);
        for (int ty = tr.y0; ty <= tr.y1; ++ty)
            for (int tx = tr.x0; tx <= tr.x1; ++tx) {
                const int t = ty * mTilesX + tx;
                if (tileDrawnAgain(size_t(t)) || mSavedAt[size_t(t)] >= 0) continue;
                mSavedAt[size_t(t)] = int(kept);
                kept += size_t(TILE * TILE);
            }
    }
    mScratch.resize(kept);
    for (int t = 0; t < mTilesX * mTilesY; ++t)
        if (mSavedAt[size_t(t)] >= 0)
            tileRows(t, [](uint32_t* o, uint32_t* keep, size_t n) { std::memcpy(keep, o, n); });
    mStats.areasDrawn = int(mAreas.size());
    for (size_t i = 0; i < draws.size(); ++i)
        if (mAgain[i]) {
            drawOne(sdl, draws[i]);
            ++mStats.elementsDrawn;
        }
    out = Renderer::outputPixels(row);
    if (!out) return;
    for (int t = 0; t < mTilesX * mTilesY; ++t)
        if (mSavedAt[size_t(t)] >= 0)
            tileRows(t, [](uint32_t* o, uint32_t* keep, size_t n) { std::memcpy(o, keep, n); });
    blendMadeLayers(draws, out, row);
    copyFixedRuns(out, row);
    mStats.fromPicture = true;
}

void CanvasPicture::markMadeTiles(const std::vector<UiDraw>& draws) {
    // Which blending tiles are made from their elements' layers: those where every element reaching them has one
    // that follows the blend. The rest are drawn again.
    mLayerOf.assign(draws.size(), nullptr);
    std::fill(mMade.begin(), mMade.end(), 0);
    for (size_t i = 0; i < draws.size(); ++i) {
        const Rectf& r = draws[i].bounds;
        if (r.w <= 0 || r.h <= 0) continue;
        const Layer* layer = layerOf(draws[i]);
        if (layer && !layer->follows) layer = nullptr;
        mLayerOf[i] = layer;
        const TileRect t = tilesOf(r);
        for (int ty = t.y0; ty <= t.y1; ++ty)
            for (int tx = t.x0; tx <= t.x1; ++tx) {
                const size_t ti = size_t(ty * mTilesX + tx);
                if (!mBlends[ti] || mStale[ti]) continue;
                if (!layer) mMade[ti] = 1;
                else if (mMade[ti] == 0) mMade[ti] = 2;
            }
    }
}

bool CanvasPicture::tileDrawnAgain(size_t t) const {
    return mStale[t] || (mBlends[t] && mMade[t] != 2);
}

void CanvasPicture::collectDrawnAreas() {
    // The tiles drawn again, as rectangles that never overlap (a pixel blended twice would show): runs of tiles
    // along each row, a run joining the one of the row above that spans the same columns.
    mAreas.clear();
    for (int ty = 0; ty < mTilesY; ++ty) {
        for (int tx = 0; tx < mTilesX;) {
            if (!tileDrawnAgain(size_t(ty * mTilesX + tx))) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < mTilesX && tileDrawnAgain(size_t(ty * mTilesX + end)))
                ++end;
            const float x = float(tx * TILE), w = float(std::min(mW, end * TILE) - tx * TILE);
            const float y = float(ty * TILE), h = float(std::min(mH, (ty + 1) * TILE) - ty * TILE);
            bool joined = false;
            for (Rectf& area : mAreas)
                if (area.x == x && area.w == w && area.y + area.h == y) {
                    area.h += h;
                    joined = true;
                    break;
                }
            if (!joined) mAreas.push_back({x, y, w, h});
            tx = end;
        }
    }
}

void CanvasPicture::markElementsDrawnAgain(const std::vector<UiDraw>& draws) {
    // Elements are drawn again whole, not cut to the areas: the software renderer samples a scaled picture cut by
    // a clip a little differently from the whole one. What they draw outside the areas is put back after.
    mAgain.assign(draws.size(), 0);
    std::fill(mSavedAt.begin(), mSavedAt.end(), -1);
    for (size_t i = 0; i < draws.size(); ++i)
        for (const Rectf& a : mAreas)
            if (meets(draws[i].bounds, a)) {
                mAgain[i] = 1;
                break;
            }
}

void CanvasPicture::blendMadeLayers(const std::vector<UiDraw>& draws, uint32_t* out, int row) {
    // The made tiles: each element's layer over what is behind, in drawing order, along runs of made tiles.
    for (size_t i = 0; i < draws.size(); ++i) {
        const Layer* layer = mLayerOf[i];
        if (!layer) continue;
        const TileRect tr = tilesOf(draws[i].bounds);
        bool any = false;
        for (int ty = tr.y0; ty <= tr.y1; ++ty)
            for (int tx = tr.x0; tx <= tr.x1;) {
                if (mMade[size_t(ty * mTilesX + tx)] != 2) {
                    ++tx;
                    continue;
                }
                int end = tx;
                while (end <= tr.x1 && mMade[size_t(ty * mTilesX + end)] == 2)
                    ++end;
                const int x0 = std::max(layer->x0, tx * TILE), x1 = std::min(layer->x0 + layer->w, end * TILE);
                const int y0 = std::max(layer->y0, ty * TILE), y1 = std::min(layer->y0 + layer->h, (ty + 1) * TILE);
                for (int y = y0; y < y1 && x0 < x1; ++y) {
                    const size_t dy = size_t(y - layer->y0), dx = size_t(x0 - layer->x0);
                    blendRow(out + size_t(y) * size_t(row) + size_t(x0),
                             layer->add.data() + dy * size_t(layer->addStride) + dx,
                             layer->keep.data() + dy * size_t(layer->keepStride) + dx, x1 - x0);
                    any = true;
                }
                tx = end;
            }
        mStats.layersBlended += any;
    }
}

// The fixed tiles: the picture's own pixels, copied along their runs.
void CanvasPicture::copyFixedRuns(uint32_t* out, int row) {
    for (int t = 0; t < mTilesX * mTilesY; ++t) {
        if (mStale[size_t(t)] || mMade[size_t(t)] == 2) continue;
        const uint32_t* values = mFixed[size_t(t)].data();
        for (const Run& r : mRuns[size_t(t)]) {
            std::memcpy(out + size_t(r.at / mW) * size_t(row) + size_t(r.at % mW), values + r.from,
                        size_t(r.len) * 4);
            mStats.pixelsCopied += r.len;
        }
    }
}

} // namespace pf
