/*
 * Keeps the hotbar's slots and writes them to and reads them from a save. A slot can link an item,
 * item data or an ability, and drawing and saving test them in that order, so an item link wins.
 * The save holds the slot count and then, for each slot, a tag byte followed by whatever that tag
 * needs. Loading walks the same sequence through one reader, so every record must be consumed even
 * when its content is not kept.
 */
#include "ui/hud/cHotbar.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "combat/DBAbility.h"
#include "combat/cAbilityData.h"
#include "core/cUtil.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

void cHotbarSlot::reset() {
    mLinkedItem = nullptr;
    mLinkedItemData = nullptr;
    mAbilityData = nullptr;
}

void cHotbarSlot::set(cItemData* itemDataIn) {
    mLinkedItem = nullptr;
    mLinkedItemData = itemDataIn;
    mAbilityData = nullptr;
}

void cHotbarSlot::set(cItem* itemIn, cAbilityData* abilityIn) {
    mLinkedItem = itemIn;
    mLinkedItemData = nullptr;
    mAbilityData = abilityIn;
}

void cHotbarSlot::swapWith(cHotbarSlot* s) {
    if (!s || s == this) return;
    // All three links move together, so a slot holding both an item and an ability keeps that
    // pair.
    std::swap(mLinkedItem, s->mLinkedItem);
    std::swap(mLinkedItemData, s->mLinkedItemData);
    std::swap(mAbilityData, s->mAbilityData);
}

bool cHotbarSlot::hasValidLinkedData() const {
    return mLinkedItem || mLinkedItemData || mAbilityData;
}

pf::Sprite* cHotbarSlot::resolveSprite() const {
    // An item without data yields no sprite; the other links are not tried as a fallback.
    if (mLinkedItem) return mLinkedItem->mItemData ? mLinkedItem->mItemData->mSprite : nullptr;
    if (mLinkedItemData) return mLinkedItemData->mSprite;
    return mAbilityData ? mAbilityData->mSprite : nullptr;
}

void cHotbarSlot::toSaveString(pf::BinaryWriter& writer) const {
    if (mLinkedItem) {
        writer.writeUInt8(static_cast<uint8_t>(TAG_ITEM));
        cInventory::saveToString_AsItemRef(writer, mLinkedItem);
    } else if (mLinkedItemData) {
        writer.writeUInt8(static_cast<uint8_t>(TAG_ITEMDATA));
        // Only the database index is stored, so a save depends on entries keeping their index.
        writer.writeInt32(mLinkedItemData->mIndexInDatabase);
    } else if (mAbilityData) {
        writer.writeUInt8(static_cast<uint8_t>(TAG_ABILITY));
        writer.writeInt32(mAbilityData->mIndexInDatabase);
    } else {
        // An empty slot still writes its tag, which keeps the following slots at their positions
        // on load.
        writer.writeUInt8(static_cast<uint8_t>(TAG_EMPTY));
    }
}

bool cHotbarSlot::parseFromString_(pf::BinaryReader& reader, cInventory* sourceInventoryIn) {
    // Clearing first means TAG_EMPTY needs no branch of its own: any tag not handled below leaves
    // the slot empty and reads nothing more.
    reset();
    try {
        const char tag = static_cast<char>(reader.readUInt8());
        if (tag == TAG_ABILITY) {
            mAbilityData = DBAbility::getSafe(reader.readInt32());
        } else if (tag == TAG_ITEMDATA) {
            mLinkedItemData = DBItem::getSafe(reader.readInt32());
        } else if (tag == TAG_ITEM) {
            cItem* found = nullptr;
            // Without the carried inventory the reference cannot be resolved, but it is still read.
            cInventory scratch(nullptr, false, 0);
            cInventory* inv = sourceInventoryIn ? sourceInventoryIn : &scratch;
            if (!inv->parseFromString_GetItemRef(reader, found)) return false;
            // An item resolved through the scratch inventory is not linked, because that inventory
            // is gone when this branch ends.
            mLinkedItem = sourceInventoryIn ? found : nullptr;
        }
        return true;
    } catch (const std::exception&) {
        reset();
        return false;
    }
}

cHotbar::cHotbar(int totalSlotsIn) {
    for (int i = 0; i < totalSlotsIn; i++)
        mHotbarSlot.push_back(std::make_unique<cHotbarSlot>());
}

void cHotbar::resetToEmpty_ForLoading() {
    for (auto& s : mHotbarSlot)
        s->reset();
}

cHotbarSlot* cHotbar::getHotbarSlotSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= getTotalSlots()) return nullptr;
    return mHotbarSlot[static_cast<size_t>(indexIn)].get();
}

// Has to run while the item still exists, since it reads the item's uniqueness and data. Slots
// linked to other items are left alone.
void cHotbar::notifyItemAboutToBeRemoved(cItem* itemIn) {
    if (!itemIn) return;
    for (auto& s : mHotbarSlot) {
        if (s->mLinkedItem != itemIn) continue;
        if (itemIn->isUnique())
            s->reset();
        else
            // The item link stays in place; the equipment family clears it when the instance goes.
            s->mLinkedItemData = itemIn->mItemData;
    }
}

void cHotbar::saveToString(pf::BinaryWriter& writer) const {
    writer.writeInt32(getTotalSlots());
    for (const auto& s : mHotbarSlot)
        s->toSaveString(writer);
}

// Handles a save whose slot count differs from this bar's. With 12 saved and 10 present, the first
// ten fill the bar and the last two are read into a throwaway slot. With fewer saved, the
// remaining slots keep their contents unless resetToEmpty_ForLoading was called before.
void cHotbar::parseFromString_(pf::BinaryReader& reader, cInventory* sourceInventoryIn) {
    int32_t n = 0;
    try {
        n = reader.readInt32();
    } catch (const std::exception&) {
        throw std::invalid_argument(PARSE_ERROR_SLOT);
    }
    cUtil::log("hotbar totalTemp = " + std::to_string(n));
    cHotbarSlot discarded;
    for (int32_t i = 0; i < n; i++) {
        const bool kept = i < getTotalSlots();
        cHotbarSlot* target = kept ? getHotbarSlot(i) : &discarded;
        // A failed slot ends the load with an exception, and slots read before it keep their new
        // links.
        if (!target->parseFromString_(reader, sourceInventoryIn))
            throw std::invalid_argument(kept ? PARSE_ERROR_SLOT : PARSE_ERROR_SLOT_DISCARDED);
    }
}
