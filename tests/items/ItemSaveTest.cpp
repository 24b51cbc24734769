/*
 * Writes item inventories, item references and worn-equipment lists to bytes, reads them back, and
 * checks the restored state as well as the handling of damaged input. The usual path is a filled
 * source inventory, a BinaryWriter, sometimes a patch or cut in the bytes, then a parse into a
 * second inventory or slot list. A reference is an index into an inventory's pool, so free entries
 * have to keep their places or worn items would resolve to the wrong entry. List parsing reports
 * bad data by throwing the message that belongs to that list, while a single record or reference
 * reports it by returning false.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "combat/cBuff.h"
#include "items/DBItem.h"
#include "items/cEquipSlot.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "support/ResetAll.h"

namespace {
using itemsfixture::ItemWorld;

class ItemSave : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the world exists before the two
    // kinds are made and outlives the inventory holding items of those kinds.
    ItemWorld world;
    cItemData* potion = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Potion");
    cItemData* sword = ItemWorld::equipment("Sword", DBEquipSlotBH::ID_HAND_B, cItemData::SUBTYPE_WEAPON);
    cInventory source{nullptr, false, 10};

    // Three entries, the middle one free: a stack, then a worn, placed, unidentified sword with two
    // unique buffs of its own.
    void fillSource() {
        source.addItem(potion, 7, true, false);
        // This single potion holds entry 1 until the sword has taken entry 2.
        source.addItem(potion, 1, true, false);
        cItem* s = source.addItem(sword, 1, true, false);
        s->mEquippedToSlot = DBEquipSlotBH::ID_HAND_B;
        s->mInventory_SlotPosition = 4;
        s->mNeedsToBeIdentified = true;
        s->mUnique_Buffs_MaxSlots = 3;
        auto buffs = std::make_unique<std::vector<cBuff>>();
        buffs->emplace_back(cBuff::TYPE_ELEMENTAL_MOD_ATTACK, 12.5f, 2, nullptr);
        buffs->emplace_back(cBuff::TYPE_ELEMENTAL_MOD_DEFENCE, 3.0f, 0, nullptr);
        // The buff vector moves into the item, which owns it from here on; the local pointer is
        // null afterwards.
        s->uniqueBuff_Set(std::move(buffs));
        // Removing the entry's whole quantity frees it without closing the gap. It comes last so
        // that the sword is already in entry 2.
        source.removeQuantity(source.mItem[1].get(), 1, false, false);
    }
    // Each call uses a fresh writer, so the results for two inventories can be compared byte for
    // byte.
    std::vector<uint8_t> listBytes(const cInventory& inv) const {
        pf::BinaryWriter w;
        inv.saveToString_AsInventoryList(w);
        return w.take();
    }
};

TEST_F(ItemSave, AListRoundTripsWithItsFreeMiddleEntryAndItsBuffs) {
    fillSource();
    // A record without buffs is 1 flag byte, 4 for the kind's index, 8 for the quantity, 4 for the
    // worn slot, 4 for the position, 1 for the unidentified flag, 4 for the buff slots and 1 for
    // the has-buffs flag: 27 in all. After the 4-byte count the first record fills bytes 4 to 30,
    // so the free entry's flag is byte 31.
    const std::vector<uint8_t> bytes = listBytes(source);
    // count, a 27-byte record, the single byte of a free entry, then the sword with its buffs.
    EXPECT_EQ(bytes[4 + 27], 0);

    cInventory loaded(nullptr, false, 10);
    // The target already holds an item, so the checks below also prove that parsing replaces the
    // old contents: a total of 3 and a quantity of 7 in entry 0, not the five swords.
    loaded.addItem(sword, 5, true, false);
    pf::BinaryReader r(bytes);
    loaded.parseFromString_AsInventoryList(r, 20, cInventory::PARSE_ERROR_INVENTORY);
    EXPECT_TRUE(r.atEnd());
    ASSERT_EQ(loaded.mTotalInArray, 3);
    EXPECT_TRUE(loaded.mItem[0]->mPooled_IsActive);
    EXPECT_FALSE(loaded.mItem[1]->mPooled_IsActive);
    const cItem& s = *loaded.mItem[2];
    EXPECT_EQ(loaded.mItem[0]->mQuantity, 7);
    EXPECT_EQ(s.mItemData, sword);
    EXPECT_EQ(s.mEquippedToSlot, DBEquipSlotBH::ID_HAND_B);
    EXPECT_EQ(s.mInventory_SlotPosition, 4);
    EXPECT_TRUE(s.mNeedsToBeIdentified);
    EXPECT_EQ(s.mUnique_Buffs_MaxSlots, 3);
    ASSERT_TRUE(s.mUnique_Buffs);
    ASSERT_EQ(s.mUnique_Buffs->size(), 2u);
    EXPECT_FLOAT_EQ((*s.mUnique_Buffs)[0].mAmount, 12.5f);
    EXPECT_EQ((*s.mUnique_Buffs)[0].mCustomInt1, 2);
    // Writing the loaded list again must give identical bytes, which also covers saved fields that
    // have no check of their own above.
    EXPECT_EQ(listBytes(loaded), bytes);
}

TEST_F(ItemSave, AnEmptyBuffArrayStaysUniqueAndAMissingKindStaysInactive) {
    cItem* unique = source.addItem(potion, 2, true, false);
    // An empty vector is not the same as no vector: the item counts as unique as soon as one is
    // set, and the save has to keep that difference.
    unique->uniqueBuff_Set(std::make_unique<std::vector<cBuff>>());
    cItem* gone = source.addItem(potion, 3, true, false);
    const std::vector<uint8_t> good = listBytes(source);
    // The second record names a row beyond the table.
    std::vector<uint8_t> bytes = good;
    // The first record is 27 bytes plus a 4-byte buff count of zero, so it fills bytes 4 to 34.
    // The second has its flag at 35 and its kind index, low byte first, at 36 to 39. Offset 37 is
    // the second byte of that index, so 0x7F there makes it at least 127 * 256 = 32512.
    const size_t secondDefinition = 4 + (1 + 27 + 4) + 1;
    bytes[secondDefinition] = 0x7F;
    (void)gone;

    cInventory loaded(nullptr, false, 10);
    pf::BinaryReader r(bytes);
    loaded.parseFromString_AsInventoryList(r, 0, cInventory::PARSE_ERROR_INVENTORY);
    EXPECT_TRUE(r.atEnd()) << "the unresolved record is read completely";
    ASSERT_EQ(loaded.mTotalInArray, 2);
    ASSERT_TRUE(loaded.mItem[0]->mPooled_IsActive);
    EXPECT_TRUE(loaded.mItem[0]->isUnique());
    EXPECT_TRUE(loaded.mItem[0]->mUnique_Buffs->empty());
    // The item is compared with itself, so no difference between fields can be the reason for the
    // refusal; being unique is enough.
    EXPECT_FALSE(loaded.mItem[0]->canMerge(loaded.mItem[0].get()));
    // The entry whose kind cannot be found still takes up its index, so references to later
    // entries would not shift.
    EXPECT_FALSE(loaded.mItem[1]->mPooled_IsActive);
}

TEST_F(ItemSave, ReferencesResolveAgainstThePoolAndMissingEntriesAreNoItem) {
    fillSource();
    pf::BinaryWriter w;
    cInventory::saveToString_AsItemRef(w, nullptr);
    cInventory::saveToString_AsItemRef(w, source.mItem[2].get());
    cInventory::saveToString_AsItemRef(w, source.mItem[1].get());
    // A reference to an item is the marker 'y' followed by a 4-byte index. Written by hand, it can
    // name entry 5 of a pool that has three.
    w.writeByte('y');
    w.writeInt32(5);
    pf::BinaryReader r(w.bytes());
    // The output starts as a real item, so a null afterwards proves that the call wrote it. It is
    // set again before the later reads for the same reason.
    cItem* out = source.mItem[0].get();
    ASSERT_TRUE(source.parseFromString_GetItemRef(r, out));
    EXPECT_EQ(out, nullptr);
    ASSERT_TRUE(source.parseFromString_GetItemRef(r, out));
    EXPECT_EQ(out, source.mItem[2].get());
    ASSERT_TRUE(source.parseFromString_GetItemRef(r, out));
    EXPECT_EQ(out, nullptr) << "a free entry";
    out = source.mItem[0].get();
    ASSERT_TRUE(source.parseFromString_GetItemRef(r, out));
    EXPECT_EQ(out, nullptr) << "an index beyond the pool";
    out = source.mItem[0].get();
    // All four references have been consumed, so this read meets the end of the data. That is a
    // failure, unlike the missing entries above, which read successfully as no item.
    EXPECT_FALSE(source.parseFromString_GetItemRef(r, out));
    EXPECT_EQ(out, source.mItem[0].get()) << "a failed read leaves the output alone";
}

TEST_F(ItemSave, TheWornListNamesCarriedEntriesAndDropsSlotsBeyondTheTable) {
    fillSource();
    std::vector<cEquipSlot> slots;
    for (int i = 0; i < 3; i++)
        slots.emplace_back(i);
    slots[0].mItem = source.mItem[2].get();
    pf::BinaryWriter w;
    cInventory::saveToString_AsEquipmentList(w, slots);
    // A save from a game with more slots than this one.
    std::vector<uint8_t> bytes = w.take();
    // The count is stored low byte first, so changing byte 0 turns three slots into four. The
    // bytes appended next are the fourth reference, to entry 2; it must be read to reach the end
    // of the data, yet land in no slot.
    bytes[0] = 4;
    bytes.push_back('y');
    for (int i = 0; i < 4; i++)
        bytes.push_back(i == 0 ? 2 : 0);
    std::vector<cEquipSlot> loaded;
    for (int i = 0; i < 3; i++)
        loaded.emplace_back(i);
    pf::BinaryReader r(bytes);
    source.parseFromString_AsEquipmentList(r, loaded);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(loaded[0].mItem, source.mItem[2].get());
    EXPECT_EQ(loaded[1].mItem, nullptr);
    EXPECT_EQ(loaded[2].mItem, nullptr);
}

// A record cut short anywhere, or damaged so that it claims more than the file holds, ends in the
// list's fixed message: never a crash, never a huge allocation.
TEST_F(ItemSave, EveryCutOfTheBlockFailsWithTheFixedMessage) {
    fillSource();
    pf::BinaryWriter w;
    source.saveToString_AsInventoryList(w);
    std::vector<cEquipSlot> slots;
    for (int i = 0; i < DBEquipSlot::mTotal; i++)
        slots.emplace_back(i);
    slots[0].mItem = source.mItem[2].get();
    // Taken between the two writes, this is the offset at which the equipment list begins.
    const size_t listSize = w.size();
    cInventory::saveToString_AsEquipmentList(w, slots);
    const std::vector<uint8_t> full = w.take();
    // The loop stops one byte short of the full block, so each pass has something missing.
    for (size_t cut = 0; cut < full.size(); cut++) {
        SCOPED_TRACE(cut);
        std::vector<uint8_t> part(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
        pf::BinaryReader r(part);
        cInventory inv(nullptr, false, 10);
        std::vector<cEquipSlot> worn(slots.size(), cEquipSlot(0));
        try {
            inv.parseFromString_AsInventoryList(r, 20, cInventory::PARSE_ERROR_INVENTORY);
            inv.parseFromString_AsEquipmentList(r, worn);
            // FAIL returns from the test instead of throwing, so the handler below does not catch
            // it.
            FAIL() << "a cut block read through";
        } catch (const std::runtime_error& ex) {
            // With cut equal to listSize the inventory list is complete and the equipment list has
            // no bytes at all, so that boundary already belongs to the equipment message.
            EXPECT_STREQ(ex.what(),
                         cut < listSize ? cInventory::PARSE_ERROR_INVENTORY : cInventory::PARSE_ERROR_EQUIPSLOT);
        }
    }
}

TEST_F(ItemSave, DamagedCountsAndSlotsAreRefusedOrClampedBeforeAnythingIsAllocated) {
    struct Case {
        const char* name;
        int32_t listCount;
        int32_t slot;
        bool hasBuffs;
        int32_t buffCount;
        bool ok;
        int32_t wantSlot;
    };
    // Worn slots run from 0 to 21, so 21 is kept, while 22 and -7 are read without error and
    // become -1, which means not worn. Impossible counts are refused instead.
    const Case cases[] = {
        {"a count beyond the bytes", 2'000'000'000, -1, false, 0, false, -1},
        {"a negative count", -3, -1, false, 0, false, -1},
        {"a buff count beyond the bytes", 1, -1, true, 1'500'000'000, false, -1},
        {"a negative buff count", 1, -1, true, -1, false, -1},
        {"a slot past the table is not worn", 1, 22, false, 0, true, -1},
        {"a negative slot is not worn", 1, -7, false, 0, true, -1},
        {"a slot of the table stays", 1, 21, false, 0, true, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pf::BinaryWriter w;
        w.writeInt32(c.listCount);
        w.writeBool(true);
        w.writeInt32(sword->mIndexInDatabase);
        w.writeInt64(1);
        w.writeInt32(c.slot);
        w.writeInt32(-1);
        w.writeBool(false);
        w.writeInt32(2);
        w.writeBool(c.hasBuffs);
        // Only the count follows, with no buff data, so a positive count claims bytes that are not
        // there.
        if (c.hasBuffs) w.writeInt32(c.buffCount);
        cInventory inv(nullptr, false, 10);
        pf::BinaryReader r(w.bytes());
        if (!c.ok) {
            EXPECT_THROW(inv.parseFromString_AsInventoryList(r, 20, cInventory::PARSE_ERROR_BANK), std::runtime_error);
            // Had the claimed two billion entries been reserved before the count was checked, the
            // capacity would show it.
            EXPECT_LT(inv.mItem.capacity(), 1000u);
            continue;
        }
        inv.parseFromString_AsInventoryList(r, 20, cInventory::PARSE_ERROR_BANK);
        ASSERT_EQ(inv.mTotalInArray, 1);
        EXPECT_EQ(inv.mItem[0]->mEquippedToSlot, c.wantSlot);
    }
}

// The record announces one buff, which ends after its type, amount and custom number. The
// single-record parser is called directly, so the failure shows as a false result and not as an
// exception.
TEST_F(ItemSave, ABuffThatDoesNotReadFailsItsItem) {
    pf::BinaryWriter w;
    w.writeBool(true);
    w.writeInt32(sword->mIndexInDatabase);
    w.writeInt64(1);
    w.writeInt32(-1);
    w.writeInt32(-1);
    w.writeBool(false);
    w.writeInt32(2);
    w.writeBool(true);
    w.writeInt32(1);
    // A buff whose on-hit chain is cut off.
    w.writeInt32(cBuff::TYPE_ELEMENTAL_MOD_ATTACK);
    w.writeFloat(1.0f);
    w.writeInt32(0);
    cInventory inv(nullptr, false, 10);
    pf::BinaryReader r(w.bytes());
    EXPECT_FALSE(inv.getItemIndex_CreateIfNull(0)->parseFromString_AsCoreItem_(r));
}

// A free entry is written as its one byte and answers false; read back, it frees the entry it lands on and leaves
// the rest of that entry as it was. A list ending in a free entry keeps its full count.
TEST_F(ItemSave, AFreeEntryIsOneByteAndAListEndingInOneKeepsItsCount) {
    cItem* kept = source.addItem(potion, 3, true, false);
    cItem* freed = source.addItem(potion, 4, true, false);
    // All four are taken, which frees the entry; the item object stays in the pool, so the pointer
    // is still used below.
    source.removeQuantity(freed, 4, false, false);
    pf::BinaryWriter one;
    EXPECT_TRUE(kept->toSaveString_AsCoreItem(one));
    EXPECT_EQ(one.size(), 27u);
    pf::BinaryWriter none;
    EXPECT_FALSE(freed->toSaveString_AsCoreItem(none));
    const std::vector<uint8_t> freeRecord = none.take();
    EXPECT_EQ(freeRecord, std::vector<uint8_t>{0});

    cInventory other(nullptr, false, 10);
    cItem* landing = other.addItem(sword, 1, true, false);
    // A kind and a position are set beforehand to show that the one-byte record changes nothing
    // but the active flag.
    landing->mInventory_SlotPosition = 6;
    pf::BinaryReader r(freeRecord);
    EXPECT_TRUE(landing->parseFromString_AsCoreItem_(r));
    EXPECT_FALSE(landing->mPooled_IsActive);
    EXPECT_EQ(landing->mItemData, sword);
    EXPECT_EQ(landing->mInventory_SlotPosition, 6);

    const std::vector<uint8_t> bytes = listBytes(source);
    cInventory loaded(nullptr, false, 10);
    pf::BinaryReader list(bytes);
    // The second argument asks for spare room beyond the saved entries: 2 + 20 gives the 22
    // checked below.
    loaded.parseFromString_AsInventoryList(list, 20, cInventory::PARSE_ERROR_INVENTORY);
    ASSERT_EQ(loaded.mTotalInArray, 2);
    EXPECT_TRUE(loaded.mItem[0]->mPooled_IsActive);
    EXPECT_FALSE(loaded.mItem[1]->mPooled_IsActive);
    // The player block's lists keep room for twenty more entries.
    EXPECT_GE(loaded.mItem.capacity(), 22u);
}

} // namespace
