#pragma once

#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace respack {

// A small RGBA picture the pack draws its stand-in art into (top row first, as AtlasWriter takes it).
class PixelCanvas {
public:
    PixelCanvas(int w, int h, pf::Color32 clear = {0, 0, 0, 0});

    int width() const { return mW; }
    int height() const { return mH; }
    const std::vector<pf::Color32>& pixels() const { return mPixels; }
    pf::Color32 at(int x, int y) const;

    // Outside pixels are ignored, so shapes may run off the edge.
    void set(int x, int y, pf::Color32 c);
    void fill(int x, int y, int w, int h, pf::Color32 c);
    void border(int x, int y, int w, int h, pf::Color32 c, int thickness = 1);
    void disc(float cx, float cy, float r, pf::Color32 c);
    // 3x5 capitals, digits and ^ v < > + - / ., one pixel apart; other characters draw as a blank.
    void text(int x, int y, std::string_view s, pf::Color32 c);
    // Centred in the canvas.
    void textCentered(std::string_view s, pf::Color32 c);
    static int textWidth(std::string_view s);
    // art drawn from the top left with every pixel a scale x scale block.
    void drawEnlarged(const PixelCanvas& art, int scale);

private:
    int mW, mH;
    std::vector<pf::Color32> mPixels;
};

// Darker or lighter by a factor (alpha kept).
pf::Color32 shade(pf::Color32 c, float factor);

} // namespace respack
