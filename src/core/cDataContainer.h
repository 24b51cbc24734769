#pragma once

#include <vector>

#include "core/cData.h"

// A growable array of shared, non-owning record references with a running count (one past the highest
// slot handed out). Emptying a slot never touches the record itself.
class cDataContainer {
public:
    std::vector<cData*> mData; // length is the capacity; nullptr is an empty slot
    int mTotal = 0;

    explicit cDataContainer(int arraySizeIn);

    cData* get(int indexIn) const;
    cData* getSafe(int indexIn) const;
    int getTotal() const { return mTotal; }
    int getCapacity() const { return static_cast<int>(mData.size()); }

    bool add(cData* objIn, int& indexAddedIn, bool resizeIfNecessary, int resizeAmount);
    bool add(cData* objIn, int resizeAmount);
    bool add_OnlyIfValid(cData* objIn);
    void addAtIndex(cData* objIn, int indexIn);
    bool find(const cData* dataIn, int& indexIn) const;
    void clear();
    bool insertAtIndex(cData* dataIn, int indexIn, bool resizeIfNeccessary, int resizeSurplusAmount);
    // `delete` is a C++ keyword; this is the container's delete-by-record operation.
    void deleteData(cData* dataIn, bool reorderToFillTheEmptyGap);
    void deleteAtIndex(int indexIn, bool reorderToFillTheEmptyGap, bool syncIndexInContainer);
    void pushToTop(int indexIn);
    void pushToTop_AtTopIndex(int indexIn, int topIndexIn);
    void pushToBottom(int indexIn);
    void swapAt(int i1, int i2);
    void resize(int newValueIn, bool onlyIfCurrentIsSmaller);
};
