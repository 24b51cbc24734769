#include "tools/respack/StandInMap0_Locks.h"

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/cMapFileWriter.h"
#include "tools/respack/MapRows.h"

namespace respack {

void standInMap0_Locks(cMapFileWriter& m) {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    // The yard: stone paving 52 tiles wide and 60 deep.
    const int yx = LOCKS_YARD_X0, yy = LOCKS_YARD_Y0;
    m.fillRect(yx, yy, yx + 52, yy + 60, t(T::rFloorStone1));
    // A lever and the gate it opens share non-permanent switch 28; the next gate is switch 1's, behind its
    // level lock.
    m.addObject(o(O::rSwitch_Floor_Wood), LOCKS_LEVER_X, LOCKS_LEVER_Y, false, -1, 28);
    m.addObject(o(O::rGate_Iron), LOCKS_GATE_X, LOCKS_GATE_Y, false, -1, 28);
    m.addObject(o(O::rGate_Iron), LOCKS_GATE_X + 4, LOCKS_GATE_Y, false, -1, 1);
    // Traps in a row: spikes, a ceiling axe, a wall slammer, a flower that shoots once, and an arrow trap
    // shooting east along the row between them and the orbs.
    m.addObject(o(O::rFloorSpike), LOCKS_SPIKES_X, LOCKS_SPIKES_Y);
    m.addObject(o(O::rCielingAxe), LOCKS_SPIKES_X + 4, LOCKS_SPIKES_Y);
    m.addObject(o(O::rWallSlammer), LOCKS_SPIKES_X + 8, LOCKS_SPIKES_Y);
    m.addObject(o(O::rPoisonFlourish), LOCKS_SPIKES_X + 12, LOCKS_SPIKES_Y);
    m.addObject(o(O::rArrowTrap_ShootR), yx + 24.5f, yy + 12.5f);
    // Orbs: strength, experience, mining experience and a status buff.
    m.addObject(o(O::rOrb_Attribute), LOCKS_ORB_X, LOCKS_ORB_Y, false, -1, 2);
    m.addObject(o(O::rOrb_Exp), LOCKS_ORB_X + 4, LOCKS_ORB_Y, false, -1, 76);
    m.addObject(o(O::rOrb_Skill), LOCKS_ORB_X + 8, LOCKS_ORB_Y, false, -1, 77);
    m.addObject(o(O::rOrb_Buff), LOCKS_BUFFORB_X, LOCKS_BUFFORB_Y, false, -1, LOCKS_BUFFORB_SWITCH);
    // Event tiles of the story switches.
    const int events[] = {649, 663, 701, 702, 703};
    for (int i = 0; i < 5; ++i)
        m.addObject(o(O::rEventInvisible), yx + 6.5f + 4 * i, yy + 26.5f, false, -1, events[i]);
    // The House of Ry: a stone house whose south door and inner door share the red lock; the green and blue
    // doors lead out east and west.
    const int x0 = LOCKS_RYHOUSE_X0, y0 = LOCKS_RYHOUSE_Y0, x1 = LOCKS_RYHOUSE_X1, y1 = LOCKS_RYHOUSE_Y1;
    m.fillRect(x0, y0, x1, y1, t(T::rWallWooden1));
    m.fillRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, t(T::rFloorWood1));
    m.fillRect(x0 + 1, y0 + 8, x1 - 1, y0 + 8, t(T::rWallWooden1)); // the inner wall
    const struct {
        float x, y;
        int lock;
    } doors[] = {{LOCKS_RYDOOR_X, LOCKS_RYDOOR_Y, 2},
                 {LOCKS_RYDOOR2_X, LOCKS_RYDOOR2_Y, 2},
                 {x1 + 0.5f, y0 + 4.5f, 3},
                 {x0 + 0.5f, y0 + 4.5f, 4}};
    for (const auto& d : doors) {
        m.setTerrain(static_cast<int>(d.x), static_cast<int>(d.y), t(T::rFloorWood1));
        m.addObject(o(O::rDoorIron_1), d.x, d.y, false, d.lock);
    }
    // The keys lie in chests on the paving south of the house.
    m.addObject(o(O::rChest_Wooden_1), LOCKS_RYCHEST_X, LOCKS_RYCHEST_Y, false, -1, LOCKS_RYCHEST_RED);
    m.addObject(o(O::rChest_Wooden_1), LOCKS_RYCHEST_GREEN_X, LOCKS_RYCHEST_Y, false, -1, LOCKS_RYCHEST_GREEN);
    m.addObject(o(O::rChest_Wooden_1), LOCKS_RYCHEST_BLUE_X, LOCKS_RYCHEST_Y, false, -1, LOCKS_RYCHEST_BLUE);
}

} // namespace respack
