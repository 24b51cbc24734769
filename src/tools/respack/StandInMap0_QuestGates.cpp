#include "tools/respack/StandInMap0_QuestGates.h"

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/StandInDungeonRoads.h"
#include "tools/respack/StandInMap0_Places.h"
#include "tools/respack/cMapFileWriter.h"

namespace respack {

namespace {

// Rock round the ladder's tile with open ground inside, and one tile of ground in the east side for the way in.
void ring(cMapFileWriter& m, int cx, int cy) {
    using T = DBTerrainBH;
    const int r = QUESTGATE_RING_REACH;
    m.fillRect(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1, t(T::rMountainLarge));
    m.fillRect(cx - r, cy - r, cx + r, cy + r, t(T::rDirt));
    m.setTerrain(cx + r + 1, cy, t(T::rDirt));
}

} // namespace

void standInMap0_QuestGates(cMapFileWriter& m) {
    using O = DBMapObjectBH;
    const DungeonEntrance* shadow = standInDungeonEntrance(SHADOW_OF_RUDIRA_MAP);
    const DungeonEntrance* scorn = standInDungeonEntrance(SCORN_OF_HELL_MAP);
    if (!shadow || !scorn) return;
    ring(m, shadow->x, shadow->y);
    // The gate answers to the switch whose lock asks for the ice key; using the gate with the key opens it.
    m.addObject(o(O::rGate_Iron), FROZENGATE_X, FROZENGATE_Y, false, -1, FROZENGATE_SWITCH);
    ring(m, scorn->x, scorn->y);
    m.addObject(o(O::rDoorIron_1), SCORNSEAL_X, SCORNSEAL_Y, false, SCORNSEAL_LOCK);
}

} // namespace respack
