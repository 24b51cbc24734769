/*
 * Works out how large a map must be for its arena and carves that arena out of solid wall. Both
 * functions pick their arenas from one table by map index and take every position from the arena's
 * own geometry, so size and drawing stay in step.
 */
#include "tools/respack/StandInMap_BossArenas.h"

#include <algorithm>

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/cMapFileWriter.h"

namespace respack {

namespace {
constexpr BossArena ARENAS[] = {BOSSARENA_RUDIRA, BOSSARENA_SIREOFDEATH};
} // namespace

int standInSideForBossArenas(int mapIndexIn) {
    // Stays 0 without an arena. Rudira's has its east edge at 243 and its corridor end at 552, so
    // the side is the larger of 259 and 568.
    int side = 0;
    // Wall beyond the corridor, past the edge of what the camera shows around it.
    for (const BossArena& a : ARENAS)
        if (a.map == mapIndexIn) side = std::max({side, a.x1() + 16, static_cast<int>(a.corridorEndY()) + 16});
    return side;
}

void standInBossArenas(cMapFileWriter& m, int mapIndexIn) {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    const uint8_t wall = t(T::rWallBrick1), floor = t(T::rFloorStone1);
    for (const BossArena& a : ARENAS) {
        if (a.map != mapIndexIn) continue;
        const int gx = static_cast<int>(a.gateX());
        const int gateRow = static_cast<int>(a.entryGateY()), exitRow = static_cast<int>(a.exitGateY());
        const int corridorEnd = static_cast<int>(a.corridorEndY());
        // The wall block goes down first because the floors below are cut into it.
        m.fillRect(a.x0() - 1, exitRow - 3, a.x1() + 1, corridorEnd + 2, wall);
        m.fillRect(a.x0(), a.y0(), a.x1(), a.y1(), floor);
        // The corridor up to the entry gate, and the tunnel out beyond the exit gate.
        m.fillRect(gx - 1, gateRow + 1, gx + 1, corridorEnd + 1, floor);
        // The opening is one tile wide, against three for the corridor, so the gate alone fills
        // it.
        m.fillRect(gx, gateRow, gx, gateRow, floor);
        m.fillRect(gx - 1, exitRow - 2, gx + 1, exitRow - 1, floor);
        m.fillRect(gx, exitRow, gx, exitRow, floor);
        m.addObject(o(O::rGate_Iron), a.gateX(), a.entryGateY(), false, -1, a.entrySwitch);
        m.addObject(o(O::rGate_Iron), a.gateX(), a.exitGateY(), false, -1, a.exitSwitch);
        m.addObject(o(O::rEventInvisible), a.gateX(), a.eventY(), false, -1, a.eventSwitch);
    }
}

} // namespace respack
