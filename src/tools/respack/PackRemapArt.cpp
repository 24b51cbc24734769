/*
 * Adds the pictures of two GUI screens to an atlas table: each entry pairs a name, a size and a
 * centre pivot with a callback that paints it on a PixelCanvas. Nothing is drawn here; the
 * callbacks capture nothing, so they can run long after addRemapRegions has returned. The three
 * pad entries share drawPad and differ in the shift alone.
 */
#include "tools/respack/PackRemapArt.h"

namespace respack {

namespace {
using pf::Color32;

// A small pad seen from above: body, D-pad on the left, four face buttons on the right; dx shifts it
// for the shake frames.
void drawPad(PixelCanvas& p, int dx) {
    // The shift may be -1, 0 or 1: unshifted, the pad covers columns 1 to 22 of the 24, so -1
    // starts it at column 0 and 1 ends it at column 23, still inside the region.
    const Color32 body{210, 214, 224, 255};
    const Color32 dark{60, 64, 80, 255};
    p.fill(3 + dx, 3, 18, 9, body);
    p.fill(1 + dx, 1, 6, 8, body);
    p.fill(17 + dx, 1, 6, 8, body);
    p.border(3 + dx, 3, 18, 9, dark);
    p.fill(5 + dx, 6, 5, 1, dark);
    p.fill(7 + dx, 4, 1, 5, dark);
    p.set(16 + dx, 7, {80, 180, 60, 255});
    p.set(18 + dx, 5, {210, 60, 50, 255});
    p.set(14 + dx, 5, {60, 110, 220, 255});
    p.set(16 + dx, 3, {230, 200, 40, 255});
}
} // namespace

void addRemapRegions(AtlasSpec& a) {
    // Light grey so the window's tint gives each column its colour.
    a.regions.push_back({"joypadAssign_panel", 32, 32, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 32, 32, {200, 200, 200, 255});
                             p.fill(2, 2, 28, 28, {150, 150, 150, 255});
                             p.border(0, 0, 32, 32, {235, 235, 235, 255});
                         }});
    a.regions.push_back({"joypadAssign_pad", 24, 14, {0.5f, 0.5f}, [](PixelCanvas& p) { drawPad(p, 0); }});
    a.regions.push_back({"joypadAssign_padShakeL", 24, 14, {0.5f, 0.5f}, [](PixelCanvas& p) { drawPad(p, -1); }});
    a.regions.push_back({"joypadAssign_padShakeR", 24, 14, {0.5f, 0.5f}, [](PixelCanvas& p) { drawPad(p, 1); }});
    // Two rows taller than the 24 by 14 pad, so with both pivots at the centre the ring stands one
    // row above and one below it.
    a.regions.push_back({"joypadAssign_glow", 24, 16, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.border(0, 0, 24, 16, {255, 255, 255, 255}, 2);
                         }});
    a.regions.push_back({"gamepadRemap_body", 32, 16, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(4, 2, 24, 12, {200, 200, 210, 255});
                             p.fill(0, 0, 10, 10, {200, 200, 210, 255});
                             p.fill(22, 0, 10, 10, {200, 200, 210, 255});
                             p.border(4, 2, 24, 12, {120, 120, 130, 255});
                         }});
    a.regions.push_back({"gamepadRemap_box", 8, 8, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 8, 8, {255, 255, 255, 255});
                             p.border(0, 0, 8, 8, {160, 160, 170, 255});
                         }});
    a.regions.push_back({"gamepadRemap_highlight", 8, 8, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 8, 8, {255, 255, 255, 255});
                         }});
}

} // namespace respack
