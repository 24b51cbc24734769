/*
 * Picks how many items one drop entry gives when it drops.
 */
#include "world/cItemDrop.h"

#include "core/cUtil.h"

int64_t cItemDrop::getRandomQuantity() const {
    if ((mQuantityMin == 1 && mQuantityMax < 2) || mQuantityMin >= mQuantityMax) return 1;
    return cUtil::randomInt(mQuantityMin, mQuantityMax);
}
