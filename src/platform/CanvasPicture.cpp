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
    const size_t n = size_t(mW) * size_t(mH), tiles = size_t(mTilesX) * size_t(mTilesY);
    if (n != mPixels) {
        mFixed.reset(new uint32_t[n]);
        mScratch.reset(new uint32_t[n]);
        mPixels = n;
    }
    mBlends.assign(tiles, 0);
    mStale.assign(tiles, 0);
    mSaved.assign(tiles, 0);
    mRuns.resize(tiles);
    for (auto& runs : mRuns)
        runs.clear();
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
    const size_t uw = size_t(ux1 - ux0) * 4;
    auto pixel = [&](int x, int y) { return out + size_t(y) * size_t(row) + size_t(x); };
    auto at = [&](int x, int y) { return size_t(y) * size_t(mW) + size_t(x); };
    for (int y = uy0; y < uy1; ++y)
        std::memcpy(mScratch.get() + at(ux0, y), pixel(ux0, y), uw);
    const int x0 = int(tiles.x), y0 = int(tiles.y), x1 = x0 + int(tiles.w), y1 = y0 + int(tiles.h);
    const size_t tw = size_t(x1 - x0);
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
                std::memcpy(mFixed.get() + at(x0, y), pixel(x0, y), tw * 4);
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
            runs.clear();
            const int cx0 = tx * TILE, cx1 = std::min(mW, cx0 + TILE);
            for (int y = ty * TILE; y < std::min(mH, (ty + 1) * TILE); ++y) {
                const uint32_t* black = mFixed.get() + at(0, y);
                const uint32_t* white = mWhite.data() + size_t(y - y0) * tw;
                const uint32_t* grey = pixel(0, y);
                for (int x = cx0; x < cx1;) {
                    if (black[x] != white[x - x0]) {
                        if (!(black[x] == PROBE[0] && white[x - x0] == PROBE[1] && grey[x] == PROBE[2])) blends = true;
                        ++x;
                        continue;
                    }
                    Run r{int(at(x, y)), 0};
                    while (x < cx1 && black[x] == white[x - x0])
                        ++x, ++r.len;
                    runs.push_back(r);
                }
            }
            mBlends[ti] = blends;
            mStale[ti] = 0;
            --mStaleTiles;
            ++mStats.tilesLearnt;
        }
    for (int y = uy0; y < uy1; ++y)
        std::memcpy(pixel(ux0, y), mScratch.get() + at(ux0, y), uw);
}

void CanvasPicture::drawFromPicture(SDL_Renderer* sdl, const std::vector<UiDraw>& draws) {
    // The tiles drawn again, as rectangles that never overlap (a pixel blended twice would show): runs of tiles
    // along each row, a run joining the one of the row above that spans the same columns.
    mAreas.clear();
    for (int ty = 0; ty < mTilesY; ++ty) {
        for (int tx = 0; tx < mTilesX;) {
            if (!mBlends[size_t(ty * mTilesX + tx)] && !mStale[size_t(ty * mTilesX + tx)]) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < mTilesX && (mBlends[size_t(ty * mTilesX + end)] || mStale[size_t(ty * mTilesX + end)]))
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
    // Elements are drawn again whole, not cut to the areas: the software renderer samples a scaled picture cut by
    // a clip a little differently from the whole one. What they draw outside the areas is put back after.
    mAgain.assign(draws.size(), 0);
    std::fill(mSaved.begin(), mSaved.end(), 0);
    for (size_t i = 0; i < draws.size(); ++i)
        for (const Rectf& a : mAreas)
            if (meets(draws[i].bounds, a)) {
                mAgain[i] = 1;
                break;
            }
    int row = 0;
    uint32_t* out = Renderer::outputPixels(row);
    if (!out) return;
    auto tileRows = [&](int t, auto&& copy) {
        const int tx = t % mTilesX, ty = t / mTilesX;
        const int x = tx * TILE, w = std::min(mW, x + TILE) - x;
        for (int y = ty * TILE; y < std::min(mH, (ty + 1) * TILE); ++y)
            copy(out + size_t(y) * size_t(row) + size_t(x), mScratch.get() + size_t(y) * size_t(mW) + size_t(x),
                 size_t(w) * 4);
    };
    for (size_t i = 0; i < draws.size(); ++i) {
        if (!mAgain[i]) continue;
        const Rectf& r = draws[i].bounds;
        if (r.w <= 0 || r.h <= 0) continue;
        const int x0 = std::max(0, int(std::floor(r.x)) / TILE), y0 = std::max(0, int(std::floor(r.y)) / TILE);
        const int x1 = std::min(mTilesX - 1, int(std::ceil(r.x + r.w)) / TILE);
        const int y1 = std::min(mTilesY - 1, int(std::ceil(r.y + r.h)) / TILE);
        for (int ty = y0; ty <= y1; ++ty)
            for (int tx = x0; tx <= x1; ++tx) {
                const int t = ty * mTilesX + tx;
                if (mBlends[size_t(t)] || mStale[size_t(t)] || mSaved[size_t(t)]) continue;
                mSaved[size_t(t)] = 1;
                tileRows(t, [](uint32_t* o, uint32_t* keep, size_t n) { std::memcpy(keep, o, n); });
            }
    }
    mStats.areasDrawn = int(mAreas.size());
    for (size_t i = 0; i < draws.size(); ++i)
        if (mAgain[i]) {
            drawOne(sdl, draws[i]);
            ++mStats.elementsDrawn;
        }
    out = Renderer::outputPixels(row);
    if (!out) return;
    for (int t = 0; t < mTilesX * mTilesY; ++t)
        if (mSaved[size_t(t)]) tileRows(t, [](uint32_t* o, uint32_t* keep, size_t n) { std::memcpy(o, keep, n); });
    for (int t = 0; t < mTilesX * mTilesY; ++t) {
        if (mStale[size_t(t)]) continue;
        for (const Run& r : mRuns[size_t(t)]) {
            std::memcpy(out + size_t(r.at / mW) * size_t(row) + size_t(r.at % mW), mFixed.get() + r.at,
                        size_t(r.len) * 4);
            mStats.pixelsCopied += r.len;
        }
    }
    mStats.fromPicture = true;
}

} // namespace pf
