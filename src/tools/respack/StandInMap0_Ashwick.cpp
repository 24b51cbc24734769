#include "tools/respack/StandInMap0_Ashwick.h"

#include <cstdlib>

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/StandInWaypoints.h"
#include "tools/respack/cMapFileWriter.h"

namespace respack {

namespace {

void ground(cMapFileWriter& m) {
    using T = DBTerrainBH;
    m.fillRect(ASHWICK_X0, ASHWICK_Y0, ASHWICK_X1, ASHWICK_Y1, t(T::rDirt));
    for (const auto& home : ashwickHomes())
        m.fillRect(home.first - 1, home.second - 1, home.first + 1, home.second + 1, t(T::rFloorWood1));
}

void southRoad(cMapFileWriter& m) {
    using T = DBTerrainBH;
    const uint8_t path = t(T::rPath), edge = t(T::rGrassToPath);
    // From a few tiles past the sewer's arrival, so the way up never starts on grass, to the square's south edge.
    const int x0 = ASHWICK_SEWER_ARRIVAL_X, y0 = ASHWICK_SEWER_ARRIVAL_Y + 3;
    const int x1 = ASHWICK_SOUTH_ROAD_END_X, y1 = ASHWICK_Y1 + 1;
    for (int y = y0; y >= y1; --y) {
        const int x = x0 + (x1 - x0) * (y0 - y) / (y0 - y1);
        for (int dx = -2; dx <= 2; ++dx) {
            if (std::abs(dx) <= 1)
                m.setTerrain(x + dx, y, path);
            else if (m.terrain(x + dx, y) != path)
                m.setTerrain(x + dx, y, edge);
        }
    }
}

void market(cMapFileWriter& m) {
    using O = DBMapObjectBH;
    // The feast maker's counter stands east of her, so she is met from the road and from the north alike.
    m.addObject(o(O::rTable_M_1), 377.5f, 631.5f);
    // The cook's fire south of where she works, east of the lane down to the feast maker.
    m.addObject(o(O::rCampfire_S), ASHWICK_CAMPFIRE_X, ASHWICK_CAMPFIRE_Y);
    m.addObject(o(O::rAlchemy_Workbench), ASHWICK_ALCHEMY_X, ASHWICK_ALCHEMY_Y);
    // The weaver's loom beside her working cell.
    m.addObject(o(O::rMagicWeaving_MagicLoom), 381.5f, 620.5f);
}

void smithy(cMapFileWriter& m) {
    using O = DBMapObjectBH;
    m.addObject(o(O::rMetalwork_Furnace), 394.5f, 589.5f);
    m.addObject(o(O::rMetalwork_Anvil), ASHWICK_ANVIL_X, ASHWICK_ANVIL_Y);
    // The armourer's station and the jeweller's table on the smithy's row, west of the furnace and clear of the
    // banker's boxes.
    m.addObject(o(O::rMetalwork_CraftingStation), 390.5f, 589.5f);
    m.addObject(o(O::rJeweler_CraftTable), 386.5f, 589.5f);
}

void bank(cMapFileWriter& m) {
    using O = DBMapObjectBH;
    m.addObject(o(O::rChest_Wooden_2), ASHWICK_STRONGBOX_X - 2, ASHWICK_STRONGBOX_Y, false, -1, 6);
    m.addObject(o(O::rChest_Iron), ASHWICK_STRONGBOX_X, ASHWICK_STRONGBOX_Y, false, -1, 9);
    m.addObject(o(O::rChest_Gold), ASHWICK_STRONGBOX_X + 2, ASHWICK_STRONGBOX_Y, false, -1, 12);
}

void gates(cMapFileWriter& m) {
    using O = DBMapObjectBH;
    // Whoever comes down the pass reads the town's welcome first.
    m.addObject(o(O::rSignpost_Wood_1), ASHWICK_SIGN_X, ASHWICK_SIGN_Y, false, -1, 0);
    // Where the south road leaves the square: torches either side a tile off its verges, so the way up from the
    // sewer stays clear, barrels and crates beyond them, the weapon seller's signpost and two trees.
    const float x = ASHWICK_STREET_X, y = ASHWICK_STREET_Y;
    for (int k = 0; k < 4; ++k) {
        m.addObject(o(O::rFloorTorch_1), x - 4, y - 3 + 4 * k);
        m.addObject(o(O::rFloorTorch_2), x + 6, y - 3 + 4 * k);
    }
    m.addObject(o(O::rBarrel_M), ASHWICK_STREET_BARREL_X, ASHWICK_STREET_BARREL_Y);
    m.addObject(o(O::rBarrel_L), ASHWICK_STREET_BARREL_X, ASHWICK_STREET_BARREL_Y + 2);
    m.addObject(o(O::rCrate_S), x + 8, y - 4);
    m.addObject(o(O::rCrate_M), x + 9, y - 3);
    m.addObject(o(O::rBasket_1), x + 8, y - 1);
    m.addObject(o(O::rSignpost_Shop_Weapons), x - 4, y + 2);
    m.addObject(o(O::rTree_Oak_S), x - 9, y + 5);
    m.addObject(o(O::rTree_Elm_L), x + 11, y + 6);
}

void doors(cMapFileWriter& m) {
    using O = DBMapObjectBH;
    using T = DBTerrainBH;
    // Medium John sends Foddy's helper down through this door; his key's lock moves that quest on. The store room
    // behind it keeps the ingredients Foddy hid.
    m.fillRect(ASHWICK_SEWER_STORE_X0, ASHWICK_SEWER_STORE_Y0, ASHWICK_SEWER_STORE_X1, ASHWICK_SEWER_STORE_Y1,
               t(T::rWallWooden1));
    m.fillRect(ASHWICK_SEWER_STORE_X0 + 1, ASHWICK_SEWER_STORE_Y0 + 1, ASHWICK_SEWER_STORE_X1 - 1,
               ASHWICK_SEWER_STORE_Y1 - 1, t(T::rFloorStone1));
    m.setTerrain(static_cast<int>(ASHWICK_SEWER_DOOR_X), static_cast<int>(ASHWICK_SEWER_DOOR_Y), t(T::rFloorStone1));
    m.addObject(o(O::rDoorIron_1), ASHWICK_SEWER_DOOR_X, ASHWICK_SEWER_DOOR_Y, false, ASHWICK_SEWER_DOOR_LOCK);
    m.addObject(o(O::rChest_Wooden_1), ASHWICK_SEWER_CHEST_X, ASHWICK_SEWER_CHEST_Y, false, -1,
                ASHWICK_SEWER_CHEST_TREASURE);
    // The brothers' house: walls round a wooden floor, the only way in the locked door in the south wall.
    const int x0 = ASHWICK_JOHNS_HOUSE_X0, y0 = ASHWICK_JOHNS_HOUSE_Y0, x1 = ASHWICK_JOHNS_HOUSE_X1,
              y1 = ASHWICK_JOHNS_HOUSE_Y1;
    m.fillRect(x0, y0, x1, y1, t(T::rWallWooden1));
    m.fillRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, t(T::rFloorWood1));
    m.setTerrain(static_cast<int>(ASHWICK_JOHNS_DOOR_X), static_cast<int>(ASHWICK_JOHNS_DOOR_Y), t(T::rFloorWood1));
    m.addObject(o(O::rDoorIron_1), ASHWICK_JOHNS_DOOR_X, ASHWICK_JOHNS_DOOR_Y, false, ASHWICK_JOHNS_DOOR_LOCK);
}

} // namespace

void standInMap0_Ashwick(cMapFileWriter& m) {
    ground(m);
    southRoad(m);
    market(m);
    smithy(m);
    bank(m);
    gates(m);
    doors(m);
}

} // namespace respack
