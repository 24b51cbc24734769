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

void CanvasPicture::markStale(const Rectf& r) {
    if (r.w <= 0 || r.h <= 0) return;
    const int x0 = std::max(0, int(std::floor(r.x)) / TILE), y0 = std::max(0, int(std::floor(r.y)) / TILE);
    const int x1 = std::min(mTilesX - 1, int(std::ceil(r.x + r.w)) / TILE);
    const int y1 = std::min(mTilesY - 1, int(std::ceil(r.y + r.h)) / TILE);
    for (int ty = y0; ty <= y1; ++ty)
        for (int tx = x0; tx <= x1; ++tx) {
            uint8_t& s = mStale[size_t(ty * mTilesX + tx)];
            if (!s) s = 1, ++mStaleTiles;
        }
}

void CanvasPicture::draw(SDL_Renderer* sdl, const std::vector<UiDraw>& now, const std::vector<UiDraw>& before) {
    mStats = {};
    mStats.elements = int(now.size());
    bool sameElements = now.size() == before.size();
    for (size_t i = 0; sameElements && i < now.size(); ++i)
        sameElements = now[i].graphic == before[i].graphic;
    bool steady = sameElements && !now.empty();
    for (size_t i = 0; steady && i < now.size(); ++i)
        steady = now[i].state == before[i].state;
    mSteadyFrames = steady ? mSteadyFrames + 1 : 0;

    int row = 0;
    if (!sEnabled || !Renderer::outputPixels(row) || now.empty()) {
        forget();
        drawAll(sdl, now);
        return;
    }
    if (mHeld && (!sameElements || mW != Renderer::width() || mH != Renderer::height())) forget();
    if (mHeld && !steady) {
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i].state != before[i].state) {
                markStale(before[i].bounds);
                markStale(now[i].bounds);
            }
    }
    // Two frames without a change: worth a picture (an element that moves every frame or two is not).
    if (mSteadyFrames >= 2 && (!mHeld || mStaleTiles > 0)) {
        take(sdl, now);
        return;
    }
    // Most of the canvas changed: drawing it whole is cheaper than by areas.
    if (!mHeld || mStaleTiles * 2 > mTilesX * mTilesY) {
        drawAll(sdl, now);
        return;
    }
    drawFromPicture(sdl, now);
}

void CanvasPicture::take(SDL_Renderer* sdl, const std::vector<UiDraw>& draws) {
    mW = Renderer::width();
    mH = Renderer::height();
    mTilesX = (mW + TILE - 1) / TILE;
    mTilesY = (mH + TILE - 1) / TILE;
    int row = 0;
    uint32_t* out = Renderer::outputPixels(row);
    if (!out) {
        forget();
        drawAll(sdl, draws);
        return;
    }
    const size_t n = size_t(mW) * size_t(mH);
    std::vector<uint32_t> behind(n), over[2];
    auto read = [&](std::vector<uint32_t>& into) {
        out = Renderer::outputPixels(row);
        for (int y = 0; y < mH; ++y)
            std::memcpy(into.data() + size_t(y) * size_t(mW), out + size_t(y) * size_t(row), size_t(mW) * 4);
    };
    auto fill = [&](uint32_t v) {
        out = Renderer::outputPixels(row);
        for (int y = 0; y < mH; ++y)
            std::fill_n(out + size_t(y) * size_t(row), mW, v);
    };
    read(behind);
    for (int k = 0; k < 2; ++k) {
        over[k].resize(n);
        fill(PROBE[k]);
        drawAll(sdl, draws);
        read(over[k]);
    }
    fill(PROBE[2]);
    drawAll(sdl, draws);
    out = Renderer::outputPixels(row);

    mBlends.assign(size_t(mTilesX) * size_t(mTilesY), 0);
    mStale.assign(mBlends.size(), 0);
    mStaleTiles = 0;
    mRuns.clear();
    mFixed.clear();
    for (int y = 0; y < mH; ++y) {
        const uint32_t* grey = out + size_t(y) * size_t(row);
        const size_t at = size_t(y) * size_t(mW);
        for (int x = 0; x < mW;) {
            const size_t i = at + size_t(x);
            const int tile = (y / TILE) * mTilesX + x / TILE;
            if (over[0][i] == over[1][i]) {
                // A run of fixed pixels, cut at the tile's edge.
                const int end = std::min(mW, (x / TILE + 1) * TILE);
                Run r{int(i), 0, tile, int(mFixed.size())};
                while (x < end && over[0][at + size_t(x)] == over[1][at + size_t(x)]) {
                    mFixed.push_back(over[0][at + size_t(x)]);
                    ++x;
                    ++r.len;
                }
                mRuns.push_back(r);
                continue;
            }
            if (!(over[0][i] == PROBE[0] && over[1][i] == PROBE[1] && grey[x] == PROBE[2])) mBlends[size_t(tile)] = 1;
            ++x;
        }
    }
    for (int y = 0; y < mH; ++y)
        std::memcpy(out + size_t(y) * size_t(row), behind.data() + size_t(y) * size_t(mW), size_t(mW) * 4);
    mScratch.resize(n);
    mSaved.assign(mBlends.size(), 0);
    mHeld = true;
    drawAll(sdl, draws);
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
            copy(out + size_t(y) * size_t(row) + size_t(x), mScratch.data() + size_t(y) * size_t(mW) + size_t(x),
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
    for (const Run& r : mRuns) {
        if (mStale[size_t(r.tile)]) continue;
        const int y = r.out / mW, x = r.out % mW;
        std::memcpy(out + size_t(y) * size_t(row) + size_t(x), mFixed.data() + r.from, size_t(r.len) * 4);
        mStats.pixelsCopied += r.len;
    }
    mStats.fromPicture = true;
}

} // namespace pf
