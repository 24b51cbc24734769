#include "tools/respack/StandInMap_Rogue.h"

#include "content/DBEntityBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/MapRows.h"

namespace respack {

cMapFileWriter makeRogueHub() {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    cMapFileWriter m(ROGUE_MAP_SIDE, t(T::rWallBrick1));
    // The hall reaches south over the stalls of the nine folk and the banker.
    m.fillRect(426, 112, 486, 180, t(T::rFloorStoneFramed1));
    m.fillRect(430, 116, 482, 176, t(T::rFloorStone1));
    m.addObject(o(O::rPortal), ROGUE_HUB_FLOORPORTAL_X, ROGUE_HUB_FLOORPORTAL_Y);
    m.addObject(o(O::rPortal), ROGUE_HUB_ARENAPORTAL_X, ROGUE_HUB_ARENAPORTAL_Y, false, -1, 200);
    m.addObject(o(O::rAbilityCoin), 460.5f, 140.5f, false, -1, 402);
    m.addObject(o(O::rAbilityCoin), 462.5f, 140.5f, false, -1, 403);
    m.addObject(o(O::rFloorTorch_1), 428.5f, 114.5f);
    m.addObject(o(O::rFloorTorch_1), 484.5f, 114.5f);
    return m;
}

cMapFileWriter makeRogueArena() {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    cMapFileWriter m(ROGUE_MAP_SIDE, t(T::rWallCave1));
    m.fillRect(318, 458, 360, 486, t(T::rFloorStone3));
    // The way out past the gate.
    m.fillRect(337, 448, 341, 457, t(T::rFloorStone3));
    m.addObject(o(O::rGate_Iron), ROGUE_ARENA_GATE_X, ROGUE_ARENA_GATE_Y, false, -1, 727);
    m.addObject(o(O::rPortal), ROGUE_ARENA_PORTAL_X, ROGUE_ARENA_PORTAL_Y);
    // The boss: the largest body the stand-in table has.
    m.addEntity(DBEntityBH::de_Rat_Golden->mIndexInContainer, 339, 475);
    m.addObject(o(O::rFloorTorch_2), 320.5f, 460.5f);
    m.addObject(o(O::rFloorTorch_2), 358.5f, 460.5f);
    return m;
}

} // namespace respack
