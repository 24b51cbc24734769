/*
 * Adds 21 small map pictures to an atlas: a plain and a completed diamond for each of ten kinds,
 * then a ladder. The kind number picks the colour and also goes into the region name, so
 * reordering the colours changes which picture a name shows.
 */
#include "tools/respack/PackPlaceIcons.h"

#include <fmt/format.h>

#include <cstdlib>

#include "tools/respack/PixelCanvas.h"

namespace respack {

void addPlaceIconRegions(AtlasSpec& a) {
    // A diamond per kind, in a colour of its own; the completed one carries a gold rim.
    static constexpr pf::Color32 KindColours[10] = {
        {235, 60, 50, 255},  {120, 90, 70, 255},  {150, 120, 80, 255}, {160, 160, 175, 255}, {70, 170, 230, 255},
        {230, 200, 90, 255}, {150, 80, 160, 255}, {110, 70, 200, 255}, {120, 150, 150, 255}, {180, 30, 40, 255}};
    for (int k = 0; k < 10; ++k)
        for (bool complete : {false, true}) {
            const pf::Color32 c = KindColours[k];
            const std::string name = complete ? fmt::format("poiIcon{}_complete", k) : fmt::format("poiIcon{}", k);
            // The callback copies the colour and the flag, since both belong to the loop pass that
            // made it.
            a.regions.push_back(
                {name, 12, 12, {0.5f, 0.5f}, [c, complete](PixelCanvas& p) {
                     const pf::Color32 rim = complete ? pf::Color32{250, 210, 60, 255} : pf::Color32{20, 20, 24, 255};
                     for (int y = 0; y < 12; ++y)
                         for (int x = 0; x < 12; ++x) {
                             // Doubling the coordinates puts the centre between pixels 5 and 6
                             // without fractions. Along row 5, columns 0 and 1 give 12 and 10 and
                             // fall in the rim, while column 2 gives 8 and takes the kind's
                             // colour.
                             const int d = std::abs(2 * x - 11) + std::abs(2 * y - 11);
                             if (d <= 9)
                                 p.set(x, y, c);
                             else if (d <= 12)
                                 p.set(x, y, rim);
                         }
                 }});
        }
    a.regions.push_back({"poiIcon_ladder", 12, 12, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             const pf::Color32 wood{170, 120, 60, 255};
                             p.fill(2, 0, 2, 12, wood);
                             p.fill(8, 0, 2, 12, wood);
                             for (int y = 1; y < 12; y += 3)
                                 p.fill(2, y, 8, 1, wood);
                         }});
}

} // namespace respack
