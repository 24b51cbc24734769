#include "tools/respack/StandInMap0_Crafting.h"

#include "content/DBMapObjectBH.h"

namespace respack {

void standInMap0_Crafting(cMapFileWriter& m) {
    using O = DBMapObjectBH;
    // The south road runs down x 198-202 from the well; everything stands clear of it and of the
    // houses from y 210.
    struct Placed {
        cMapObjectData* type;
        float x, y;
    };
    const Placed stations[] = {
        {O::rCampfire_S, 182.5f, 203.5f},                // cooking
        {O::rAlchemy_Workbench, 186.5f, 203.5f},         // alchemy
        {O::rMetalwork_Furnace, 190.5f, 203.5f},         // smelting
        {O::rMetalwork_Anvil, 194.5f, 203.5f},           // weapon smithing
        {O::rMetalwork_CraftingStation, 206.5f, 203.5f}, // armour smithing
        {O::rJeweler_CraftTable, 211.5f, 203.5f},        // jewel smithing
        {O::rMagicWeaving_MagicLoom, 216.5f, 203.5f},    // magic weaving
    };
    for (const Placed& p : stations)
        m.addObject(p.type->mIndexInContainer, p.x, p.y);
}

} // namespace respack
