#include "tools/respack/PackMainMenuArt.h"

#include <algorithm>
#include <cstdint>

namespace respack {

namespace {
using pf::Color32;

// A five-pointed mark, filled by distance from the centre in a star-shaped outline.
void drawMark(PixelCanvas& p, Color32 c) {
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const int dx = std::abs(2 * x - 11), dy = std::abs(2 * y - 11);
            if (dx + dy <= 12 && (dx <= 3 || dy <= 3 || dx + dy <= 8)) p.set(x, y, c);
        }
}
} // namespace

void addMainMenuRegions(AtlasSpec& a) {
    // Dusk over hills: a sky that lightens towards the horizon, two ridges and a lit window.
    a.regions.push_back({"mainMenu_background", 64, 36, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             for (int y = 0; y < 36; ++y)
                                 p.fill(0, y, 64, 1, {uint8_t(30 + y * 3), uint8_t(34 + y * 2), uint8_t(70 + y), 255});
                             for (int x = 0; x < 64; ++x) {
                                 const int far =
                                     20 + (x * 7 % 11) / 3 + (x > 30 && x < 44 ? 3 - std::abs(x - 37) / 2 : 0);
                                 p.fill(x, 36 - (36 - far), 1, 36 - far, {48, 58, 74, 255});
                                 const int nearTop = 27 + (x * 5 % 7) / 3;
                                 p.fill(x, nearTop, 1, 36 - nearTop, {28, 36, 40, 255});
                             }
                             // A cottage on the near ridge, so its lit window reads as a window and not as a
                             // square left over on the hills.
                             const Color32 wall{20, 24, 28, 255};
                             p.fill(10, 24, 8, 5, wall);
                             // The roof narrows upwards from the eaves.
                             for (int k = 0; k < 4; ++k)
                                 p.fill(10 + k, 23 - k, 8 - 2 * k, 1, wall);
                             p.fill(12, 25, 2, 1, {250, 210, 120, 255});
                             p.fill(15, 26, 1, 3, {44, 34, 28, 255});
                         }});
    // Black fading out away from the edge each sits on. The menu places the left gradient at the right edge and the
    // bottom one at the bottom under a mirroring scale that images do not flip, so each is drawn as it shows.
    a.regions.push_back({"mainMenu_gradientU", 4, 32, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             for (int y = 0; y < 32; ++y)
                                 p.fill(0, y, 4, 1, {0, 0, 0, uint8_t(255 - y * 8)});
                         }});
    a.regions.push_back({"mainMenu_gradientD", 4, 32, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             for (int y = 0; y < 32; ++y)
                                 p.fill(0, y, 4, 1, {0, 0, 0, uint8_t(7 + y * 8)});
                         }});
    a.regions.push_back({"mainMenu_gradientL", 32, 4, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             for (int x = 0; x < 32; ++x)
                                 p.fill(x, 0, 1, 4, {0, 0, 0, uint8_t(7 + x * 8)});
                         }});
    a.regions.push_back({"mainMenu_gradientR", 32, 4, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             for (int x = 0; x < 32; ++x)
                                 p.fill(x, 0, 1, 4, {0, 0, 0, uint8_t(255 - x * 8)});
                         }});
    a.regions.push_back({"mainMenu_slotFrame", 48, 32, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 48, 32, {30, 34, 46, 225});
                             p.border(0, 0, 48, 32, {150, 126, 86, 255}, 1);
                         }});
    a.regions.push_back({"mainMenu_focusCursor", 48, 32, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.border(0, 0, 48, 32, {255, 236, 150, 255}, 2);
                         }});
    a.regions.push_back({"mainMenu_completed", 12, 12, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             drawMark(p, {247, 222, 60, 255});
                         }});
    a.regions.push_back({"mainMenu_completedExtra", 12, 12, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             drawMark(p, {149, 236, 255, 255});
                         }});
}

} // namespace respack
