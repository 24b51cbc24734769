/*
 * Collects creature kinds and picks one at random; mTotal, not the array's size, counts the filled
 * entries, since growth adds null ones.
 */
#include "combat/cSummonEntityDataCollection.h"

#include "platform/Random.h"

void cSummonEntityDataCollection::add(cEntityData* e) {
    if (mTotal >= static_cast<int32_t>(mArray.size())) mArray.resize(mArray.size() + GROWTH, nullptr);
    mArray[static_cast<size_t>(mTotal++)] = e;
}

cEntityData* cSummonEntityDataCollection::getRandom() const {
    if (mTotal > 1) return mArray[static_cast<size_t>(pf::Random::global().range(0, mTotal))];
    return mTotal >= 1 ? mArray[0] : nullptr;
}
