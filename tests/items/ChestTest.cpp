// Treasure chests: registration, the rebuild of the current contents from how a save stored them, the
// chests' save block on a real writer and reader, the buffs of chest contents and the claim rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "ItemsFixture.h"
#include "combat/cBuff.h"
#include "content/DBElementBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBStatusBH.h"
#include "content/DBTreasureBH.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Random.h"
#include "saves/cGameSaveManager.h"
#include "support/LogCapture.h"
#include "tools/respack/cSaveFileWriter.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"

namespace {
using itemsfixture::ItemWorld;
using T = DBTreasure;

class Chests : public ::testing::Test {
protected:
    testsupport::LogCapture mLog;
    ItemWorld world;
    DBTreasureBH table;
    cItemData* ore = ItemWorld::kind(cItemData::BASETYPE_CRAFTBUFF, "ore");
    cItemData* helmet = ItemWorld::equipment("helmet", 2);
    cItemData* sword = ItemWorld::equipment("sword", 0, cItemData::SUBTYPE_WEAPON);

    void SetUp() override {
        T::resetAllForTest();
        helmet->mUnique_Buffs_MaxSlots_Default = 3;
        sword->mUnique_Buffs_MaxSlots_Default = 3;
        // Row 0 has neither reward nor contents; row 1 holds ore and a helmet; row 2 a single reward.
        T::cr(0, nullptr, 1, nullptr, nullptr, "");
        auto inv = std::make_unique<cInventory>(nullptr, false, 10);
        inv->addItem(ore, 5, false, false);
        inv->addItem(helmet, 1, false, false);
        T::cr(1, nullptr, 1, std::move(inv), nullptr, "Old chest");
        T::cr(2, ore, 3, nullptr, nullptr, "");
        // As the game does before any play: a chest's save kind is the new-game reset's (or the save reader's).
        T::resetToEmpty_ForNewGame();
    }
    void TearDown() override {
        cGameSaveManager::mSavingAsNewGame = false;
        T::resetAllForTest();
    }
    static cInventory* current(int i) { return T::getSafe(i)->mReward_Inventory_CurrentGame.get(); }
    // A save and a load of the chests' block, with the new-game reset and the game start around it.
    static bool saveAndLoad() {
        pf::BinaryWriter w;
        DBTreasureBH::toSaveString(w);
        T::resetToEmpty_ForNewGame();
        pf::BinaryReader r(w.bytes());
        const bool ok = DBTreasureBH::parseFromSaveString_(r);
        T::reset_FinallyCopyAllDefaultInvToCurrent();
        return ok;
    }
    bool logged(const std::string& s) const {
        for (const auto& [level, line] : mLog.lines)
            if (line.find(s) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Chests, AWrongIndexLabelIsLoggedAndTheChestTakesItsRealPlace) {
    cTreasureData* t = T::cr(7, nullptr, 1, nullptr, nullptr, "");
    EXPECT_EQ(t->mLoadedDataType, 0) << "no save kind until a new game or a save sets one";
    T::resetToEmpty_ForNewGame();
    EXPECT_EQ(t->mLoadedDataType, T::SAVETYPE_UNCHANGED);
    EXPECT_EQ(t->mIndexInDatabase, 3);
    EXPECT_EQ(T::getSafe(3), t);
    EXPECT_TRUE(logged("IMPORTANT ERROR! Treasure index doesnt match real one! Indexlabel=7, real index=3"));
    for (int bad : {-1, 4, 1000}) {
        EXPECT_EQ(T::getSafe(bad), nullptr) << bad;
        EXPECT_FALSE(T::hasBeenClaimedSafe(bad)) << bad;
    }
}

TEST_F(Chests, TheGameStartBuildsTheContentsByTheSavedKind) {
    struct Case {
        uint8_t kind;
        int64_t wantOre;
        bool wantModified;
    };
    const std::vector<Case> cases = {
        {T::SAVETYPE_UNCHANGED, 5, false},
        {T::SAVETYPE_EMPTY, 0, true},
        {T::SAVETYPE_HASFULLDATA, 2, true},
        {9, 2, false}, // an unknown kind leaves the inventory as it is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        T::reset_FinallyCopyAllDefaultInvToCurrent();
        cInventory* inv = current(1);
        ASSERT_NE(inv, nullptr);
        inv->removeQuantity(ore, 3, false, false);
        inv->mHasBeenModified_TreasureOnly = false;
        T::getSafe(1)->mLoadedDataType = c.kind;
        T::reset_FinallyCopyAllDefaultInvToCurrent();
        EXPECT_EQ(current(1), inv) << "the current inventory is made once and reused";
        EXPECT_EQ(inv->getQuantity(ore), c.wantOre);
        EXPECT_EQ(inv->mHasBeenModified_TreasureOnly, c.wantModified);
        T::getSafe(1)->mLoadedDataType = T::SAVETYPE_UNCHANGED;
    }
    // Chests without new-game contents get no inventory.
    EXPECT_EQ(current(0), nullptr);
    EXPECT_EQ(current(2), nullptr);
}

TEST_F(Chests, WhatIsLeftInAChestSurvivesASaveAndLoad) {
    T::cr(3, nullptr, 1, std::make_unique<cInventory>(nullptr, false, 10), nullptr, "");
    T::getSafe(3)->mReward_Inventory_DefaultNewGame->addItem(ore, 4, false, false);
    T::reset_FinallyCopyAllDefaultInvToCurrent();
    current(1)->removeQuantity(ore, 3, false, false);
    current(3)->removeQuantity(ore, 4, false, false);
    ASSERT_TRUE(saveAndLoad());
    EXPECT_EQ(current(1)->getQuantity(ore), 2);
    EXPECT_EQ(current(1)->getQuantity(helmet), 1);
    EXPECT_EQ(current(3)->getQuantity(ore), 0) << "emptied: saved as empty, reloads empty";
    EXPECT_EQ(T::getSafe(3)->mLoadedDataType, T::SAVETYPE_EMPTY);
    // A new game restores every chest; the first save of a new game writes every chest unchanged.
    T::resetToEmpty_ForNewGame();
    T::reset_FinallyCopyAllDefaultInvToCurrent();
    EXPECT_EQ(current(1)->getQuantity(ore), 5);
    current(1)->removeQuantity(ore, 1, false, false);
    cGameSaveManager::mSavingAsNewGame = true;
    ASSERT_TRUE(saveAndLoad());
    EXPECT_EQ(current(1)->getQuantity(ore), 5);
}

TEST_F(Chests, AnUntouchedChestReloadsItsNewGameContentsBuffsIncluded) {
    pf::Random::global().seed(11);
    T::getSafe(1)->create_AddBuff(1, 3);
    T::reset_FinallyCopyAllDefaultInvToCurrent();
    ASSERT_TRUE(saveAndLoad());
    EXPECT_EQ(T::getSafe(1)->mLoadedDataType, T::SAVETYPE_UNCHANGED);
    const cItem* worn = nullptr;
    for (int i = 0; i < current(1)->mTotalInArray; i++)
        if (current(1)->mItem[size_t(i)]->mItemData == helmet) worn = current(1)->mItem[size_t(i)].get();
    ASSERT_NE(worn, nullptr);
    ASSERT_TRUE(worn->mUnique_Buffs);
    EXPECT_FALSE(worn->mUnique_Buffs->empty());
}

// Blocks written by the fixture writer, read after a game in which three ore were taken from chest 1: the
// kinds the game writes, the ones it never writes, and files with fewer or more records than the table.
TEST_F(Chests, EachKindOfRecordComesBackAsTheChestWasLeft) {
    using W = respack::cSaveFileWriter;
    cInventory loose(nullptr, false, 4);
    loose.addItem(ore, 2, false, false);
    loose.addItem(helmet, 1, false, false);
    const cItem* twoOre = loose.mItem[0].get();
    const cItem* theHelmet = loose.mItem[1].get();
    cItem nameless(nullptr, 0);
    nameless.mPooled_IsActive = true; // written with no item row, as a file from a larger item table reads
    struct Case {
        const char* name;
        std::vector<W::ChestRecord> records;
        bool ok;
        uint8_t kind0, kind1;
        int64_t ore, helmet;
        bool changed;
    };
    const Case cases[] = {
        {"fewer records: the rest keep their defaults", {{1}}, true, 1, 1, 5, 1, false},
        {"kind 2: emptied", {{1}, {2}, {1}}, true, 1, 2, 0, 0, true},
        {"kind 3: one of three entries emptied", {{1}, {3, {twoOre, nullptr, theHelmet}}, {1}}, true, 1, 3, 2, 1, true},
        {"kind 3: an entry naming no item row stays inactive", {{1}, {3, {&nameless, twoOre}}}, true, 1, 3, 2, 0, true},
        {"kind 7: stored, the chest left as it was", {{1}, {7}, {1}}, true, 1, 7, 2, 1, true},
        {"more records: the surplus lands in chest 0", {{1}, {1}, {1}, {2}, {7}}, true, 7, 1, 5, 1, false},
        {"an item record cut short fails the block", {{1}, {3, {twoOre, theHelmet}, 1}}, false, 1, 3, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T::resetToEmpty_ForNewGame();
        T::reset_FinallyCopyAllDefaultInvToCurrent();
        current(1)->removeQuantity(ore, 3, false, false);
        T::resetToEmpty_ForNewGame();
        mLog.lines.clear();
        const std::vector<uint8_t> bytes = W::writeChestBlock(c.records);
        pf::BinaryReader r(bytes);
        ASSERT_EQ(DBTreasureBH::parseFromSaveString_(r), c.ok);
        // The reader's own line only; a failure is named once by the save reader, not here.
        EXPECT_EQ(mLog.countHolding("Loading Treasure total=" + std::to_string(c.records.size()) + ", should be =3"),
                  1u);
        EXPECT_EQ(mLog.countHolding("DBTreasure"), 0u);
        EXPECT_EQ(T::getSafe(0)->mLoadedDataType, c.kind0);
        EXPECT_EQ(T::getSafe(1)->mLoadedDataType, c.kind1);
        if (!c.ok) continue;
        EXPECT_EQ(r.remaining(), 0u) << "the stream stays aligned to the block's end";
        T::reset_FinallyCopyAllDefaultInvToCurrent();
        EXPECT_EQ(current(1)->getQuantity(ore), c.ore);
        EXPECT_EQ(current(1)->getQuantity(helmet), c.helmet);
        EXPECT_EQ(current(1)->mHasBeenModified_TreasureOnly, c.changed);
    }
    // The emptied entry of the kind-3 record is an inactive entry between the two that came back.
    T::resetToEmpty_ForNewGame();
    const std::vector<uint8_t> three = W::writeChestBlock({{1}, {3, {twoOre, nullptr, theHelmet}}});
    pf::BinaryReader r(three);
    ASSERT_TRUE(DBTreasureBH::parseFromSaveString_(r));
    T::reset_FinallyCopyAllDefaultInvToCurrent();
    ASSERT_EQ(current(1)->mTotalInArray, 3);
    EXPECT_TRUE(current(1)->mItem[0]->mPooled_IsActive);
    EXPECT_FALSE(current(1)->mItem[1]->mPooled_IsActive);
    EXPECT_EQ(current(1)->mItem[2]->mItemData, helmet);
    // It was loaded changed, so the next save writes it out again without the player touching it.
    pf::BinaryWriter w;
    DBTreasureBH::toSaveString(w);
    EXPECT_EQ(w.bytes()[4 + 1], T::SAVETYPE_HASFULLDATA);
}

TEST_F(Chests, ABlockCutAtAnyByteFailsWithoutACrash) {
    T::reset_FinallyCopyAllDefaultInvToCurrent();
    current(1)->removeQuantity(ore, 1, false, false);
    pf::BinaryWriter w;
    DBTreasureBH::toSaveString(w);
    const std::vector<uint8_t> good = w.bytes();
    for (size_t cut = 0; cut < good.size(); cut++) {
        const std::vector<uint8_t> bytes(good.begin(), good.begin() + long(cut));
        pf::BinaryReader r(bytes);
        EXPECT_FALSE(DBTreasureBH::parseFromSaveString_(r)) << cut;
    }
    // A chest count far beyond the bytes left.
    std::vector<uint8_t> huge = good;
    huge[3] = 0x7f;
    pf::BinaryReader r(huge);
    EXPECT_FALSE(DBTreasureBH::parseFromSaveString_(r));
    EXPECT_EQ(mLog.countHolding("DBTreasure"), 0u);
}

TEST_F(Chests, ChestBuffsGoToEachEligibleItemOnceAndStop) {
    auto inv = std::make_unique<cInventory>(nullptr, false, 10);
    inv->addItem(ore, 2, false, false);
    inv->addItem(sword, 1, false, false);
    inv->addItem(helmet, 1, false, false);
    cTreasureData* t = T::cr(3, nullptr, 1, std::move(inv), nullptr, "");
    pf::Random::global().seed(5);
    t->create_AddBuff(10, 3);
    int buffed = 0;
    for (int i = 0; i < t->mReward_Inventory_DefaultNewGame->mTotalInArray; i++) {
        const cItem* it = t->mReward_Inventory_DefaultNewGame->mItem[size_t(i)].get();
        if (it->mItemData == ore) {
            EXPECT_FALSE(it->mUnique_Buffs);
        }
        if (!it->mUnique_Buffs) continue;
        buffed++;
        // Chest level 3 is base level 9: no strong roll, so every buff stays at the lowest band.
        for (const cBuff& b : *it->mUnique_Buffs)
            if (b.mType == cBuff::TYPE_HPMULT) {
                EXPECT_LE(b.mAmount, 0.5f * 0.032f + 1e-5f);
            }
    }
    EXPECT_EQ(buffed, 2);
    // No contents or none eligible: nothing found.
    EXPECT_EQ(T::getSafe(0)->create_AddBuff_FindNextItem(), nullptr);
    EXPECT_EQ(t->create_AddBuff_FindNextItem(), nullptr);
}

TEST_F(Chests, ASingleRewardIsGivenOnceAndEmptyOrUnknownChestsIgnoreEveryRequest) {
    cMapObjectPlaceholder placeholder;
    cMapObject chest;
    chest.mLinkedPlaceholder = &placeholder;
    auto claim = [&](int index) {
        placeholder.flag_Create(index, 0);
        return cGameChanger::treasure_RequestClaimFromMapObject(&world.hero, &chest);
    };
    EXPECT_TRUE(claim(2));
    EXPECT_EQ(world.hero.mInventory->getQuantity(ore), 3);
    EXPECT_TRUE(T::hasBeenClaimed(2));
    EXPECT_FALSE(claim(2));
    EXPECT_EQ(world.hero.mInventory->getQuantity(ore), 3);
    EXPECT_FALSE(claim(0));
    EXPECT_FALSE(claim(57)) << "a chest index from a map file outside the table";
    EXPECT_FALSE(cGameChanger::treasure_RequestClaimFromMapObject(&world.hero, nullptr));
    // An inventory chest without a player window to show it in does nothing.
    T::reset_FinallyCopyAllDefaultInvToCurrent();
    cEntity stranger;
    placeholder.flag_Create(1, 0);
    EXPECT_FALSE(cGameChanger::treasure_RequestClaimFromMapObject(&stranger, &chest));
    EXPECT_EQ(current(1)->getQuantity(ore), 5);
    // A new game makes every chest unclaimed again.
    T::resetToEmpty_ForNewGame();
    EXPECT_TRUE(claim(2));
}

} // namespace

namespace {

// The game's table on the tables its buff generator reads, built the way the loading stages build it.
class ChestTable : public ::testing::Test {
protected:
    DBElementBH elements;
    DBEquipSlotBH slots;
    DBStatusBH statuses;
    DBItemBH items;
    DBTreasureBH table;

    void SetUp() override {
        cLanguage::init();
        elements.loadDatabase();
        slots.loadDatabase();
        statuses.loadDatabase();
        items.loadDatabase();
        T::resetAllForTest();
    }
    void TearDown() override { T::resetAllForTest(); }
    static const cInventory* defaults(int i) { return T::getSafe(i)->mReward_Inventory_DefaultNewGame.get(); }
    static int stacksOf(const cInventory* inv, const cItemData* kind) {
        int n = 0;
        for (int i = 0; i < inv->mTotalInArray; i++) {
            const cItem* it = inv->mItem[size_t(i)].get();
            n += it->mPooled_IsActive && it->mItemData == kind;
        }
        return n;
    }
    // Every buff of every default container, in row and slot order: the fingerprint of one build.
    static std::vector<std::pair<int, float>> allBuffs() {
        std::vector<std::pair<int, float>> out;
        for (int r = 0; r < T::mTotal; r++)
            if (const cInventory* inv = defaults(r))
                for (int i = 0; i < inv->mTotalInArray; i++)
                    if (const cItem* it = inv->mItem[size_t(i)].get(); it->mPooled_IsActive && it->mUnique_Buffs)
                        for (const cBuff& b : *it->mUnique_Buffs)
                            out.emplace_back(b.mType * 1000 + r, b.mAmount);
        return out;
    }
    static int buffedItems(int row) {
        int n = 0;
        const cInventory* inv = defaults(row);
        for (int i = 0; i < inv->mTotalInArray; i++)
            n += inv->mItem[size_t(i)]->mPooled_IsActive && inv->mItem[size_t(i)]->mUnique_Buffs;
        return n;
    }
};

TEST_F(ChestTable, TheRowsHoldTheirDefaultContentsInSlotOrder) {
    table.loadDatabase();
    ASSERT_EQ(T::mTotal, 299);
    EXPECT_EQ(T::getSafe(0)->mReward_Inventory_DefaultNewGame, nullptr) << "row 0 holds nothing";
    EXPECT_EQ(T::getSafe(299), nullptr) << "the last slot of the table stays unfilled";
    // Row 9 names the small potion twice: two stacks, in the slots their entries give.
    EXPECT_EQ(defaults(9)->getQuantity(DBItemBH::rHealth_S), 5);
    EXPECT_EQ(stacksOf(defaults(9), DBItemBH::rHealth_S), 2);
    EXPECT_EQ(stacksOf(defaults(14), DBItemBH::rHealth_S), 2);
    EXPECT_EQ(defaults(2)->getQuantity(DBItemBH::rGold), 133);
    // Quest items stand in their chests.
    const std::vector<std::pair<int, cItemData*>> quest = {{3, DBItemBH::rQuestItem_SpecialIngredients},
                                                           {111, DBItemBH::rQuestItem_HouseOfRyKey_Red},
                                                           {232, DBItemBH::rQuestItem_IceMainKey},
                                                           {298, DBItemBH::rQuestItem_LostArmourTrinket}};
    for (auto [row, kind] : quest)
        EXPECT_EQ(defaults(row)->getQuantity(kind), 1) << "row " << row;
    // The ring that does not stack becomes six items; the only chest with a single entry; the richest.
    EXPECT_EQ(stacksOf(defaults(283), DBItemBH::rLavaDragon_Ring), 6);
    // Its entry's slot goes to the last of the six; the others take the free slots before it.
    std::vector<int> ringSlots;
    for (int i = 0; i < defaults(283)->mTotalInArray; i++)
        if (const cItem* it = defaults(283)->mItem[size_t(i)].get();
            it->mPooled_IsActive && it->mItemData == DBItemBH::rLavaDragon_Ring)
            ringSlots.push_back(it->mInventory_SlotPosition);
    ASSERT_EQ(ringSlots.size(), 6u);
    EXPECT_EQ(std::count(ringSlots.begin(), ringSlots.end(), 4), 1);
    EXPECT_EQ(ringSlots.back(), 4);
    EXPECT_EQ(defaults(276)->getQuantity(DBItemBH::rStoryOfOurVellmoor), 1);
    EXPECT_EQ(defaults(283)->getQuantity(DBItemBH::rGold), 7332);
    EXPECT_EQ(defaults(8)->getQuantity(DBItem::mDefaultItemCrystalBean), 1);
    // A new game's chests start from the defaults, once its reset has marked every chest unchanged.
    T::resetToEmpty_ForNewGame();
    T::reset_FinallyCopyAllDefaultInvToCurrent();
    EXPECT_EQ(T::getSafe(6)->mReward_Inventory_CurrentGame->getQuantity(DBItemBH::rPotato), 6);
}

TEST_F(ChestTable, TheFirstSaveOfANewGameIsTheCountAndEveryChestUnchanged) {
    table.loadDatabase();
    T::resetToEmpty_ForNewGame();
    T::reset_FinallyCopyAllDefaultInvToCurrent();
    // Contents left from a game played earlier in this run do not reach the new game's first save.
    T::getSafe(6)->mReward_Inventory_CurrentGame->removeQuantity(DBItemBH::rPotato, 2, false, false);
    cGameSaveManager::mSavingAsNewGame = true;
    pf::BinaryWriter w;
    DBTreasureBH::toSaveString(w);
    cGameSaveManager::mSavingAsNewGame = false;
    std::vector<uint8_t> want = {0x2B, 0x01, 0x00, 0x00};
    want.insert(want.end(), 299, 0x01);
    EXPECT_EQ(w.bytes(), want);
    // The same game saved normally writes the changed chest with its contents.
    pf::BinaryWriter again;
    DBTreasureBH::toSaveString(again);
    EXPECT_EQ(again.bytes()[4 + 6], T::SAVETYPE_HASFULLDATA);
}

// The save stores only changed chests and rebuilds the rest from the defaults, so the buffs must come out
// the same in every build; and building the table must not disturb the game's own draws.
TEST_F(ChestTable, TheBuffsAreTheSameInEveryBuildAndTheGeneratorCarriesOnUntouched) {
    pf::Random::global().seed(123);
    pf::Random untouched = pf::Random::global();
    table.loadDatabase();
    EXPECT_EQ(pf::Random::global().range(0, 1 << 30), untouched.range(0, 1 << 30));
    const auto first = allBuffs();
    pf::Random::global().seed(999);
    T::resetAllForTest();
    table.loadDatabase();
    EXPECT_EQ(allBuffs(), first);
    // Chests with a buff request and equipment carry buffs; the others none. Row 14 asks but holds only
    // potions, food and coins.
    for (int row : {1, 2, 9, 90, 199, 245, 257, 296})
        EXPECT_GE(buffedItems(row), 1) << "row " << row;
    for (int row : {3, 6, 12, 14, 130, 276, 283, 298})
        EXPECT_EQ(buffedItems(row), 0) << "row " << row;
}

} // namespace
