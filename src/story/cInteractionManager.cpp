#include "story/cInteractionManager.h"

#include "rules/cGameChanger.h"
#include "world/DBMapObject.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"

void cInteractionManager::resetEverything(bool) {
    mCurrentEntry = nullptr;
    mBubbleVisible = false;
    mEntries.clear();
}

void cInteractionManager::resetAndLookForNew() {
    mBubbleVisible = false;
    mCurrentEntry = nullptr;
}

// LATER(story): finding candidates and performing the other interactions (dialogue, doors,
// pick-ups, mounts); until then only crafting stations and shop objects are performed.
bool cInteractionManager::interaction_RequestProcess(bool) {
    cMapObject* mo = mCurrentEntry && mCurrentEntry->mIsActive ? mCurrentEntry->mMapObject : nullptr;
    if (!mo || !mo->mMapObjectData || !mBelongToEntity) return false;
    switch (mo->mMapObjectData->mBaseType) {
    case DBMapObject::BASETYPE_COOKER:
    case DBMapObject::BASETYPE_ALCHEMYBENCH:
    case DBMapObject::BASETYPE_SMELTING:
    case DBMapObject::BASETYPE_WEAPONSMITH:
    case DBMapObject::BASETYPE_ARMOURSMITH:
    case DBMapObject::BASETYPE_JEWELCRAFT:
    case DBMapObject::BASETYPE_MAGICWEAVING:
        cGameChanger::craft_ShowWindow(mBelongToEntity, mo);
        return true;
    case DBMapObject::BASETYPE_SHOP:
        // The object's flag holds the shop's index.
        cGameChanger::shop_Request(mBelongToEntity, mo->getFlag_Int1());
        return true;
    default:
        return false;
    }
}

void cInteractionManager::requestToggle() {
    if (mEntries.empty()) return;
    int n = static_cast<int>(mEntries.size());
    int start = 0;
    for (int i = 0; i < n; i++)
        if (&mEntries[i] == mCurrentEntry) start = i + 1;
    for (int k = 0; k < n; k++) {
        cEntry& e = mEntries[(start + k) % n];
        if (e.mIsActive) {
            mCurrentEntry = &e;
            return;
        }
    }
}
