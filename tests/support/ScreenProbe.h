#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/Graphic.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Texture32.h"

namespace testsupport {

// Picture probes over a run's screenshot, in output pixels with a top-left origin (the rectangles
// pf::RectTransform::screenRect gives).

inline std::shared_ptr<pf::Texture32> loadShot(const std::string& fileIn) {
    std::ifstream in(fileIn, std::ios::binary);
    std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return png.empty() ? nullptr : pf::Texture32::fromPng(png);
}

// The colour at (x, y) counted from the top-left corner.
inline pf::Color32 shotPixel(const pf::Texture32& shotIn, int x, int y) {
    return shotIn.getPixel(x, shotIn.height() - 1 - y);
}

// The pixels of pure-white blocks inside the rectangle (the whole picture when it is empty), summed: a block is
// a 4-connected patch of pure white holding at least one 5 by 5 square of it. A picture the pack lacks, or a plain
// fill tinted white, shows as such blocks; white text is strokes thinner than that and never counts.
inline int pureWhiteBlockArea(const pf::Texture32& shotIn, pf::Rectf withinIn = {}) {
    const int w = shotIn.width(), h = shotIn.height();
    int x0 = 0, y0 = 0, x1 = w, y1 = h;
    if (withinIn.w > 0 && withinIn.h > 0) {
        x0 = std::clamp(static_cast<int>(withinIn.x), 0, w);
        y0 = std::clamp(static_cast<int>(withinIn.y), 0, h);
        x1 = std::clamp(static_cast<int>(withinIn.x + withinIn.w), 0, w);
        y1 = std::clamp(static_cast<int>(withinIn.y + withinIn.h), 0, h);
    }
    const int rw = x1 - x0, rh = y1 - y0;
    if (rw <= 0 || rh <= 0) return 0;
    const auto at = [rw](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(rw) + x; };
    std::vector<uint8_t> white(static_cast<size_t>(rw) * rh, 0);
    for (int y = 0; y < rh; ++y)
        for (int x = 0; x < rw; ++x) {
            const pf::Color32 c = shotPixel(shotIn, x0 + x, y0 + y);
            white[at(x, y)] = c.r == 255 && c.g == 255 && c.b == 255;
        }
    // Row and column sums of the white mask, for the 5 by 5 test.
    std::vector<int> sum(static_cast<size_t>(rw + 1) * (rh + 1), 0);
    const auto s = [&](int x, int y) -> int& { return sum[static_cast<size_t>(y) * (rw + 1) + x]; };
    for (int y = 0; y < rh; ++y)
        for (int x = 0; x < rw; ++x)
            s(x + 1, y + 1) = white[at(x, y)] + s(x, y + 1) + s(x + 1, y) - s(x, y);
    const auto solid = [&](int x, int y) {
        if (x < 2 || y < 2 || x + 3 > rw || y + 3 > rh) return false;
        return s(x + 3, y + 3) - s(x - 2, y + 3) - s(x + 3, y - 2) + s(x - 2, y - 2) == 25;
    };
    std::vector<uint8_t> seen(white.size(), 0);
    std::vector<std::pair<int, int>> todo;
    int total = 0;
    for (int y = 0; y < rh; ++y)
        for (int x = 0; x < rw; ++x) {
            if (seen[at(x, y)] || !white[at(x, y)]) continue;
            int area = 0;
            bool block = false;
            todo.assign(1, {x, y});
            seen[at(x, y)] = 1;
            while (!todo.empty()) {
                const auto [cx, cy] = todo.back();
                todo.pop_back();
                ++area;
                block = block || solid(cx, cy);
                for (const auto& [nx, ny] : {std::pair{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}}) {
                    if (nx < 0 || ny < 0 || nx >= rw || ny >= rh || seen[at(nx, ny)] || !white[at(nx, ny)]) continue;
                    seen[at(nx, ny)] = 1;
                    todo.push_back({nx, ny});
                }
            }
            if (block) total += area;
        }
    return total;
}

// One hundredth of the picture: more white blocks than this in a window is a fault a player sees.
inline int onePercentOf(const pf::Texture32& shotIn) {
    return shotIn.width() * shotIn.height() / 100;
}

// The area two rectangles share, in pixels (0 when they only touch).
inline float overlapArea(pf::Rectf a, pf::Rectf b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0.0f;
}

// The rectangles of what an object and its children draw now (active, enabled graphics of some size).
inline void drawnRects(const pf::Object* o, std::vector<pf::Rectf>& out) {
    if (!o || !o->activeInHierarchy()) return;
    const auto* g = o->getComponent<pf::Graphic>();
    const auto* rt = o->getComponent<pf::RectTransform>();
    if (g && rt && g->enabled() && g->color().a > 0) {
        const pf::Rectf r = rt->screenRect();
        if (r.w >= 1 && r.h >= 1) out.push_back(r);
    }
    for (const pf::Object* c : o->children())
        drawnRects(c, out);
}

// The smallest rectangle around everything an object draws (empty when it draws nothing).
inline pf::Rectf drawnBounds(const pf::Object* o) {
    std::vector<pf::Rectf> rects;
    drawnRects(o, rects);
    if (rects.empty()) return {};
    float x0 = rects[0].x, y0 = rects[0].y, x1 = x0 + rects[0].w, y1 = y0 + rects[0].h;
    for (const pf::Rectf& r : rects) {
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w);
        y1 = std::max(y1, r.y + r.h);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Where a window object is drawn: the centre of its rect transform's rectangle, in the UI's world units (output
// pixels, bottom-left origin). A window object's own local position is not drawn, so tests of where one stands read
// this. Far off screen when the object has no rect transform.
inline pf::Vec2 drawnCentre(const pf::Object* o) {
    const auto* rt = o ? o->getComponent<pf::RectTransform>() : nullptr;
    if (!rt) return {-1e6f, -1e6f};
    const pf::Rectf r = rt->worldRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

} // namespace testsupport
