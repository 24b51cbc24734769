/*
 * Picks a family for a map object from parts of its sprite name and supplies the canvas size and
 * drawing callback for that family. mapObjectFamilyArt settles the size first and hands over a
 * callback that paints later, so the draw functions read the size back from the canvas and details
 * such as metal or damage from the lower-cased name. Painting generally runs from back to front:
 * body, then edges and fittings, then damage. Nothing is random, so the same name and variation
 * give the same picture.
 */
#include "tools/respack/PackMapObjectFamilies.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace respack {

namespace {
using pf::Color32;

constexpr Color32 Clear{0, 0, 0, 0};
constexpr Color32 Flame{250, 170, 40, 255};
constexpr Color32 FlameTip{255, 240, 150, 255};
constexpr Color32 Wax{235, 230, 210, 255};

// The cast to unsigned char matters: std::tolower is undefined for most negative values, which a
// plain char may hold.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}
bool has(const std::string& s, std::string_view part) {
    return s.find(part) != std::string::npos;
}

// Broken things lose a notch from their top right corner and leave two splinters beside them.
void breakOff(PixelCanvas& p, int top, Color32 splinter) {
    // Call this after the body is painted, since it clears pixels already drawn. At a width of 10
    // the notch takes columns 6 to 9 and three rows from top down.
    const int w = p.width();
    for (int k = 0; k < 3; ++k)
        p.fill(w - 4 + k, top, 4 - k, 3 - k, Clear);
    p.set(w - 1, p.height() - 1, splinter);
    p.set(0, p.height() - 2, splinter);
}

// Expects a lower-cased name. The first match wins, so metal beats the numbered wood tones: a name
// with both "gold" and "_2" comes out gold.
Color32 woodOf(const std::string& n) {
    if (has(n, "gold")) return {225, 185, 50, 255};
    if (has(n, "iron")) return {125, 130, 140, 255};
    if (has(n, "_2")) return {120, 76, 40, 255};
    if (has(n, "_3")) return {165, 112, 62, 255};
    return {142, 92, 46, 255};
}

void drawChest(PixelCanvas& p, const std::string& n, Color32 c) {
    const int w = p.width(), h = p.height();
    const Color32 edge = shade(c, 0.55f),
                  metal = has(n, "gold") ? Color32{250, 235, 150, 255} : Color32{60, 60, 70, 255};
    // Lid over body, a band between them, metal corners and a lock in the middle.
    p.fill(0, 0, w, 3, shade(c, 1.15f));
    p.fill(0, 3, w, h - 3, c);
    p.border(0, 0, w, h, edge);
    p.fill(0, 3, w, 1, edge);
    for (int x : {0, w - 1})
        p.fill(x, 0, 1, h, metal);
    // On a chest 10 wide the lock covers columns 4 and 5 and rows 2 to 4, straddling the band at
    // row 3.
    p.fill(w / 2 - 1, 2, 2, 3, {240, 210, 80, 255});
    if (has(n, "broken")) {
        breakOff(p, 0, edge);
        for (int k = 0; k < 3; ++k)
            p.set(2 + k, 4 + k % 2 + k / 2, edge);
    }
}

void drawCoin(PixelCanvas& p) {
    const float r = float(p.width()) / 2.0f;
    p.disc(r, r, r, {170, 120, 20, 255});
    p.disc(r, r, r - 1.0f, {240, 200, 60, 255});
    // A raised star: the coin is an ability's, not money.
    const int c = p.width() / 2;
    // Two crossed bars make the star. On the 8 x 8 coin they span pixels 2 to 5 each way, centred
    // like the discs.
    p.fill(c - 1, c - 2, 2, 4, {255, 250, 200, 255});
    p.fill(c - 2, c - 1, 4, 2, {255, 250, 200, 255});
}

void drawDoor(PixelCanvas& p, const std::string& n) {
    const int w = p.width(), h = p.height();
    const bool jail = has(n, "jail"), vampire = has(n, "vampire"), iron = has(n, "iron");
    // For the colour, jail outranks vampire and vampire outranks iron. The rivets further down
    // test only for iron, so a vampire door with "iron" in its name is dark red with rivets.
    Color32 c = jail      ? Color32{70, 72, 80, 255}
                : vampire ? Color32{110, 22, 34, 255}
                : iron    ? Color32{112, 118, 128, 255}
                          : Color32{125, 80, 40, 255};
    const Color32 edge = shade(c, 0.5f);
    if (jail) {
        // Bars with the room behind them showing through.
        p.fill(0, 0, w, 2, c);
        p.fill(0, h - 2, w, 2, c);
        for (int x = 0; x < w; x += 3)
            p.fill(x, 0, 1, h, shade(c, 1.3f));
        p.border(0, 0, w, h, edge);
    } else {
        p.fill(0, 0, w, h, c);
        p.border(0, 0, w, h, edge);
        if (vampire) {
            // A pointed arch: the top corners cut away.
            for (int k = 0; k < 4; ++k) {
                // Row 0 loses four pixels at each side and row 3 loses one; at 12 wide that leaves
                // columns 4 to 7 on top. This has to follow the border, which would otherwise fill
                // the corners again.
                p.fill(0, k, 4 - k, 1, Clear);
                p.fill(w - 4 + k, k, 4 - k, 1, Clear);
            }
        }
        if (iron)
            for (int y = 2; y < h; y += 4)
                for (int x : {2, w - 3})
                    p.set(x, y, shade(c, 1.5f));
        else
            for (int x = 3; x < w - 1; x += 3)
                p.fill(x, 1, 1, h - 2, shade(c, 0.75f));
        p.set(w - 3, h / 2 + 1, {230, 200, 90, 255});
    }
    // Window and damage come after the door's face, because both paint over its planks or bars.
    if (has(n, "windowed")) {
        p.fill(w / 2 - 2, 3, 4, 3, {150, 200, 230, 255});
        p.fill(w / 2, 3, 1, 3, edge);
    }
    // The hole's right edge stays put while its left edge shifts by one on every other row, which
    // makes it ragged.
    if (has(n, "broken")) {
        // A hole kicked through the lower half.
        for (int k = 0; k < 4; ++k)
            p.fill(w / 2 - 2 + k % 2, h - 7 + k, 4 - k % 2, 1, {25, 20, 18, 255});
        breakOff(p, 0, edge);
    }
}

// Takes up three rows from top down. Callers pass 0 and begin their own parts at row 3.
void drawFlame(PixelCanvas& p, int cx, int top) {
    p.fill(cx - 1, top + 1, 2, 2, Flame);
    p.set(cx, top, FlameTip);
    p.set(cx - 1, top + 1, FlameTip);
}

void drawTorch(PixelCanvas& p, const std::string& n) {
    const int w = p.width(), h = p.height(), cx = w / 2;
    const Color32 pole = has(n, "mossy") ? Color32{80, 110, 60, 255} : Color32{90, 70, 50, 255};
    p.fill(cx - 1, 5, 2, h - 5, pole);
    p.fill(cx - 2, h - 1, 4, 1, shade(pole, 0.7f));
    p.fill(cx - 2, 3, 4, 2, {70, 70, 78, 255});
    drawFlame(p, cx, 0);
}

void drawCandlestick(PixelCanvas& p, const std::string& n) {
    const int w = p.width(), h = p.height(), cx = w / 2;
    const Color32 brass{200, 160, 70, 255};
    // This case returns early because its canvas is only 4 rows tall, while the upright form
    // starts its stem at row 5.
    if (has(n, "broken")) {
        // Knocked over: lying on its side, the candle rolled out.
        p.fill(0, h - 2, w - 3, 2, brass);
        p.fill(w - 3, h - 2, 3, 1, Wax);
        return;
    }
    p.fill(cx - 2, h - 1, 4, 1, brass);
    // An odd width moves the stem one pixel right, onto the middle column; at width 6 it stands in
    // column 2.
    p.fill(cx - 1 + (w % 2), 5, 1, h - 5, brass);
    p.fill(cx - 2, 5, 4, 1, brass);
    p.fill(cx - 1, 3, 2, 2, Wax);
    drawFlame(p, cx, 0);
}

void drawCandles(PixelCanvas& p, const std::string& n) {
    const int h = p.height();
    const int count = has(n, "pile") ? 3 : 1;
    for (int k = 0; k < count; ++k) {
        // Candles stand 3 pixels apart with heights 3, 2 and 3. The last of a pile covers columns
        // 7 and 8, which is why a pile needs a canvas 9 wide.
        const int x = 1 + k * 3, tall = 3 - k % 2;
        p.fill(x, h - tall, 2, tall, Wax);
        p.set(x, h - tall - 1, Flame);
    }
}

void drawBarrel(PixelCanvas& p, const std::string& n, Color32 c) {
    const int w = p.width(), h = p.height();
    const Color32 hoop = has(n, "gold") ? Color32{150, 110, 20, 255} : Color32{60, 60, 68, 255};
    // Two overlapping rectangles leave the four corner pixels unpainted, which rounds the barrel.
    p.fill(1, 0, w - 2, h, c);
    p.fill(0, 1, w, h - 2, c);
    if (has(n, "laydown")) {
        for (int x : {2, w - 3})
            p.fill(x, 0, 1, h, hoop);
        p.disc(1.5f, float(h) / 2, 1.4f, shade(c, 0.7f));
    } else {
        for (int y : {1, h / 2, h - 2})
            p.fill(0, y, w, 1, hoop);
        for (int x = 2; x < w - 1; x += 3)
            p.fill(x, 0, 1, h, shade(c, 0.85f));
    }
    if (has(n, "broken")) breakOff(p, 0, shade(c, 0.6f));
}

void drawCrate(PixelCanvas& p, const std::string& n, Color32 c) {
    const int w = p.width(), h = p.height();
    const Color32 plank = shade(c, 0.65f);
    p.fill(0, 0, w, h, c);
    p.border(0, 0, w, h, plank);
    // The cross brace that tells a crate from a chest.
    for (int k = 1; k < w - 1; ++k) {
        // Integer steps stretch the diagonals over a canvas that need not be square. At 12 x 11, k
        // = 1 gives row 1 and k = 10 gives 1 + 9 x 8 / 9 = 9, the last row inside the border. The
        // max keeps the divisor from reaching zero at a width of 3.
        p.set(k, 1 + (k - 1) * (h - 3) / std::max(1, w - 3), plank);
        p.set(k, h - 2 - (k - 1) * (h - 3) / std::max(1, w - 3), plank);
    }
    if (has(n, "broken")) breakOff(p, 0, plank);
}

void drawBasket(PixelCanvas& p, const std::string& n) {
    const int w = p.width(), h = p.height();
    const Color32 a{200, 165, 100, 255}, b{160, 125, 70, 255};
    for (int y = 1; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.set(x, y, (x + y) % 2 ? a : b);
    p.fill(0, 0, w, 1, shade(b, 0.7f));
    if (has(n, "broken")) breakOff(p, 0, b);
}

void drawJug(PixelCanvas& p, const std::string& n) {
    const int w = p.width(), h = p.height();
    const Color32 clay{185, 98, 56, 255};
    const int count = has(n, "jugsandpots") ? 2 : 1;
    // No whole jug is drawn here, as the canvas for broken ones is only 4 rows tall. Shards
    // alternate between two rows and one, all ending on the bottom row.
    if (has(n, "broken")) {
        // Shards on the floor.
        for (int k = 0; k < 4; ++k)
            p.fill(k * 3, h - 2 + k % 2, 2, 1 + (k + 1) % 2, shade(clay, 0.8f + 0.1f * k));
        return;
    }
    // Each jug gets an equal share of the width. For two on a 12 x 10 canvas a share is 6, so the
    // bodies are discs of radius 3 centred at x 3 and 9, and the necks run from row 0 to row 4,
    // one row into the body to leave no gap.
    const int each = w / count;
    for (int k = 0; k < count; ++k) {
        const float cx = float(k * each) + float(each) / 2;
        p.disc(cx, float(h) - float(each) / 2, float(each) / 2, clay);
        p.fill(int(cx) - 1, 0, 2, h - each + 1, shade(clay, 0.85f));
        p.fill(int(cx) - 2, 0, 4, 1, shade(clay, 0.7f));
    }
}

void drawSpikes(PixelCanvas& p) {
    const int w = p.width(), h = p.height();
    p.fill(0, h - 1, w, 1, {60, 60, 66, 255});
    // The condition amounts to x + 1 < w, so a spike two wide is started only where it fits: two
    // at width 8, three at 10, four at 12. The top row is one pixel wide to form the point.
    for (int x = 1; x + 2 < w + 1; x += 3)
        for (int k = 0; k < h - 1; ++k)
            p.fill(x + (k == 0 ? 1 : 0), k, k == 0 ? 1 : 2, 1, {200, 205, 215, 255});
}

void drawDecoration(PixelCanvas& p, const std::string& n) {
    const int w = p.width(), h = p.height();
    // Scattered marks whose places follow a fixed pattern, so every copy of a kind looks the same.
    const auto scatter = [&](int count, Color32 c, int size) {
        // The remainders keep each whole square on the canvas, provided size is no larger than
        // either side. At 12 x 6 with size 2 the first three land at (1,1), (6,4) and (0,2).
        for (int k = 0; k < count; ++k)
            p.fill((k * 5 + 1) % (w - size + 1), (k * 3 + 1) % (h - size + 1), size, size, c);
    };
    // The first matching name part decides, and names that match none end up as debris. The fixed
    // positions below count on the 12 x 6 canvas that decorations are given.
    if (has(n, "grassweeds")) {
        for (int x = 1; x < w; x += 2)
            p.fill(x, h - 1 - (x % 3), 1, 1 + x % 3, {70, 150, 60, 255});
    } else if (has(n, "stones")) {
        for (int k = 0; k < 3; ++k)
            p.disc(2.0f + float(k) * 4.0f, float(h) - 2.0f, 1.6f, {130, 130, 135, 255});
    } else if (has(n, "floorcracks")) {
        for (int x = 0; x < w; ++x)
            p.set(x, h / 2 + ((x / 2) % 2 ? 1 : -1), {35, 30, 28, 255});
    } else if (has(n, "claypieces")) {
        scatter(4, {190, 100, 55, 255}, 2);
    } else if (has(n, "moss")) {
        p.disc(3, float(h) - 2.5f, 2.5f, {60, 110, 50, 220});
        p.disc(8, float(h) - 2, 2, {75, 125, 55, 220});
    } else if (has(n, "blood")) {
        p.disc(float(w) / 2, float(h) / 2, 2.5f, {140, 20, 20, 230});
        scatter(3, {140, 20, 20, 230}, 1);
    } else if (has(n, "shinycrystals")) {
        for (int x : {2, 6, 9}) {
            p.fill(x, h - 3, 1, 3, {140, 230, 250, 255});
            p.fill(x - 1, h - 2, 3, 1, {90, 180, 220, 255});
        }
    } else if (has(n, "generictexture")) {
        scatter(6, {0, 0, 0, 60}, 1);
    } else {
        // Debris: chips of wood and stone.
        scatter(5, {120, 100, 80, 255}, 1);
        scatter(2, {110, 110, 115, 255}, 2);
    }
}
} // namespace

MapObjectFamily mapObjectFamilyOfSprite(std::string_view spriteNameIn) {
    const std::string n = lower(spriteNameIn);
    // The order settles names with more than one matching part. "decor_" comes last, so a
    // decoration with "barrel" or "jug" in its name is drawn as that object.
    if (has(n, "abilitycoin")) return MapObjectFamily::Coin;
    if (has(n, "chest")) return MapObjectFamily::Chest;
    if (has(n, "door")) return MapObjectFamily::Door;
    if (has(n, "floortorch")) return MapObjectFamily::Torch;
    if (has(n, "candlestick")) return MapObjectFamily::Candlestick;
    if (has(n, "candle_")) return MapObjectFamily::Candle;
    if (has(n, "floorspike")) return MapObjectFamily::Spikes;
    if (has(n, "barrel")) return MapObjectFamily::Barrel;
    if (has(n, "crate")) return MapObjectFamily::Crate;
    if (has(n, "basket")) return MapObjectFamily::Basket;
    if (has(n, "jug") || has(n, "dm_pot")) return MapObjectFamily::Jug;
    if (has(n, "decor_")) return MapObjectFamily::Decoration;
    return MapObjectFamily::None;
}

bool mapObjectFamilyArt(std::string_view spriteNameIn, int variationIn, MapObjectArt& out) {
    const MapObjectFamily f = mapObjectFamilyOfSprite(spriteNameIn);
    const std::string n = lower(spriteNameIn);
    // Every variation but 0 gets the darker tone. It reaches the picture only through the wood
    // colour, so it shows on chests, barrels and crates.
    const float tone = variationIn == 0 ? 1.0f : 0.85f;
    const Color32 wood = shade(woodOf(n), tone);
    // "_s" is tested before "_l", and as a plain substring it also matches longer parts such as
    // "_stone". With neither, the middle size is used: a crate is 8 x 8, 10 x 10 or 12 x 11.
    const auto sized = [&](int s, int m, int l) { return has(n, "_s") ? s : has(n, "_l") ? l : m; };
    switch (f) {
    case MapObjectFamily::None:
        // out is left untouched in this case.
        return false;
    case MapObjectFamily::Chest:
        // Callbacks capture the name and colour by value because they run after this function's
        // locals are gone.
        out = {10, 8, [n, wood](PixelCanvas& p) { drawChest(p, n, wood); }};
        break;
    case MapObjectFamily::Coin:
        out = {8, 8, [](PixelCanvas& p) { drawCoin(p); }};
        break;
    case MapObjectFamily::Door:
        out = {12, 16, [n](PixelCanvas& p) { drawDoor(p, n); }};
        break;
    case MapObjectFamily::Torch:
        out = {6, 12, [n](PixelCanvas& p) { drawTorch(p, n); }};
        break;
    case MapObjectFamily::Candlestick:
        // Broken is tested first, so a broken tall candlestick still gets the flat canvas its
        // fallen shape needs.
        out = has(n, "broken") ? MapObjectArt{10, 4, {}} : MapObjectArt{6, has(n, "tall") ? 12 : 8, {}};
        out.draw = [n](PixelCanvas& p) { drawCandlestick(p, n); };
        break;
    case MapObjectFamily::Candle:
        out = {has(n, "pile") ? 9 : 4, 5, [n](PixelCanvas& p) { drawCandles(p, n); }};
        break;
    case MapObjectFamily::Barrel:
        // Testing "laydown" first matters, since "_laydown" would otherwise count as "_l" and get
        // an upright size.
        out = has(n, "laydown") ? MapObjectArt{12, 8, {}} : MapObjectArt{sized(8, 9, 10), sized(9, 11, 12), {}};
        out.draw = [n, wood](PixelCanvas& p) { drawBarrel(p, n, wood); };
        break;
    case MapObjectFamily::Crate:
        out = {sized(8, 10, 12), sized(8, 10, 11), [n, wood](PixelCanvas& p) { drawCrate(p, n, wood); }};
        break;
    case MapObjectFamily::Basket:
        out = {9, 7, [n](PixelCanvas& p) { drawBasket(p, n); }};
        break;
    case MapObjectFamily::Jug:
        out = {has(n, "jugsandpots") ? 12 : 7, has(n, "broken") ? 4 : 10, [n](PixelCanvas& p) { drawJug(p, n); }};
        break;
    case MapObjectFamily::Spikes:
        out = {sized(8, 10, 12), sized(5, 5, 6), [](PixelCanvas& p) { drawSpikes(p); }};
        break;
    case MapObjectFamily::Decoration:
        out = {12, 6, [n](PixelCanvas& p) { drawDecoration(p, n); }};
        break;
    }
    return true;
}

} // namespace respack
