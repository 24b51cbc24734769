#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/cBuff.h"
#include "world/cMapItem_FallingExtension.h"
#include "world/cMapPosition.h"

class cItemData;
class cMapItem;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf
class cEntity;
class cInventory;

// One entry of an inventory's pool: a quantity of one item kind with its grid slot, its equipment
// slot and its own buffs, and, while it lies on the ground, its place and age there. Entries never
// move; a removed item is marked inactive and its entry reused.
class cItem {
public:
    int mIndexInContainer = 0;
    bool mPooled_IsActive = false;
    cItemData* mItemData = nullptr;
    int64_t mQuantity = 0;
    // The equipment slot it is worn in; -1 when not worn.
    int mEquippedToSlot = -1;
    cInventory* mInventory_Linked = nullptr;
    // Grid slot in the inventory window; -1 until the window places it.
    int mInventory_SlotPosition = -1;
    cMapItem* mLinkedMapItem = nullptr;
    cMapPosition mMapPosition;
    // Seconds the item has lain on the ground (a tenth of the time while a live view shows it).
    float mMapTimeSinceCreated = 0.0f;
    bool mPlacedAsTrap = false;
    cEntity* mPlacedAsTrap_SourceEntity = nullptr;
    // Players active when a player dropped it; they may not pick it up again.
    std::vector<cEntity*> mDroppedByPlayer_IgnorePlayerEntities;
    std::unique_ptr<cMapItem_FallingExtension> mFallingExtension;
    bool mNeedsToBeIdentified = false;
    int mUnique_Buffs_MaxSlots = 0;
    // Present, even empty, makes the item unique: it never merges.
    std::unique_ptr<std::vector<cBuff>> mUnique_Buffs;

    cItem(cInventory* parentInventoryIn, int indexIn);
    ~cItem();

    // An active copy of another item. The grid slot stays -1 whatever the flag says: callers that
    // keep the slot copy it themselves.
    void set(const cItem* itemCopyIn, bool copyInventorySlotPosition);
    void set(cItemData* itemDataIn, int64_t quantityIn);
    void reset();
    void setActive(bool valIn) { mPooled_IsActive = valIn; }
    void uniqueBuff_Set(std::unique_ptr<std::vector<cBuff>> buffsIn) { mUnique_Buffs = std::move(buffsIn); }

    bool isUnique() const { return mUnique_Buffs != nullptr; }
    bool isEquipped() const { return mEquippedToSlot >= 0; }
    bool canMerge(const cItem* i) const;
    int calcFreeBuffSlotsLeft() const;
    bool isSameAs_ReturnFalseIfAnyUniqueBuffDetected(const cItem* itemIn) const;

    // The save record of this pool entry. False for an inactive entry, after its single byte.
    bool toSaveString_AsCoreItem(pf::BinaryWriter& writer) const;
    // Reads one record into this entry; false when the record is cut short or damaged (the fields
    // read before the fault keep their new values). A definition that no longer exists leaves the
    // entry inactive with its whole record consumed, so old saves stay loadable.
    bool parseFromString_AsCoreItem_(pf::BinaryReader& reader);

    // Places a new ground item: a short fall from the given position to a random spot close below
    // it in the same chunk, or to the target when there is one.
    void setInitialMapPositionAndResetAge(const cMapPosition& mapPositionIn, const cMapPosition* targetMapPositionIn,
                                          cEntity* homeToEntity);

private:
    void clearContents();
};
