#include "tools/respack/StandInMap0_Hud.h"

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/MapRows.h"

namespace respack {

void standInMap0_Hud(cMapFileWriter& m) {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    // The road from the west gate (x 169, y 198-202) to the counting house door.
    for (int x = 143; x <= 168; ++x)
        for (int y = 199; y <= 201; ++y)
            m.setTerrain(x, y, t(T::rPath));
    for (int x = 143; x <= 168; ++x) {
        m.setTerrain(x, 198, t(T::rGrassToPath));
        m.setTerrain(x, 202, t(T::rGrassToPath));
    }
    // The counting house: wooden walls round a floor, its door on the east wall facing the road.
    const int x0 = 130, y0 = 192, x1 = 142, y1 = 208;
    m.fillRect(x0, y0, x1, y1, t(T::rWallWooden1));
    m.fillRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, t(T::rFloorWood1));
    m.setTerrain(x1, 200, t(T::rFloorWood1));
    // The banker's counter stands beside him, south of the way in from the door, so whoever walks in reaches him
    // (the character table places the banker at 134, 200).
    m.addObject(o(O::rTable_M_1), 134.5f, 202.5f);
    // The strongboxes along the back wall: chest rows 6, 9 and 12.
    m.addObject(o(O::rChest_Wooden_2), 132.5f, 194.5f, false, -1, 6);
    m.addObject(o(O::rChest_Iron), 132.5f, 197.5f, false, -1, 9);
    m.addObject(o(O::rChest_Gold), 132.5f, 204.5f, false, -1, 12);
    m.addObject(o(O::rBarrel_S), 140.5f, 193.5f);
    // In the field to the south: an old chest with a few potions (row 14), and a broken one holding nothing.
    m.addObject(o(O::rChest_Wooden_1), 150.5f, 218.5f, false, -1, 14);
    m.addObject(o(O::rChest_Broken_1), 126.5f, 224.5f, false, -1, 0);
}

} // namespace respack
