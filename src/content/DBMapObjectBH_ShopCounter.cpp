#include "content/DBMapObjectBH.h"

void DBMapObjectBH::buildStandInRows() {
    // Shown as a food stall; its flag's first value is the shop's row.
    crU(rShopCounter_StandIn, "Shop", "dm_FoodStall_2", FLIPTYPE_ORIGINAL_ONLY, BASETYPE_SHOP, rend_Normal,
        mColl_70Perc_BOX, 0, {}, {}, 0.0f, 0.0f, 0.0f, 0, {});
}
