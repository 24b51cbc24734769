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

namespace {

// An item record's fixed fields as plain values: what a deferred list copies on the frame.
struct ItemRecord {
    int64_t quantity = 0;
    int32_t dataIndex = -1;
    int32_t equippedToSlot = -1;
    int32_t slotPosition = -1;
    int32_t buffMaxSlots = 0;
    bool active = false;
    bool needsToBeIdentified = false;
    bool hasBuffs = false;
};

ItemRecord recordOf(const cItem& i) {
    ItemRecord r;
    r.active = i.mPooled_IsActive;
    if (!r.active) return r;
    r.dataIndex = i.mItemData ? i.mItemData->mIndexInDatabase : -1;
    r.quantity = i.mQuantity;
    r.equippedToSlot = i.mEquippedToSlot;
    r.slotPosition = i.mInventory_SlotPosition;
    r.needsToBeIdentified = i.mNeedsToBeIdentified;
    r.buffMaxSlots = i.mUnique_Buffs_MaxSlots;
    r.hasBuffs = i.mUnique_Buffs != nullptr;
    return r;
}

// Everything of the record up to its buffs.
void writeFixed(pf::BinaryWriter& writer, const ItemRecord& r) {
    writer.writeBool(r.active);
    if (!r.active) return;
    writer.writeInt32(r.dataIndex);
    writer.writeInt64(r.quantity);
    writer.writeInt32(r.equippedToSlot);
    writer.writeInt32(r.slotPosition);
    writer.writeBool(r.needsToBeIdentified);
    writer.writeInt32(r.buffMaxSlots);
    writer.writeBool(r.hasBuffs);
}

void writeBuffs(pf::BinaryWriter& writer, const std::vector<cBuff>& buffs) {
    writer.writeInt32(static_cast<int32_t>(buffs.size()));
    for (const cBuff& b : buffs)
        b.toSaveString(writer);
}

// A list of records copied on the frame. The buffs (few items have any, and their actions are records of their
// own) are encoded on the frame into one buffer; each record keeps where its buffs end in it.
struct ItemListCopy {
    std::vector<ItemRecord> records;
    std::vector<uint32_t> buffsEnd;
    std::vector<uint8_t> buffs;

    void write(pf::BinaryWriter& writer) const {
        size_t from = 0;
        for (size_t k = 0; k < records.size(); k++) {
            writeFixed(writer, records[k]);
            if (!records[k].hasBuffs) continue;
            writer.writeBytes(buffs.data() + from, buffsEnd[k] - from);
            from = buffsEnd[k];
        }
    }
};

} // namespace

bool cItem::toSaveString_AsCoreItem(pf::BinaryWriter& writer) const {
    const ItemRecord r = recordOf(*this);
    writeFixed(writer, r);
    if (r.hasBuffs) writeBuffs(writer, *mUnique_Buffs);
    return r.active;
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
    if (!writer.defersLater()) {
        for (int i = 0; i < mTotalInArray; i++)
            mItem[static_cast<size_t>(i)]->toSaveString_AsCoreItem(writer);
        return;
    }
    // The lists are most of a save's bytes: the frame copies the records, the writer's thread encodes them.
    ItemListCopy copy;
    copy.records.reserve(static_cast<size_t>(mTotalInArray));
    copy.buffsEnd.reserve(static_cast<size_t>(mTotalInArray));
    pf::BinaryWriter buffs;
    for (int i = 0; i < mTotalInArray; i++) {
        const cItem& item = *mItem[static_cast<size_t>(i)];
        copy.records.push_back(recordOf(item));
        if (copy.records.back().hasBuffs) writeBuffs(buffs, *item.mUnique_Buffs);
        copy.buffsEnd.push_back(static_cast<uint32_t>(buffs.size()));
    }
    copy.buffs = buffs.take();
    writer.writeLater([copy = std::move(copy)](pf::BinaryWriter& w) { copy.write(w); });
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
