/*
 * Stores the mount rows in creation order and looks them up by index. setArraySize may lay out
 * empty entries first; cr then fills them from the front, with mTotal marking the next one.
 */
#include "entities/DBMount.h"

#include <cassert>

DBMount::~DBMount() {
    // Destroying another DBMount object leaves the registered instance in place.
    if (mInstance == this) mInstance = nullptr;
}

void DBMount::setArraySize(int sizeIn) {
    // A row made by cr also counts as an existing array, so sizing has to come before the first
    // row.
    if (!mData.empty() || sizeIn <= 0) return;
    mData.resize(static_cast<size_t>(sizeIn));
}

cMountData* DBMount::get(int indexIn) {
    assert(indexIn >= 0 && indexIn < static_cast<int>(mData.size()));
    return mData[static_cast<size_t>(indexIn)].get();
}

cMountData* DBMount::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

cMountData* DBMount::cr(cMountData*& rowOut, float speedMultIn, bool hasTurretAttached, const std::string& nameIn,
                        bool hasStartup, bool hasPowerdown) {
    // Once the laid-out entries are used up, the array grows by one per row.
    if (mTotal >= static_cast<int>(mData.size())) mData.resize(static_cast<size_t>(mTotal) + 1);
    auto row = std::make_unique<cMountData>();
    row->mIndexInDatabase = mTotal;
    row->mName = nameIn;
    row->mSpeedMult = speedMultIn;
    row->mHasTurretAttached = hasTurretAttached;
    row->mHasStartup = hasStartup;
    row->mPowerdown = hasPowerdown;
    mData[static_cast<size_t>(mTotal)] = std::move(row);
    // The counter rises only after the row is stored and its address read.
    return rowOut = mData[static_cast<size_t>(mTotal++)].get();
}

void DBMount::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}
