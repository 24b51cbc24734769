/*
 * Fills, clears and compares one entry of an inventory's pool, and starts its fall when it is put
 * on the ground. Both set overloads wipe the state of the previous stack and make the entry
 * active; reset wipes it and makes the entry inactive for reuse. For a ground item
 * setInitialMapPositionAndResetAge is needed as well, because set leaves position, age and fall
 * untouched.
 */
#include "items/cItem.h"

#include <algorithm>

#include "core/cUtil.h"
#include "items/cItemData.h"

cItem::cItem(cInventory* parentInventoryIn, int indexIn)
    : mIndexInContainer(indexIn), mInventory_Linked(parentInventoryIn) {}

cItem::~cItem() = default;

// mItemData is left alone, so an inactive entry can still point to its last kind; check
// mPooled_IsActive before relying on it.
void cItem::clearContents() {
    mQuantity = 0;
    mEquippedToSlot = -1;
    mInventory_SlotPosition = -1;
    mPlacedAsTrap = false;
    mPlacedAsTrap_SourceEntity = nullptr;
    mDroppedByPlayer_IgnorePlayerEntities.clear();
    mNeedsToBeIdentified = false;
    mUnique_Buffs_MaxSlots = 0;
    mUnique_Buffs.reset();
}

void cItem::set(const cItem* itemCopyIn, bool) {
    clearContents();
    mPooled_IsActive = true;
    if (!itemCopyIn) return;
    mItemData = itemCopyIn->mItemData;
    mQuantity = itemCopyIn->mQuantity;
    mNeedsToBeIdentified = itemCopyIn->mNeedsToBeIdentified;
    mUnique_Buffs_MaxSlots = itemCopyIn->mUnique_Buffs_MaxSlots;
    // The list is copied, not shared, so the two entries own separate buffs; an empty list is
    // copied too, which keeps the copy unique.
    if (itemCopyIn->mUnique_Buffs) mUnique_Buffs = std::make_unique<std::vector<cBuff>>(*itemCopyIn->mUnique_Buffs);
}

void cItem::set(cItemData* itemDataIn, int64_t quantityIn) {
    clearContents();
    mPooled_IsActive = true;
    mItemData = itemDataIn;
    mQuantity = quantityIn;
    mUnique_Buffs_MaxSlots = itemDataIn ? itemDataIn->mUnique_Buffs_MaxSlots_Default : 0;
}

void cItem::reset() {
    clearContents();
    mPooled_IsActive = false;
    mLinkedMapItem = nullptr;
    mFallingExtension.reset();
}

bool cItem::canMerge(const cItem* i) const {
    return i && i->mItemData == mItemData && mItemData && mItemData->mDoesStack && !isUnique() && !i->isUnique();
}

int cItem::calcFreeBuffSlotsLeft() const {
    if (!mUnique_Buffs) return mUnique_Buffs_MaxSlots;
    // Clamped at 0: 3 slots holding 5 buffs give 0, not -2.
    return std::max(0, mUnique_Buffs_MaxSlots - static_cast<int>(mUnique_Buffs->size()));
}

// Grid slot and equipment slot are not compared, so equal stacks in different places still match.
bool cItem::isSameAs_ReturnFalseIfAnyUniqueBuffDetected(const cItem* itemIn) const {
    if (!itemIn || isUnique() || itemIn->isUnique()) return false;
    return mPooled_IsActive == itemIn->mPooled_IsActive && mItemData == itemIn->mItemData &&
           mQuantity == itemIn->mQuantity && mUnique_Buffs_MaxSlots == itemIn->mUnique_Buffs_MaxSlots;
}

void cItem::setInitialMapPositionAndResetAge(const cMapPosition& mapPositionIn, const cMapPosition* targetMapPositionIn,
                                             cEntity*) {
    mMapPosition.set(mapPositionIn);
    cMapPosition landed;
    if (targetMapPositionIn) {
        landed.set(*targetMapPositionIn);
    } else {
        // The draw order (amount, sign, then y) is part of seeded runs.
        float dx = cUtil::randomFloat(0.0f, 0.5f);
        dx *= cUtil::randomFloat1orMinus1();
        float dy = cUtil::randomFloat(0.5f, 1.0f);
        landed.set(mapPositionIn);
        landed.set(mapPositionIn.mX + dx, mapPositionIn.mY + dy);
        // A drop never crosses into another chunk: its live view belongs to the chunk it fell in.
        if (landed.getChunkX() != mapPositionIn.getChunkX()) landed.set(mapPositionIn.mX, landed.mY);
        // Each axis is put back on its own, so a drop that would only leave the chunk downwards
        // keeps its sideways offset.
        if (landed.getChunkY() != mapPositionIn.getChunkY()) landed.set(landed.mX, mapPositionIn.mY);
    }
    mFallingExtension = std::make_unique<cMapItem_FallingExtension>(this, mapPositionIn, landed);
    mMapTimeSinceCreated = 0.0f;
}
