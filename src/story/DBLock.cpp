/*
 * Keeps the locks in numbered slots, filled in order by cr, and locks them all again for a new
 * game. The table owns its locks and hands out plain pointers to them.
 */
#include "story/DBLock.h"

DBLock::~DBLock() {
    if (mInstance == this) mInstance = nullptr;
}

void DBLock::setArraySize(int sizeIn) {
    if (!mData.empty() || sizeIn <= 0) return;
    mData.resize(static_cast<size_t>(sizeIn));
}

cLock* DBLock::cr(int, const cLock* lockIn) {
    // Fixtures may register without sizing first; the table itself always sizes.
    if (mTotal >= static_cast<int>(mData.size())) mData.resize(static_cast<size_t>(mTotal) + 1);
    // The values are copied, so the caller keeps lockIn; null gives a default lock.
    auto row = lockIn ? std::make_unique<cLock>(*lockIn) : std::make_unique<cLock>();
    // Replaces the index that came along with the copy.
    row->mIndexInDatabase = mTotal;
    mData[static_cast<size_t>(mTotal)] = std::move(row);
    return mData[static_cast<size_t>(mTotal++)].get();
}

cLock* DBLock::cr() {
    return cr(0, nullptr);
}

cLock* DBLock::get(int indexIn) {
    return mData[static_cast<size_t>(indexIn)].get();
}

cLock* DBLock::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

void DBLock::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}

void DBLock::resetToEmpty_ForNewGame() {
    // Changes the locks in place, so pointers to them stay valid.
    for (int i = 0; i < mTotal; i++)
        if (cLock* l = getSafe(i)) l->mIsLocked = true;
}
