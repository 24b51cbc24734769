/*
 * Drawing here ends in set(), which drops pixels outside the canvas and overwrites the old colour,
 * alpha included, with no blending. Rectangles, borders and enlarged art go through fill(), discs
 * and letters straight to set(). Text looks each character up in a small bitmap font, and the only
 * state a canvas keeps is its size and one row-by-row pixel array.
 */
#include "tools/respack/PixelCanvas.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace respack {

namespace {

// Rows top to bottom, bit 2 = left column.
struct Glyph {
    char c;
    uint8_t rows[5];
};
constexpr Glyph Font[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}},
    {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
    {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
    {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
    {'^', {2, 7, 2, 2, 2}}, {'v', {2, 2, 2, 7, 2}}, {'<', {1, 2, 4, 2, 1}}, {'>', {4, 2, 1, 2, 4}},
    {'+', {0, 2, 7, 2, 0}}, {'-', {0, 0, 7, 0, 0}}, {'/', {1, 1, 2, 4, 4}}, {'.', {0, 0, 0, 0, 2}},
};

const Glyph* glyphOf(char c) {
    // Lower case is drawn as capitals, except 'v', which has to stay as it is to find the down
    // arrow instead of the letter V.
    if (c != 'v') c = char(std::toupper((unsigned char)c));
    for (const Glyph& g : Font)
        if (g.c == c) return &g;
    return nullptr;
}

} // namespace

// A size below 1 becomes 1, so the array is never empty. mPixels is sized from mW and mH, which
// must stay declared before it.
PixelCanvas::PixelCanvas(int w, int h, pf::Color32 clear)
    : mW(std::max(1, w)), mH(std::max(1, h)), mPixels(size_t(mW) * size_t(mH), clear) {}

pf::Color32 PixelCanvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= mW || y >= mH) return {0, 0, 0, 0};
    return mPixels[size_t(y) * size_t(mW) + size_t(x)];
}

void PixelCanvas::set(int x, int y, pf::Color32 c) {
    if (x >= 0 && y >= 0 && x < mW && y < mH) mPixels[size_t(y) * size_t(mW) + size_t(x)] = c;
}

void PixelCanvas::fill(int x, int y, int w, int h, pf::Color32 c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            set(i, j, c);
}

void PixelCanvas::drawEnlarged(const PixelCanvas& art, int scale) {
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            fill(x * scale, y * scale, scale, scale, art.at(x, y));
}

// The four strips overlap at the corners, harmless because fill() overwrites.
void PixelCanvas::border(int x, int y, int w, int h, pf::Color32 c, int t) {
    fill(x, y, w, t, c);
    fill(x, y + h - t, w, t, c);
    fill(x, y, t, h, c);
    fill(x + w - t, y, t, h, c);
}

void PixelCanvas::disc(float cx, float cy, float r, pf::Color32 c) {
    for (int y = 0; y < mH; ++y)
        for (int x = 0; x < mW; ++x) {
            // Distance is measured from the pixel's middle: centre (1, 1) with radius 1 paints a
            // 2x2 block.
            float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) set(x, y, c);
        }
}

void PixelCanvas::text(int x, int y, std::string_view s, pf::Color32 c) {
    for (char ch : s) {
        const Glyph* g = glyphOf(ch);
        if (g) {
            // Column 0 tests bit 4, so a row of 6 lights the left and middle pixels.
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (g->rows[row] & (4 >> col)) set(x + col, y + row, c);
        }
        // Advances for unknown characters too, which leaves the blank and keeps textWidth() right.
        x += 4;
    }
}

// The last letter has no gap after it: three characters take 11 pixels.
int PixelCanvas::textWidth(std::string_view s) {
    return s.empty() ? 0 : int(s.size()) * 4 - 1;
}

void PixelCanvas::textCentered(std::string_view s, pf::Color32 c) {
    text((mW - textWidth(s)) / 2, (mH - 5) / 2, s, c);
}

pf::Color32 shade(pf::Color32 c, float f) {
    // Clamped before narrowing, so 200 at 1.5 gives 255 rather than wrapping round to 44.
    auto ch = [f](uint8_t v) { return uint8_t(std::clamp(std::lround(float(v) * f), 0L, 255L)); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

} // namespace respack
