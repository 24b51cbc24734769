/*
 * Appends to an array whose size is only its capacity; entries from the total onward are unused or
 * left from before a reset.
 */
#include "world/cChunk.h"

void cChunk::mapObjectPlaceholder_Add(cMapObjectPlaceholder* p) {
    if (mMapObjectPlaceholderData.empty())
        mMapObjectPlaceholderData.resize(50, nullptr);
    else if (static_cast<size_t>(mMapObjectPlaceholderTotal) >= mMapObjectPlaceholderData.size())
        mMapObjectPlaceholderData.resize(mMapObjectPlaceholderData.size() + 20, nullptr);
    mMapObjectPlaceholderData[static_cast<size_t>(mMapObjectPlaceholderTotal++)] = p;
}
