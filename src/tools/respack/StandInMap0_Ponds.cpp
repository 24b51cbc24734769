/*
 * Stamps round ponds onto the map by each tile's distance from the pond's middle, then lays the
 * jetty over the finished water, which would otherwise cover it.
 */
#include "tools/respack/StandInMap0_Ponds.h"

#include <cmath>

#include "content/DBTerrainBH.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/cMapFileWriter.h"

namespace respack {

namespace {
void pond(cMapFileWriter& m, int cx, int cy) {
    using T = DBTerrainBH;
    const float r = static_cast<float>(POND_RADIUS);
    for (int y = cy - POND_RADIUS - 3; y <= cy + POND_RADIUS + 3; ++y)
        for (int x = cx - POND_RADIUS - 3; x <= cx + POND_RADIUS + 3; ++x) {
            // With radius 6, a distance below 6 is water, from 6 to below 7 the inner shore, from
            // 7 to below 8 the outer shore; tiles farther out keep their terrain.
            const float d = std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy));
            if (d < r)
                m.setTerrain(x, y, t(T::rWater));
            else if (d < r + 1.0f)
                m.setTerrain(x, y, t(T::rGrassToWater1));
            else if (d < r + 2.0f)
                m.setTerrain(x, y, t(T::rGrassToWater2));
        }
    // The jetty: from the grass of the west bank to the tile west of the middle.
    for (int x = cx - POND_RADIUS - 2; x < cx; ++x)
        m.setTerrain(x, cy, t(T::rBridgeHorizontal));
}
} // namespace

void standInMap0_Ponds(cMapFileWriter& m) {
    pond(m, POND_NORTHGATE_X, POND_NORTHGATE_Y);
    pond(m, POND_DEN_X, POND_DEN_Y);
}

} // namespace respack
