#include "world/cItemDrop.h"

#include <algorithm>

#include "core/cUtil.h"

int64_t cItemDrop::getRandomQuantity() const {
    if (mQuantityMin == 1 && mQuantityMax < 2) return 1;
    if (mQuantityMin >= mQuantityMax) return std::max(mQuantityMin, 1);
    return cUtil::randomInt(mQuantityMin, mQuantityMax);
}
