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
constexpr int PORTAL_TO_TOWN_EAST = 71;

} // namespace

void standInMap0_Travel(cMapFileWriter& m) {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    // A dirt yard for the travel post, the portal, the bed and the spawn point, off the road east of the town.
    m.fillRect(244, 172, 274, 182, t(T::rPath));
    m.addObject(o(O::rFastTravel_Caravan), 250.5f, 175.5f);
    // A portal's flag is its destination's place row: this one leads to the castle's arrival in the south, the
    // one on the south road to the arrival outside the town's east wall.
    m.addObject(o(O::rPortal), 256.5f, 175.5f, false, -1, PORTAL_TO_CASTLE);
    m.addObject(o(O::rBed_1), 262.0f, 175.0f);
    m.addObject(o(O::rSpiritSpawn), 268.5f, 176.5f);
    m.fillRect(196, 234, 204, 242, t(T::rPath));
    m.addObject(o(O::rPortal), 200.5f, 239.5f, false, -1, PORTAL_TO_TOWN_EAST);
    // That arrival stands in the east wall itself: a gap of path lets it out.
    m.fillRect(230, 177, 232, 179, t(T::rPath));
    // A portal's arrival is a bare tile: the way back is a portal of its own beside it. The castle's arrival leads
    // home to the town's east wall, a short walk from the yard.
    m.addObject(o(O::rPortal), CASTLE_RETURN_PORTAL_X, CASTLE_RETURN_PORTAL_Y, false, -1, PORTAL_TO_TOWN_EAST);
    // The track: east from its end at x 245 along y 190, a fork south at x 270, a gate across it at x 285.
    m.fillRect(244, 188, 292, 192, t(T::rDirt));
    m.fillRect(268, 188, 272, 204, t(T::rDirt));
    for (int x = 245; x <= 290; ++x)
        m.addMinecartCell(x, 190);
    for (int y = 191; y <= 202; ++y)
        m.addMinecartCell(270, y);
    m.addObject(o(O::rGate_Iron), 285.5f, 190.5f, false, -1, 0);
    m.addObject(o(O::rMinecart_H), 245.5f, 190.5f);
    // A second cart at the fork's south end: its ride north turns west at the junction, where straight on ends.
    m.addObject(o(O::rMinecart_V), 270.5f, 202.5f);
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
    m.fillRect(276, 218, 284, 226, t(T::rDirt));
    m.addObject(o(O::rLadder_Wood_D), TRAVEL_LADDER_X, TRAVEL_LADDER_Y, false, -1, TRAVEL_LADDER_DUNGEON);
}

int standInDungeonSide(int mapIndexIn, int drawnSideIn) {
    return mapIndexIn == TRAVEL_LADDER_DUNGEON ? std::max(drawnSideIn, 300) : drawnSideIn;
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
