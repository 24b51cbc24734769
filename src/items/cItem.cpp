#include "items/cItem.h"

void cItem::setInitialMapPositionAndResetAge(const cMapPosition& mapPositionIn, const cMapPosition*, cEntity*) {
    mMapPosition.set(mapPositionIn);
    mMapTimeSinceCreated = 0.0f;
}

void cItem::resetToEmpty() {
    mItemData = nullptr;
    mQuantity = 0;
    mGridSlot = -1;
    mEquipSlot = -1;
    mIsIdentified = true;
    mUnique_Buffs.reset();
    mPooled_IsActive = false;
    mLinkedMapItem = nullptr;
    mMapTimeSinceCreated = 0.0f;
    mPlacedAsTrap = false;
    mPlacedAsTrap_SourceEntity = nullptr;
    mFallingExtension.reset();
    mDroppedByPlayer_IgnorePlayerEntities.clear();
}

cItem::~cItem() = default;
