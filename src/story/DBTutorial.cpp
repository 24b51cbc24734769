/*
 * Keeps the tutorial rows in creation order, each numbered with its index, in static storage
 * shared by all instances. A new game sets each row's state back to 0 but keeps the rows.
 */
#include "story/DBTutorial.h"

#include <cassert>

DBTutorial::~DBTutorial() {
    if (mInstance == this) mInstance = nullptr;
}

cTutorialData* DBTutorial::cr() {
    auto row = std::make_unique<cTutorialData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

void DBTutorial::setArraySize(int sizeIn) {
    if (mData.empty() && sizeIn > 0) mData.reserve(static_cast<size_t>(sizeIn));
}

// Whatever refIn held is overwritten; the table owns the new row.
cTutorialData* DBTutorial::cr(cTutorialData*& refIn) {
    refIn = cr();
    return refIn;
}

cTutorialData* DBTutorial::get(int indexIn) {
    assert(indexIn >= 0 && indexIn < static_cast<int>(mData.size()));
    return mData[indexIn].get();
}

// Use this for an index that may be invalid; get only asserts its range.
cTutorialData* DBTutorial::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBTutorial::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}

void DBTutorial::resetToEmpty_ForNewGame() {
    for (auto& t : mData)
        if (t) t->mState = 0;
}
