/*
 * Adds the options window's four pictures to an atlas, each as a name, a size and a callback that
 * paints flat fills and borders on a canvas of that size.
 */
#include "tools/respack/PackOptionsArt.h"

namespace respack {

void addOptionsRegions(AtlasSpec& a) {
    using pf::Color32;
    a.regions.push_back({"gui_toggleBkg", 12, 12, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 12, 12, {24, 28, 40, 255});
                             p.border(0, 0, 12, 12, {120, 130, 160, 255});
                         }});
    // At 10 x 10 the toggle is one pixel smaller on each side than the 12 x 12 well, so the well's
    // border stays visible around it when both share a centre.
    a.regions.push_back({"gui_toggleOn", 10, 10, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 10, 10, {96, 200, 96, 255});
                             p.border(0, 0, 10, 10, {40, 110, 40, 255});
                             // A tick across the lit box.
                             const Color32 w{255, 255, 255, 255};
                             // The short stroke falls from (2,5) to (4,7), and the long one rises
                             // from (5,6) to (8,3).
                             for (int k = 0; k < 3; ++k) p.set(2 + k, 5 + k, w);
                             for (int k = 0; k < 4; ++k) p.set(5 + k, 6 - k, w);
                         }});
    a.regions.push_back({"gui_sliderTrack", 32, 6, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 32, 6, {30, 36, 52, 255});
                             p.fill(1, 2, 30, 2, {90, 100, 130, 255});
                         }});
    a.regions.push_back({"gui_sliderKnob", 8, 14, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 8, 14, {230, 220, 160, 255});
                             p.border(0, 0, 8, 14, {120, 100, 60, 255});
                         }});
}

} // namespace respack
