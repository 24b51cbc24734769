/*
 * Hands out per-map entity records from a pool that grows in blocks and is reused from the start
 * after container_ClearAll. Clearing only resets the count, so old contents stay until
 * container_FindFree takes a record again and resets it. Blocks are never moved or freed when the
 * pool grows, which keeps pointers to records valid.
 */
#include "entities/cEntityPlaceholder.h"

#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "combat/cEntityExtension_Status.h"

void cEntityPlaceholder::reset_ForReuse() {
    // A record reused while a live entity still shows it would be moved by that entity: let it go.
    if (mLinkedEntity && mLinkedEntity->mLinkedPlaceholder == this) mLinkedEntity->setActive(false);
    mEntityData = nullptr;
    mLinkedEntity = nullptr;
    mCurrentHP = 0.0f;
    mCurrentState = STATE_ALIVE;
    mCurrentFaction = nullptr;
    mCharacterData = nullptr;
    if (mExtension_Status_Owned) {
        mExtension_Status_Owned->clearAll(false);
        mExtension_Status_Owned->mLinkedEntity = nullptr;
    }
    // Only the pointer in use is dropped; the emptied list stays owned, and status_GetCreateIfNull
    // attaches it again.
    mExtension_Status = nullptr;
    mSummon_IsASummon = false;
    mSummon_TimeLeft = 0.0f;
    mLegitimateKill = true;
    mIsRandomMiniBoss = false;
}

void cEntityPlaceholder::grow(size_t newSize) {
    if (newSize <= mStaticArray.size()) return;
    const size_t extra = newSize - mStaticArray.size();
    mBlocks.push_back(std::make_unique<cEntityPlaceholder[]>(extra));
    cEntityPlaceholder* block = mBlocks.back().get();
    mStaticArray.reserve(newSize);
    for (size_t i = 0; i < extra; ++i)
        mStaticArray.push_back(block + i);
}

void cEntityPlaceholder::container_EnsureSize(int n) {
    if (n < 0) return;
    const size_t want = static_cast<size_t>(mStaticArrayTotal) + static_cast<size_t>(n);
    // Leaves 50 spare: with 100 in use, n = 30 and 120 entries, want is 130 and the pool grows to
    // 180.
    if (want >= mStaticArray.size()) grow(want + 50);
}

cEntityPlaceholder* cEntityPlaceholder::container_FindFree() {
    if (static_cast<size_t>(mStaticArrayTotal) >= mStaticArray.size()) grow(mStaticArray.size() + 50);
    cEntityPlaceholder* p = mStaticArray[static_cast<size_t>(mStaticArrayTotal++)];
    // The reset leaves both map positions as they were, so the caller has to set them.
    p->reset_ForReuse();
    return p;
}

void cEntityPlaceholder::setEntityData(cEntityData* d) {
    mEntityData = d;
    mCurrentFaction = d ? d->mFaction : nullptr;
}

void cEntityPlaceholder::resetFromRespawn() {
    mCurrentFaction = mEntityData ? mEntityData->mFaction : nullptr;
}

cEntityExtension_Status* cEntityPlaceholder::status_GetCreateIfNull(cEntity* liveEntityIn) {
    if (!mExtension_Status) {
        if (!mExtension_Status_Owned) mExtension_Status_Owned = std::make_unique<cEntityExtension_Status>(liveEntityIn);
        mExtension_Status = mExtension_Status_Owned.get();
    }
    // Relinked on every call, since the list can outlast the live entity it was made for.
    mExtension_Status->mLinkedEntity = liveEntityIn;
    return mExtension_Status;
}
