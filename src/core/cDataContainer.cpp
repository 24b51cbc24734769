/*
 * Manages an array of record pointers in which empty slots may lie between used ones. The vector's
 * length is the capacity, and mTotal marks the end of the part in use, so it counts holes as well.
 * Adding fills the first hole before extending the count, while inserting shifts records up to
 * keep their order. Records also carry their own slot number, which several operations update as
 * they move them.
 */
#include "core/cDataContainer.h"

#include <algorithm>
#include <cassert>

// A negative size gives an empty container, which can still grow through add().
cDataContainer::cDataContainer(int arraySizeIn) : mData(static_cast<size_t>(std::max(0, arraySizeIn)), nullptr) {}

cData* cDataContainer::get(int indexIn) const {
    assert(indexIn >= 0 && indexIn < getCapacity());
    // Repeats the assert's test because asserts vanish when NDEBUG is defined. The limit is the
    // capacity, so slots beyond the count can be read and give null.
    if (indexIn < 0 || indexIn >= getCapacity()) return nullptr;
    return mData[indexIn];
}

cData* cDataContainer::getSafe(int indexIn) const {
    // Unlike get(), this also stops at the count and treats a bad index as a normal case.
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= getCapacity()) return nullptr;
    return mData[indexIn];
}

bool cDataContainer::add(cData* objIn, int& indexAddedIn, bool resizeIfNecessary, int resizeAmount) {
    for (int attempt = 0;; attempt++) {
        // Holes left by earlier deletions are reused first: in [A, empty, C] a new record gets
        // index 1 and the count stays 3.
        for (int i = 0; i < mTotal; i++) {
            if (mData[i] == nullptr) {
                mData[i] = objIn;
                if (objIn && objIn->mIndexInContainer < 0) objIn->mIndexInContainer = i;
                indexAddedIn = i;
                return true;
            }
        }
        if (mTotal < getCapacity()) {
            mData[mTotal] = objIn;
            if (objIn && objIn->mIndexInContainer < 0) objIn->mIndexInContainer = mTotal;
            indexAddedIn = mTotal;
            mTotal++;
            return true;
        }
        if (!resizeIfNecessary) return false;
        // A step of zero or less could never make room; the second enlargement uses 50.
        int step = attempt == 0 ? resizeAmount : 50;
        // With a full capacity of 2 and a resizeAmount of 0, the array grows to 52 and the next
        // pass stores the record at index 2.
        if (step < 1) step = 50;
        mData.resize(mData.size() + static_cast<size_t>(step), nullptr);
    }
}

bool cDataContainer::add(cData* objIn, int resizeAmount) {
    int ignored = 0;
    return add(objIn, ignored, true, resizeAmount);
}

bool cDataContainer::add_OnlyIfValid(cData* objIn) {
    if (objIn == nullptr) return false;
    return add(objIn, 50);
}

void cDataContainer::addAtIndex(cData* objIn, int indexIn) {
    assert(indexIn >= 0 && indexIn < getCapacity());
    if (indexIn < 0 || indexIn >= getCapacity()) return;
    mData[indexIn] = objIn;
    if (objIn) objIn->mIndexInContainer = indexIn;
    // Slots skipped over count as used but empty: index 5 in an empty container makes the count 6.
    if (mTotal < indexIn + 1) mTotal = indexIn + 1;
}

bool cDataContainer::find(const cData* dataIn, int& indexIn) const {
    for (int i = 0; i < mTotal && i < getCapacity(); i++) {
        // A null argument is never found, even though empty slots hold null.
        if (mData[i] == dataIn && dataIn != nullptr) {
            indexIn = i;
            return true;
        }
    }
    return false;
}

void cDataContainer::clear() {
    std::fill(mData.begin(), mData.end(), nullptr);
    mTotal = 0;
}

