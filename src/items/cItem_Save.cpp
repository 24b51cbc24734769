// The item record, the item reference and the two lists built from them: one format for the player,
// chest and roguelike blocks of the save file.
#include <stdexcept>
#include <string>

#include "core/cUtil.h"
#include "items/DBEquipSlot.h"
#include "items/DBItem.h"
#include "items/cEquipSlot.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"


bool cItem::toSaveString_AsCoreItem(pf::BinaryWriter& writer) const {
    writer.writeBool(mPooled_IsActive);
    if (!mPooled_IsActive) return false;
    writer.writeInt32(mItemData ? mItemData->mIndexInDatabase : -1);
    writer.writeInt64(mQuantity);
    writer.writeInt32(mEquippedToSlot);
    writer.writeInt32(mInventory_SlotPosition);
    writer.writeBool(mNeedsToBeIdentified);
    writer.writeInt32(mUnique_Buffs_MaxSlots);
    writer.writeBool(mUnique_Buffs != nullptr);
    if (mUnique_Buffs) {
        writer.writeInt32(static_cast<int32_t>(mUnique_Buffs->size()));
        for (const cBuff& b : *mUnique_Buffs)
            b.toSaveString(writer);
    }
    return true;
}

bool cItem::parseFromString_AsCoreItem_(pf::BinaryReader& reader) {
    try {
        if (!reader.readBool()) {
            mPooled_IsActive = false;
            return true;
        }
        cItemData* def = DBItem::getSafe(reader.readInt32());
        mItemData = def;
        mQuantity = reader.readInt64();
        mEquippedToSlot = reader.readInt32();
        // A slot the table does not have is not worn: nothing may point past the slot array.
        if (mEquippedToSlot < -1 || mEquippedToSlot >= DBEquipSlot::mTotal) mEquippedToSlot = -1;
        mInventory_SlotPosition = reader.readInt32();
        mNeedsToBeIdentified = reader.readBool();
        mUnique_Buffs_MaxSlots = reader.readInt32();
        if (reader.readBool()) {
            const int32_t count = reader.readInt32();
            if (!reader.countFits(count)) return false;
            auto buffs = std::make_unique<std::vector<cBuff>>();
            buffs->reserve(static_cast<size_t>(count));
            for (int32_t i = 0; i < count; i++) {
                buffs->emplace_back();
                // A buff that does not read fails the item: reading on would take the next
                // fields from the middle of the buff.
                if (!buffs->back().parseFromString(reader)) return false;
            }
            mUnique_Buffs = std::move(buffs);
        } else {
            mUnique_Buffs.reset();
        }
        mPooled_IsActive = def != nullptr;
        if (mInventory_Linked && mIndexInContainer >= mInventory_Linked->mTotalInArray)
            mInventory_Linked->mTotalInArray = mIndexInContainer + 1;
        return true;
    } catch (const std::exception& ex) {
        cUtil::log(std::string("ERROR - item record unreadable: ") + ex.what());
        return false;
    }
}

void cInventory::saveToString_AsItemRef(pf::BinaryWriter& writer, const cItem* i) {
    if (!i) {
        writer.writeByte('n');
        return;
    }
    writer.writeByte('y');
    writer.writeInt32(i->mIndexInContainer);
}

bool cInventory::parseFromString_GetItemRef(pf::BinaryReader& reader, cItem*& itemRefIn) {
    try {
        cItem* found = nullptr;
        if (reader.readByte() != 'n') found = getItemSafe_MUSTBEVALID(reader.readInt32());
        itemRefIn = found;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void cInventory::saveToString_AsInventoryList(pf::BinaryWriter& writer) const {
    writer.writeInt32(mTotalInArray);
    for (int i = 0; i < mTotalInArray; i++)
        mItem[static_cast<size_t>(i)]->toSaveString_AsCoreItem(writer);
}

void cInventory::parseFromString_AsInventoryList(pf::BinaryReader& reader, int extraRoomIn, const char* failMessageIn) {
    resetToEmpty_ForLoading();
    int32_t count = 0;
    try {
        count = reader.readInt32();
    } catch (const std::exception&) {
        throw std::runtime_error(failMessageIn);
    }
    if (!reader.countFits(count)) throw std::runtime_error(failMessageIn);
    array_EnsureHasSize(count + std::max(extraRoomIn, 0));
    for (int32_t i = 0; i < count; i++)
        if (!getItemIndex_CreateIfNull(i)->parseFromString_AsCoreItem_(reader)) throw std::runtime_error(failMessageIn);
}

void cInventory::saveToString_AsEquipmentList(pf::BinaryWriter& writer, const std::vector<cEquipSlot>& slotsIn) {
    writer.writeInt32(static_cast<int32_t>(slotsIn.size()));
    for (const cEquipSlot& s : slotsIn)
        saveToString_AsItemRef(writer, s.mItem);
}

void cInventory::parseFromString_AsEquipmentList(pf::BinaryReader& reader, std::vector<cEquipSlot>& slotsIn) {
    int32_t count = 0;
    try {
        count = reader.readInt32();
    } catch (const std::exception&) {
        throw std::runtime_error(PARSE_ERROR_EQUIPSLOT);
    }
    if (!reader.countFits(count)) throw std::runtime_error(PARSE_ERROR_EQUIPSLOT);
    for (int32_t j = 0; j < count; j++) {
        cItem* worn = nullptr;
        if (!parseFromString_GetItemRef(reader, worn)) throw std::runtime_error(PARSE_ERROR_EQUIPSLOT);
        if (j < static_cast<int32_t>(slotsIn.size())) slotsIn[static_cast<size_t>(j)].mItem = worn;
    }
}
