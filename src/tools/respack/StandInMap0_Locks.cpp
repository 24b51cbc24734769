#include "tools/respack/StandInMap0_Locks.h"

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/cMapFileWriter.h"
#include "tools/respack/MapRows.h"

namespace respack {

void standInMap0_Locks(cMapFileWriter& m) {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    // The yard: stone paving from x 424 to 476, y 174 to 234.
    m.fillRect(424, 174, 476, 234, t(T::rFloorStone1));
    // A lever and the gate it opens share non-permanent switch 28; the next gate is switch 1's, behind its
    // level lock.
    m.addObject(o(O::rSwitch_Floor_Wood), LOCKS_LEVER_X, LOCKS_LEVER_Y, false, -1, 28);
    m.addObject(o(O::rGate_Iron), LOCKS_GATE_X, LOCKS_GATE_Y, false, -1, 28);
    m.addObject(o(O::rGate_Iron), LOCKS_GATE_X + 4, LOCKS_GATE_Y, false, -1, 1);
    // Traps in a row: spikes, a ceiling axe, a wall slammer, a flower that shoots once, and an arrow trap
    // shooting east along y 186.
    m.addObject(o(O::rFloorSpike), LOCKS_SPIKES_X, LOCKS_SPIKES_Y);
    m.addObject(o(O::rCielingAxe), LOCKS_SPIKES_X + 4, LOCKS_SPIKES_Y);
    m.addObject(o(O::rWallSlammer), LOCKS_SPIKES_X + 8, LOCKS_SPIKES_Y);
    m.addObject(o(O::rPoisonFlourish), LOCKS_SPIKES_X + 12, LOCKS_SPIKES_Y);
    m.addObject(o(O::rArrowTrap_ShootR), 448.5f, 186.5f);
    // Orbs: strength, experience, mining experience and a status buff.
    m.addObject(o(O::rOrb_Attribute), LOCKS_ORB_X, LOCKS_ORB_Y, false, -1, 2);
    m.addObject(o(O::rOrb_Exp), LOCKS_ORB_X + 4, LOCKS_ORB_Y, false, -1, 76);
    m.addObject(o(O::rOrb_Skill), LOCKS_ORB_X + 8, LOCKS_ORB_Y, false, -1, 77);
    m.addObject(o(O::rOrb_Buff), LOCKS_BUFFORB_X, LOCKS_BUFFORB_Y, false, -1, LOCKS_BUFFORB_SWITCH);
    // Event tiles of the story switches.
    const int events[] = {649, 663, 701, 702, 703};
    for (int i = 0; i < 5; ++i)
        m.addObject(o(O::rEventInvisible), 430.5f + 4 * i, 200.5f, false, -1, events[i]);
    // The House of Ry: a stone house whose south door and inner door share the red lock; the green and blue
    // doors lead out east and west.
    const int x0 = 440, y0 = 208, x1 = 460, y1 = 224;
    m.fillRect(x0, y0, x1, y1, t(T::rWallWooden1));
    m.fillRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, t(T::rFloorWood1));
    m.fillRect(x0 + 1, 216, x1 - 1, 216, t(T::rWallWooden1)); // the inner wall
    const struct {
        float x, y;
        int lock;
    } doors[] = {{LOCKS_RYDOOR_X, LOCKS_RYDOOR_Y, 2},
                 {LOCKS_RYDOOR2_X, LOCKS_RYDOOR2_Y, 2},
                 {x1 + 0.5f, 212.5f, 3},
                 {x0 + 0.5f, 212.5f, 4}};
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
