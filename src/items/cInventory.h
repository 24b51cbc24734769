#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "items/cItem.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

class cEntity;
class cEquipSlot;
class cItemData;

// A pool of item entries belonging to a player character, a creature, a bank, a chest, the ground
// of one map or a generated treasure. Entries are reused by a find-free scan and the pool only
// grows (by 20); a stack has no maximum.
class cInventory {
public:
    // An item on the ground without a live view goes once it has lain this long.
    static constexpr float ITEM_MAP_TIMETILLEXPIRE = 96.0f;
    // A ground inventory holds at most this many items; a further drop makes the oldest vanish.
    static constexpr int ITEM_MAP_MAXITEMS = 200;
    static constexpr int ARRAY_GROWTH = 20;
    // Upper bounds of the grid slot searches.
    static constexpr int SLOTSEARCH_MAX = 299999;
    static constexpr int SLOTSEARCH_MAX_EMPTY = 29999;

    // The pool; entries at and beyond mTotalInArray are not looked at. Its size is the capacity.
    std::vector<std::unique_ptr<cItem>> mItem;
    int32_t mTotalInArray = 0;
    int64_t mCurrencyCount = 0;
    bool mIsBank = false;
    // Set by adds and removes; the chest table saves only chests whose contents have it.
    bool mHasBeenModified_TreasureOnly = false;
    cEntity* mBelongTo_Entity = nullptr;

    // What the save's player block raises when a list does not read.
    inline static const char* const PARSE_ERROR_INVENTORY = "Could not parse inventory item";
    inline static const char* const PARSE_ERROR_BANK = "Could not parse BANK inventory item";
    inline static const char* const PARSE_ERROR_EQUIPSLOT = "equipment slot failed to parse";

    cInventory(cEntity* entityIn, bool isBankIn, int sizeIn);

    // ---- Save records (every block that saves items uses these) ----
    // 'n' for no item, else 'y' and the pool index.
    static void saveToString_AsItemRef(pf::BinaryWriter& writer, const cItem* i);
    // Resolves against this pool: a missing or inactive entry is no item. False (output untouched)
    // when the reference does not read.
    bool parseFromString_GetItemRef(pf::BinaryReader& reader, cItem*& itemRefIn);
    // The count, then every entry below it, free ones included.
    void saveToString_AsInventoryList(pf::BinaryWriter& writer) const;
    // Rebuilds the pool from a list, with room for extraRoomIn more entries; throws failMessageIn
    // (a std::runtime_error) when the list does not read.
    void parseFromString_AsInventoryList(pf::BinaryReader& reader, int extraRoomIn, const char* failMessageIn);
    // The worn-equipment list: the slot count, then one reference into this (carried) pool per slot.
    static void saveToString_AsEquipmentList(pf::BinaryWriter& writer, const std::vector<cEquipSlot>& slotsIn);
    // Throws PARSE_ERROR_EQUIPSLOT when a reference does not read; slots beyond slotsIn are read and
    // dropped.
    void parseFromString_AsEquipmentList(pf::BinaryReader& reader, std::vector<cEquipSlot>& slotsIn);

    cItem* findFreeItem();
    cItem* findFreeItem_AsMap();
    void array_EnsureHasSize(int sizeIn);
    cItem* getItemIndex_CreateIfNull(int indexIn);
    void resetToEmpty_ForLoading();
    cItem* getItemSafe_MUSTBEVALID(int indexIn) const;

    bool hasAnyItems_Slow() const;
    int64_t getQuantity(const cItemData* itemDataIn) const;
    int64_t getQuantity_EXCLUDEEQUIPPED(const cItemData* itemDataIn) const;
    bool hasItem(const cItemData* itemDataIn, int64_t quantityIn) const;
    // foundItemRef is the first active entry of the kind, set even when the answer is false.
    bool hasItem(const cItemData* itemDataIn, int64_t quantityIn, cItem*& foundItemRef) const;
    cItem* findFirstItemWithItemData(const cItemData* itemDataIn) const;
    void forceCountCurrency();

    bool doesAnyItemHaveThisSlot(int slotIn) const;
    // The item in that grid slot; an empty slot is handed to the first unplaced item.
    cItem* findItemWithSlotIndex(int slotIn);
    // Places every unplaced item, then answers the larger of the highest slot and the item count.
    int getHighestSlotIndex();
    int getEmptySlotIndex() const;
    int getEmptySlotIndex(int& emptySlotFound) const;

    cItem* addItem(const cItem* itemIn, bool forceNewSlot, bool autoSyncAllPossibleGUINow);
    cItem* addItem(cItemData* itemDataIn, int64_t quantityIn, bool forceNewSlot, bool autoSyncAllPossibleGUINow);
    cItem* addItem_AtSpecificSlot(cItemData* itemDataIn, int64_t quantityIn, int specificSlotIndexIn,
                                  bool autoSyncAllPossibleGUINow);
    cItem* addItem_AtSpecificSlot(const cItem* itemIn, int specificSlotIndexIn, bool autoSyncAllPossibleGUINow);
    // Ground inventories only. The entity argument is accepted and not used.
    cItem* addItem_AsMapItem(cItemData* itemDataIn, int64_t quantityIn, const cMapPosition& mapPositionIn,
                             const cMapPosition* targetMapPositionIn, cEntity* homeToEntityIn);
    cItem* addItem_AsMapItem(const cItem* itemIn, const cMapPosition& mapPositionIn);

    // Takes the quantity from this item, then whatever is left from other entries of its kind.
    bool removeQuantity(cItem* itemIn, int64_t quantityIn, bool autoSyncAllPossibleGUINow, bool excludeEquipped);
    // Takes the quantity from the entries of the kind in pool order. False when the entries ran out
    // before the whole quantity was taken (what was found is still taken): callers that pay or grant
    // must not act on a partial removal.
    bool removeQuantity(const cItemData* itemDataIn, int64_t quantityIn, bool autoSyncAllPossibleGUINow,
                        bool excludeEquipped);

    // Makes this inventory a copy of a chest's default contents; when the contents already match
    // entry by entry only the grid slots are copied.
    void copyInv_AsFastAsPossible_FromGameLoadDefault(const cInventory& copy);

    // Ages the ground items by secondsIn (the round since the map's last visit), a tenth of it while a live view
    // shows the item; removes the expired ones, never one that is shown.
    void update_AsMapInventory(float secondsIn);

    // Asks every playing seat's window set to re-synchronise its item windows.
    void guiSyncWithAll();

private:
    cItem* appendNewEntry();
    void markFound(cItemData* itemDataIn);
    void notifyAdded(cItem* itemIn, bool autoSyncIn);
    cItem* addNew(cItemData* itemDataIn, int64_t quantityIn);
};
