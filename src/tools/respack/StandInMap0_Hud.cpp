#include "tools/respack/StandInMap0_Hud.h"

#include "content/DBMapObjectBH.h"
#include "tools/respack/MapRows.h"

namespace respack {

void standInMap0_Hud(cMapFileWriter& m) {
    using O = DBMapObjectBH;
    // An old chest with a few potions (row 14) lost in the grass, and a broken one holding nothing.
    m.addObject(o(O::rChest_Wooden_1), 150.5f, 218.5f, false, -1, 14);
    m.addObject(o(O::rChest_Broken_1), 126.5f, 224.5f, false, -1, 0);
}

} // namespace respack
