/*
 * Hands out map object records from a growing pool and finds placed ones by type and position.
 * mStaticArrayTotal counts the records in use, so it is also the index of the next free one in
 * mStaticArray. Clearing the pool only zeroes that count; a record is reset when it is handed out
 * again. The searches read the chunks' own lists, so a record that no chunk lists is not found.
 */
#include "world/cMapObjectPlaceholder.h"

#include "core/cGameSettings.h"
#include "items/trade/DBTreasure.h"
#include "items/trade/cTreasureData.h"
#include "rogue/cRogueManager.h"
#include "world/DBMapObject.h"
#include "world/cChunkManager.h"

void cMapObjectPlaceholder::grow(size_t newSize) {
    if (newSize <= mStaticArray.size()) return;
    const size_t extra = newSize - mStaticArray.size();
    // Growing mBlocks moves only the unique_ptrs, not the records they own, so pointers already
    // handed out stay valid.
    mBlocks.push_back(std::make_unique<cMapObjectPlaceholder[]>(extra));
    cMapObjectPlaceholder* block = mBlocks.back().get();
    mStaticArray.reserve(newSize);
    for (size_t i = 0; i < extra; ++i)
        mStaticArray.push_back(block + i);
}

void cMapObjectPlaceholder::container_EnsureSize(int n) {
    if (n < 0) return;
    // With 50 records, n = 49 changes nothing, while n = 50 grows the pool to 100.
    if (static_cast<size_t>(n) >= mStaticArray.size()) grow(static_cast<size_t>(n) + 50);
}

cMapObjectPlaceholder* cMapObjectPlaceholder::container_FindFree() {
    if (mStaticArray.empty()) grow(50);
    if (static_cast<size_t>(mStaticArrayTotal) >= mStaticArray.size()) grow(mStaticArray.size() + 50);
    cMapObjectPlaceholder* p = mStaticArray[static_cast<size_t>(mStaticArrayTotal)];
    // The reset leaves mMapObjectData and mMapPosition alone, so a reused record holds its old
    // type and place until the caller sets them.
    p->reset_ForMapLoading();
    ++mStaticArrayTotal;
    return p;
}

static bool isGone(const cMapObjectPlaceholder* p) {
    return p->mCurrentState == cMapObjectPlaceholder::STATE_DELETED ||
           p->mCurrentState == cMapObjectPlaceholder::STATE_DELETINGANIMATION;
}

cMapObjectPlaceholder* cMapObjectPlaceholder::container_FindFromPositionAndType_EXACTLY(const cMapPosition& p,
                                                                                        const cMapObjectData* type) {
    // An mX of 30 gives 30 / 13 = 2.3, cut to chunk 2.
    const cChunk* c = cChunkManager::getSafe(static_cast<int>(p.mX / 13.0f), static_cast<int>(p.mY / 13.0f));
    if (!c) return nullptr;
    for (int i = 0; i < c->mMapObjectPlaceholderTotal; ++i) {
        cMapObjectPlaceholder* mo = c->mMapObjectPlaceholderData[static_cast<size_t>(i)];
        if (mo->mMapObjectData == type && !isGone(mo) && mo->mMapPosition.mX == p.mX && mo->mMapPosition.mY == p.mY)
            return mo;
    }
    return nullptr;
}

cMapObjectPlaceholder* cMapObjectPlaceholder::container_FindFromPositionAndType_Nearby(const cMapPosition& p,
                                                                                       const cMapObjectData* type,
                                                                                       float distanceLimitSquared) {
    const int cx = p.getChunkX();
    const int cy = p.getChunkY();
    for (int x = cx - 1; x <= cx + 1; ++x) {
        for (int y = cy - 1; y <= cy + 1; ++y) {
            const cChunk* c = cChunkManager::getSafe(x, y);
            if (!c) continue;
            for (int i = 0; i < c->mMapObjectPlaceholderTotal; ++i) {
                cMapObjectPlaceholder* mo = c->mMapObjectPlaceholderData[static_cast<size_t>(i)];
                if (mo->mMapObjectData != type || isGone(mo)) continue;
                // A limit of -1 accepts any distance within the 3 by 3 chunks; otherwise a
                // distance equal to the limit is refused.
                if (distanceLimitSquared != -1.0f &&
                    !(mo->mMapPosition.calcDistance_NOSQUAREROOT(p) < distanceLimitSquared))
                    continue;
                // The first match in scan order wins, which need not be the nearest.
                return mo;
            }
        }
    }
    return nullptr;
}

cInventory* cMapObjectPlaceholder::getIsChest_AndInventoryFromTreasure_Slow() const {
    if (!mMapObjectData || mMapObjectData->mBaseType != DBMapObject::BASETYPE_CHEST || !mFlag) return nullptr;
    // A roguelike chest's flag numbers the run's chests, not the hand-made ones.
    cTreasureData* t = cGameSettings::MODE_ROGUELIKE ? cRogueManager::treasure_GetSafe(mFlag->mInt1)
                                                     : DBTreasure::getSafe(mFlag->mInt1);
    // The treasure keeps ownership of the inventory; the caller only borrows it.
    return t ? t->mReward_Inventory_CurrentGame.get() : nullptr;
}
