#pragma once

#include <memory>
#include <vector>

class cAbilityData;
class cInventory;
class cItem;
class cItemData;
namespace pf {
class BinaryReader;
class BinaryWriter;
class Sprite;
} // namespace pf

// One hotbar slot: an item instance of the owner's carried inventory, an item kind standing for
// whatever stacks of it the owner carries, or an ability. Readers take the first link set, in that
// order; the setters keep at most one set.
class cHotbarSlot {
public:
    // The slot record's tags.
    static constexpr char TAG_ITEM = 'i';
    static constexpr char TAG_ITEMDATA = 'd';
    static constexpr char TAG_ABILITY = 'a';
    static constexpr char TAG_EMPTY = 'n';

    cItem* mLinkedItem = nullptr;
    cItemData* mLinkedItemData = nullptr;
    cAbilityData* mAbilityData = nullptr;

    void reset();
    void set(cItemData* itemDataIn);
    // Callers pass one of the two and none for the other.
    void set(cItem* itemIn, cAbilityData* abilityIn);
    void swapWith(cHotbarSlot* s);
    bool hasValidLinkedData() const;
    pf::Sprite* resolveSprite() const;
    void toSaveString(pf::BinaryWriter& writer) const;
    // False when the record does not read; nothing escapes. An unknown tag or a row index outside
    // its table reads as an empty slot.
    bool parseFromString_(pf::BinaryReader& reader, cInventory* sourceInventoryIn);
};

// A character's hotbar: the normal bar (slots 0-9, number keys and mouse) and the joypad's L bank
// (10-17) and R bank (18-25). Never resized.
class cHotbar {
public:
    // What the player block's reader raises (std::invalid_argument) when a slot record does not read.
    inline static const char* const PARSE_ERROR_SLOT = "hotbar slot failed to parse";
    inline static const char* const PARSE_ERROR_SLOT_DISCARDED = "hotbar slot (Discarded) failed to parse";

    std::vector<std::unique_ptr<cHotbarSlot>> mHotbarSlot;

    explicit cHotbar(int totalSlotsIn);
    int getTotalSlots() const { return static_cast<int>(mHotbarSlot.size()); }
    void resetToEmpty_ForLoading();
    cHotbarSlot* getHotbarSlot(int indexIn) { return mHotbarSlot[static_cast<size_t>(indexIn)].get(); }
    cHotbarSlot* getHotbarSlotSafe(int indexIn);
    // The item is about to leave the owner's inventory: an item link to it follows its kind instead,
    // unless the item carries its own buffs, which no other stack can stand for.
    void notifyItemAboutToBeRemoved(cItem* itemIn);

    // The hotbar record of the player block: the slot count, then one slot record per slot.
    void saveToString(pf::BinaryWriter& writer) const;
    // Reads a record written for any slot count: records past this hotbar's slots are read and
    // dropped, missing ones leave their slots empty. Throws std::invalid_argument with the fixed
    // messages when a record does not read.
    void parseFromString_(pf::BinaryReader& reader, cInventory* sourceInventoryIn);
};
