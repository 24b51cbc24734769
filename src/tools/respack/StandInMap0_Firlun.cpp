#include "tools/respack/StandInMap0_Firlun.h"

#include <cmath>
#include <cstdlib>

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/cMapFileWriter.h"

namespace respack {

namespace {

void southGate(cMapFileWriter& m) {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    const int y = static_cast<int>(FIRLUN_GATE_Y), gx = static_cast<int>(FIRLUN_GATE_X);
    // A gateway three tiles wide, one gate leaf a tile; the leaves and the lever share the switch, so pulling the
    // lever from the town side opens the whole gate for the guard.
    for (int x = FIRLUN_WALL_X0; x <= FIRLUN_WALL_X1; ++x)
        m.setTerrain(x, y, t(std::abs(x - gx) <= 1 ? T::rPath : T::rWallWooden1));
    for (int dx = -1; dx <= 1; ++dx)
        m.addObject(o(O::rGate_Iron), FIRLUN_GATE_X + static_cast<float>(dx), FIRLUN_GATE_Y, false, -1,
                    FIRLUN_GATE_SWITCH);
    m.addObject(o(O::rSwitch_Floor_Wood), FIRLUN_GATE_LEVER_X, FIRLUN_GATE_LEVER_Y, false, -1, FIRLUN_GATE_SWITCH);
}

void pond(cMapFileWriter& m) {
    using T = DBTerrainBH;
    const int cx = FIRLUN_POND_X, cy = FIRLUN_POND_Y, r = FIRLUN_POND_RADIUS;
    for (int y = cy - r - 2; y <= cy + r + 2; ++y)
        for (int x = cx - r - 2; x <= cx + r + 2; ++x) {
            const float d = std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy));
            if (d < static_cast<float>(r))
                m.setTerrain(x, y, t(T::rWater));
            else if (d < static_cast<float>(r) + 1.0f)
                m.setTerrain(x, y, t(T::rGrassToWater1));
        }
    // The jetty from the west bank to the tile west of the middle.
    for (int x = cx - r - 1; x < cx; ++x)
        m.setTerrain(x, cy, t(T::rBridgeHorizontal));
}

} // namespace

void standInMap0_Firlun(cMapFileWriter& m) {
    southGate(m);
    pond(m);
}

} // namespace respack
