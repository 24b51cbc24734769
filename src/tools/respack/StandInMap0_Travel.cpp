#include "tools/respack/StandInMap0_Travel.h"

#include <algorithm>

#include "content/DBEntityBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "entities/cEntityData.h"
#include "tools/respack/MapRows.h"

namespace respack {

namespace {
constexpr int PORTAL_TO_CASTLE = 55;
constexpr int PORTAL_TO_NORTH_FIELDS = 71;

} // namespace

void standInMap0_Travel(cMapFileWriter& m) {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    const int x0 = TRAVEL_YARD_X0, y0 = TRAVEL_YARD_Y0;
    // A strip of path for the travel post, the portals, the bed and the spawn point.
    m.fillRect(x0, y0, x0 + 30, y0 + 10, t(T::rPath));
    m.addObject(o(O::rFastTravel_Caravan), TRAVEL_CARAVAN_X, TRAVEL_CARAVAN_Y);
    // A portal's flag is its destination's place row: this one leads to the castle's arrival in the south, the
    // one at the strip's east end to the arrival in the northern fields.
    m.addObject(o(O::rPortal), TRAVEL_PORTAL_X, TRAVEL_PORTAL_Y, false, -1, PORTAL_TO_CASTLE);
    m.addObject(o(O::rBed_1), TRAVEL_BED_X, TRAVEL_BED_Y);
    m.addObject(o(O::rSpiritSpawn), TRAVEL_SPAWN_X, TRAVEL_SPAWN_Y);
    m.addObject(o(O::rPortal), x0 + 29.5f, y0 + 9.5f, false, -1, PORTAL_TO_NORTH_FIELDS);
    // That arrival lies in the grass: a pad of path under it.
    m.fillRect(230, 177, 232, 179, t(T::rPath));
    // A portal's arrival is a bare tile: the way back is a portal of its own beside it. The castle's arrival leads
    // to the one in the northern fields.
    m.addObject(o(O::rPortal), CASTLE_RETURN_PORTAL_X, CASTLE_RETURN_PORTAL_Y, false, -1, PORTAL_TO_NORTH_FIELDS);
    m.fillRect(TRACK_X0 - 1, TRACK_Y - 2, TRACK_X1 + 2, TRACK_Y + 2, t(T::rDirt));
    m.fillRect(TRACK_FORK_X - 2, TRACK_Y - 2, TRACK_FORK_X + 2, TRACK_FORK_Y1 + 2, t(T::rDirt));
    for (int x = TRACK_X0; x <= TRACK_X1; ++x)
        m.addMinecartCell(x, TRACK_Y);
    for (int y = TRACK_Y + 1; y <= TRACK_FORK_Y1; ++y)
        m.addMinecartCell(TRACK_FORK_X, y);
    m.addObject(o(O::rGate_Iron), TRACK_GATE_X + 0.5f, TRACK_Y + 0.5f, false, -1, 0);
    m.addObject(o(O::rMinecart_H), TRACK_X0 + 0.5f, TRACK_Y + 0.5f);
    // A second cart at the fork's south end: its ride north turns west at the junction, where straight on ends.
    m.addObject(o(O::rMinecart_V), TRACK_FORK_X + 0.5f, TRACK_FORK_Y1 + 0.5f);
    // The obstacle run's track on a strip of dirt of its own.
    const int ty = OBSTACLE_TRACK_Y;
    m.fillRect(OBSTACLE_TRACK_X0 - 2, ty - 2, OBSTACLE_TRACK_X1 + 2, ty + 2, t(T::rDirt));
    for (int x = OBSTACLE_TRACK_X0; x <= OBSTACLE_TRACK_X1; ++x)
        m.addMinecartCell(x, ty);
    m.addObject(o(O::rMinecart_H), OBSTACLE_TRACK_X0 + 0.5f, ty + 0.5f);
    m.addObject(o(O::rMinecartSwitchBasedPermanentStoredObstruction), OBSTACLE_X + 0.5f, ty + 0.5f, false, -1,
                OBSTACLE_SWITCH);
    if (DBEntityBH::de_Rat_S) m.addEntity(DBEntityBH::de_Rat_S->mIndexInContainer, OBSTACLE_RAT_X, ty);
    // The ladder down; its flag is the dungeon, where the ladder up stands on the same tile.
    const int lx = static_cast<int>(TRAVEL_LADDER_X), ly = static_cast<int>(TRAVEL_LADDER_Y);
    m.fillRect(lx - 4, ly - 4, lx + 4, ly + 4, t(T::rDirt));
    m.addObject(o(O::rLadder_Wood_D), TRAVEL_LADDER_X, TRAVEL_LADDER_Y, false, -1, TRAVEL_LADDER_DUNGEON);
}

void standInDungeon_Travel(cMapFileWriter& m, int mapIndexIn) {
    if (mapIndexIn != TRAVEL_LADDER_DUNGEON) return;
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    const int x = static_cast<int>(TRAVEL_LADDER_X), y = static_cast<int>(TRAVEL_LADDER_Y);
    m.fillRect(x - 6, y - 5, x + 6, y + 5, t(T::rFloorStone1));
    m.addObject(o(O::rLadder_Wood_U), TRAVEL_LADDER_X, TRAVEL_LADDER_Y, false, -1, 0);
    m.addObject(o(O::rWallTorch_1), x - 4.5f, y - 4.5f);
}

} // namespace respack