bool cDataContainer::insertAtIndex(cData* dataIn, int indexIn, bool resizeIfNeccessary, int resizeSurplusAmount) {
    if (indexIn < 0) return false;
    if (indexIn >= getCapacity()) {
        if (!resizeIfNeccessary) return false;
        // Inserting at 6 with a surplus of 2 makes the capacity 9, leaving two spare slots above
        // the new record.
        mData.resize(static_cast<size_t>(indexIn + std::max(0, resizeSurplusAmount) + 1), nullptr);
    }
    // A full container has no slot for the shifted top record: grow it first (or refuse) instead of
    // writing past the end.
    if (mTotal >= getCapacity()) {
        if (!resizeIfNeccessary) return false;
        mData.resize(static_cast<size_t>(mTotal + std::max(1, resizeSurplusAmount + 1)), nullptr);
    }
    // Runs from the top down, so each record is moved before its slot is overwritten. Inserting X
    // at 1 in [A, B, C] gives [A, X, B, C].
    for (int i = mTotal - 1; i >= indexIn; i--) {
        mData[i + 1] = mData[i];
        if (mData[i + 1]) mData[i + 1]->mIndexInContainer = i + 1;
    }
    mData[indexIn] = dataIn;
    if (dataIn) dataIn->mIndexInContainer = indexIn;
    // Inserting beyond the count leaves the slots between empty; the count covers the new record.
    mTotal = std::max(mTotal + 1, indexIn + 1);
    return true;
}

void cDataContainer::deleteData(cData* dataIn, bool reorderToFillTheEmptyGap) {
    int index = -1;
    if (find(dataIn, index)) deleteAtIndex(index, reorderToFillTheEmptyGap, true);
}

void cDataContainer::deleteAtIndex(int indexIn, bool reorderToFillTheEmptyGap, bool syncIndexInContainer) {
    if (indexIn < 0 || indexIn >= mTotal) return;
    mData[indexIn] = nullptr;
    if (reorderToFillTheEmptyGap) {
        // The count drops first, so reading slot i + 1 ends at the old last record. Deleting index
        // 1 of [A, B, C, D] gives [A, C, D], and the vacated last slot is cleared.
        mTotal--;
        for (int i = indexIn; i < mTotal; i++) {
            mData[i] = mData[i + 1];
            if (syncIndexInContainer && mData[i]) mData[i]->mIndexInContainer--;
        }
        mData[mTotal] = nullptr;
    } else if (indexIn == mTotal - 1) {
        // Removing the last counted record also drops any holes beneath it: deleting index 2 of
        // [A, empty, C] brings the count to 1. Deleting from the middle leaves the count alone.
        int highest = -1;
        for (int i = 0; i < getCapacity(); i++) {
            if (mData[i] != nullptr) highest = i;
        }
        mTotal = highest + 1;
    }
}

void cDataContainer::pushToTop(int indexIn) {
    pushToTop_AtTopIndex(indexIn, 0);
}

// Top means the low end. Moving index 3 to top index 1 turns [A, B, C, D] into [A, D, B, C]; slots
// above indexIn and below topIndexIn stay put.
void cDataContainer::pushToTop_AtTopIndex(int indexIn, int topIndexIn) {
    if (indexIn < 0 || indexIn >= getCapacity() || topIndexIn < 0 || topIndexIn > indexIn) return;
    cData* moving = mData[indexIn];
    for (int i = indexIn; i > topIndexIn; i--)
        mData[i] = mData[i - 1];
    mData[topIndexIn] = moving;
}

// Bottom is the last counted slot, not the end of the capacity: index 0 of [A, B, C] gives [B, C,
// A].
void cDataContainer::pushToBottom(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal) return;
    cData* moving = mData[indexIn];
    for (int i = indexIn; i < mTotal - 1; i++)
        mData[i] = mData[i + 1];
    mData[mTotal - 1] = moving;
}

void cDataContainer::swapAt(int i1, int i2) {
    if (i1 < 0 || i2 < 0 || i1 >= getCapacity() || i2 >= getCapacity()) return;
    std::swap(mData[i1], mData[i2]);
}

void cDataContainer::resize(int newValueIn, bool onlyIfCurrentIsSmaller) {
    if (newValueIn < 0) newValueIn = 0;
    // With the flag set the array can only grow. Without it, shrinking drops the references past
    // the new end: a count of 8 resized to 5 becomes 5.
    if (getCapacity() < newValueIn || !onlyIfCurrentIsSmaller) {
        mData.resize(static_cast<size_t>(newValueIn), nullptr);
        // The count may not point past the capacity.
        if (mTotal > newValueIn) mTotal = newValueIn;
    }
}
