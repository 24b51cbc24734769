#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/cBuff.h"
#include "world/cMapItem_FallingExtension.h"
#include "world/cMapPosition.h"

class cItemData;
class cMapItem;
class cEntity;
class cInventory;

// One item instance in a container (definition, quantity, grid slot, equip slot, identify flag,
// own buffs) and, while it lies on the ground, its place and age there.
class cItem {
public:
    cItemData* mItemData = nullptr;
    int64_t mQuantity = 0;
    int mGridSlot = -1;
    int mEquipSlot = -1;
    bool mIsIdentified = true;
    std::unique_ptr<std::vector<cBuff>> mUnique_Buffs;
    bool mPooled_IsActive = false;
    // The inventory this item instance lies in.
    cInventory* mInventory_Linked = nullptr;
    cMapPosition mMapPosition;
    cMapItem* mLinkedMapItem = nullptr;
    // Seconds the item has lain on the ground (a tenth of the time while a live view shows it).
    float mMapTimeSinceCreated = 0.0f;
    // The ground clock (cMapManager::mMapInventory_Clock) when the item was placed or last aged.
    double mMapTime_LastAgedAt = 0.0;
    bool mPlacedAsTrap = false;
    cEntity* mPlacedAsTrap_SourceEntity = nullptr;
    std::unique_ptr<cMapItem_FallingExtension> mFallingExtension;
    std::vector<cEntity*> mDroppedByPlayer_IgnorePlayerEntities;

    cItem() = default;
    ~cItem();

    void setInitialMapPositionAndResetAge(const cMapPosition& mapPositionIn, const cMapPosition* targetMapPositionIn,
                                          cEntity* homeToEntity);
    void resetToEmpty();
};
