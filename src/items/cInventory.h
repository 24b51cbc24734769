#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "items/cItem.h"

class cEntity;
class cItemData;

// A pooled container of items belonging to a player, a bank, a creature, a chest or the ground of a
// map. Item slots are reused by a find-free scan and the pool only grows.
class cInventory {
public:
    // An item on the ground without a live view goes once it has lain this long.
    static constexpr float ITEM_MAP_TIMETILLEXPIRE = 96.0f;

    cEntity* mOwner = nullptr;
    bool mIsBank = false;
    // Slots holding an item.
    int32_t mTotalInArray = 0;
    std::vector<std::unique_ptr<cItem>> mItem;

    cInventory(cEntity* ownerIn, bool isBankIn, int sizeIn);

    // Adds the quantity into stacks of the kind (unless a new slot is forced) and then new slots;
    // returns the item it last went to, or none for no kind or a quantity of 0 or less.
    cItem* addItem(cItemData* itemDataIn, int64_t quantityIn, bool forceNewSlot, bool autoSyncAllPossibleGUINow);
    // Moves an existing item into this container, out of the one it was in.
    cItem* addExistingItem(cItem* itemIn);
    int64_t getQuantity(const cItemData* itemDataIn) const;
    // Whether the container holds at least that many of an item kind.
    bool hasItem(const cItemData* dataIn, int64_t quantityIn) const;
    // Removes the quantity from the items of that kind in slot order, emptying slots that reach 0;
    // equipped items are skipped when asked to spare them. False only when no kind is given.
    bool removeQuantity(const cItemData* itemDataIn, int64_t quantityIn, bool refreshWindowsNow,
                        bool spareEquippedItems);
    // Empties the slot of that item when it lies in this container.
    bool removeItem(cItem* itemIn);
    // Marks every pooled item inactive and empties the container.
    void resetToEmpty_ForLoading();
    // Makes this container hold copies of the other's items.
    void copyFrom(const cInventory& otherIn);
    int countActive() const;

    // Puts an item on this map's ground at the current ground clock; it ages from now on.
    cItem* addItem_AsDroppedOnGround(cItemData* dataIn, int64_t quantityIn, const cMapPosition& posIn,
                                     double clockNowIn);
    // Ages the ground items: each by the time since it was placed or last aged (never more than
    // secondsIn), a tenth of it while a live view shows the item; removes the expired ones.
    void update_AsMapInventory(float secondsIn, double clockNowIn);

private:
    cItem* takeFreeSlot();
};
