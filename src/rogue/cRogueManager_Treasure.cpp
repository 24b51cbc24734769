// The run's chests: a record per placed chest, its contents generated from its own seed at the first opening, so
// they never depend on when or how often the floor was visited.
#include <algorithm>

#include "content/DBItemBH.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/trade/cRandomSpecialItemDrop.h"
#include "items/trade/cTreasureData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "rogue/cRogueManager.h"

namespace {
// The row that many rows after a base row of the item table; the base itself when the table ends first.
cItemData* rowAfter(cItemData* baseIn, int offsetIn) {
    if (!baseIn) return nullptr;
    // Variants are found by position, so they must follow their base row directly in the item
    // table. Inserting a row between them would make a tier give another item.
    cItemData* d = DBItem::getSafe(baseIn->mIndexInDatabase + offsetIn);
    return d ? d : baseIn;
}

void addAt(cInventory& inv, cItemData* d, int64_t quantity, int slot) {
    // Callers draw the quantity before this check, so a null row drops the item but not its draw,
    // and later draws stay in place.
    if (d) inv.addItem_AtSpecificSlot(d, quantity, slot, false);
}
} // namespace

void cRogueManager::init_Items_Treasure() {
    using I = DBItemBH;
    // Position stands for depth in this list and the next: treasure_AmmoRow turns the floor into
    // an index, so the first entries belong to shallow floors and the last to floors near 100.
    mTreasure_Items_Arrows = {I::rWoodenArrow, I::rElmArrow,  I::rBarbedArrow,  I::rBoneArrow,        I::rIronArrow,
                              I::rSteelArrow,  I::rGoldArrow, I::rCurfianArrow, I::rFireArrow,        I::rIceArrow,
                              I::rEarthArrow,  I::rDarkArrow, I::rLightArrow,   I::rShadowForgeArrow, I::rDragonArrow};
    mTreasure_Items_Bolts = {I::rCrossbowBolt_Wooden, I::rCrossbowBolt_Iron,        I::rCrossbowBolt_Steel,
                             I::rCrossbowBolt_Gold,   I::rCrossbowBolt_Tempered,    I::rCrossbowBolt_Solider,
                             I::rCrossbowBolt_Knight, I::rCrossbowBolt_Champion,    I::rCrossbowBolt_Fire,
                             I::rCrossbowBolt_Ice,    I::rCrossbowBolt_Earth,       I::rCrossbowBolt_Dark,
                             I::rCrossbowBolt_Light,  I::rCrossbowBolt_ShadowForge, I::rCrossbowBolt_Dragon};
}

// Can return null for an index in range too, because a slot stays empty until treasure_GetCreate
// fills it.
cTreasureData* cRogueManager::treasure_GetSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTreasure_TotalInArray || indexIn >= static_cast<int>(mTreasure_Data.size()))
        return nullptr;
    return mTreasure_Data[static_cast<size_t>(indexIn)].get();
}

// Allocates a record on first use and stamps its index, from which the floor is later derived. It
// does not raise mTreasure_TotalInArray; until that is done treasure_GetSafe does not return the
// record.
cTreasureData* cRogueManager::treasure_GetCreate(int indexIn) {
    if (indexIn < 0 || indexIn >= MAX_TREASURES) return nullptr;
    if (mTreasure_Data.size() != static_cast<size_t>(MAX_TREASURES)) mTreasure_Data.resize(MAX_TREASURES);
    std::unique_ptr<cTreasureData>& t = mTreasure_Data[static_cast<size_t>(indexIn)];
    if (!t) {
        t = std::make_unique<cTreasureData>();
        t->mIndexInDatabase = indexIn;
    }
    return t.get();
}

void cRogueManager::treasure_ResetForNewGame() {
    // Records stay (an open chest window may still name one); their claims and contents go.
    for (auto& t : mTreasure_Data) {
        if (!t) continue;
        t->mHasBeenClaimed = false;
        if (t->mReward_Inventory_CurrentGame) t->mReward_Inventory_CurrentGame->resetToEmpty_ForLoading();
    }
    // From here treasure_GetSafe returns null for every index, although the records still exist.
    mTreasure_TotalInArray = 0;
}

void cRogueManager::treasure_AdoptSaved() {
    for (size_t i = 0; i < mSavedTreasures.size(); ++i) {
        const cSavedTreasure& s = mSavedTreasures[i];
        if (!s.mPresent) continue;
        cTreasureData* t = treasure_GetCreate(static_cast<int>(i));
        if (!t) continue;
        t->mHasBeenClaimed = s.mClaimed;
        t->mRogueSeedGen = s.mSeed;
        if (s.mClaimed) {
            // Every claimed record gets a fresh inventory, which stays empty when the save held no
            // contents.
            t->mReward_Inventory_CurrentGame = std::make_unique<cInventory>(nullptr, false, 10);
            if (s.mContents) {
                // The record owns its own copy; the save's list is only what was read.
                pf::BinaryWriter w;
                s.mContents->saveToString_AsInventoryList(w);
                pf::BinaryReader r(w.bytes());
                try {
                    t->mReward_Inventory_CurrentGame->parseFromString_AsInventoryList(r, 0,
                                                                                      "rogue treasure failed to copy");
                } catch (const std::exception&) {
                    t->mReward_Inventory_CurrentGame->resetToEmpty_ForLoading();
                }
            }
        }
        // The total is the highest present index plus one, so entries 0 and 7 give 8 and the gaps
        // between them read as null.
        mTreasure_TotalInArray = std::max(mTreasure_TotalInArray, static_cast<int>(i) + 1);
    }
}

// The result is an offset for rowAfter: floor 20 gives the base row, 21 to 50 the next one, and 51
// onwards the one after that.
int cRogueManager::treasure_FloorTier(int floorIn) {
    if (floorIn <= 20) return 0;
    if (floorIn <= 50) return 1;
    return 2;
}

// Scales the floor, as a share of 100, over the list. Factor 1.0 on floor 50 with 15 entries gives
// 0.5 * 14 = 7, which is rCurfianArrow. Factor 1.2 on floor 100 gives 16.8 and is clamped to 14.
int cRogueManager::treasure_AmmoRow(float factorIn, int floorIn, int lengthIn) {
    if (lengthIn <= 0) return 0;
    const float raw = factorIn * static_cast<float>(floorIn) / 100.0f * static_cast<float>(lengthIn - 1);
    return std::clamp(static_cast<int>(raw), 0, lengthIn - 1);
}

// Fills the chest in a fixed order: potions, gear, arrows, bolts, bait. All of it draws from one
// seeded sequence, so moving a section or adding a draw changes the contents of every unopened
// chest in existing saves.
void cRogueManager::treasure_GenerateNow_FROMGAMEPLAY(cTreasureData* tIn, cEntity* sourceIn) {
    if (!tIn) return;
    tIn->mHasBeenClaimed = true;
    if (tIn->mReward_Inventory_CurrentGame)
        tIn->mReward_Inventory_CurrentGame->resetToEmpty_ForLoading();
    else
        tIn->mReward_Inventory_CurrentGame = std::make_unique<cInventory>(nullptr, false, 10);
    cInventory& inv = *tIn->mReward_Inventory_CurrentGame;
    // The index encodes the floor, so a chest keeps its floor's loot wherever the player is. A
    // record without an index falls back to the current floor.
    const int floor = tIn->mIndexInDatabase >= 0 ? tIn->mIndexInDatabase / MAX_TREASURE_PER_FLOOR : mCurrentFloor;
    const int tier = treasure_FloorTier(floor);

    // Pairs with seed_RestoreFromComplete at the end; a return in between would leave the game
    // drawing from the chest's seed.
    seed_SetCurrentAndStorePrevious(tIn->mRogueSeedGen);
    int slot = 0;
    if (cUtil::randomChance(mTreasure_Chance_Potions)) {
        const int count = cUtil::randomInt(1, 3);
        for (int i = 0; i < count; ++i) {
            const float u = cUtil::randomMult();
            // Health takes 45 percent, mana 35, and the other four 5 each: 0.82 lies between 0.8
            // and 0.85 and gives rPower_S.
            cItemData* base = u < 0.45f   ? DBItemBH::rHealth_S
                              : u < 0.8f  ? DBItemBH::rMana_S
                              : u < 0.85f ? DBItemBH::rPower_S
                              : u < 0.9f  ? DBItemBH::rHaste_S
                              : u < 0.95f ? DBItemBH::rWisdom_S
                                          : DBItemBH::rElixer_S;
            addAt(inv, rowAfter(base, tier), cUtil::randomInt(3, 15), i);
        }
        slot = count;
    }
    if (cUtil::randomChance(mTreasure_Chance_Weapons_Armour)) {
        const float u = cUtil::randomMult();
        // One piece half of the time, two in 35 percent and three in 15 percent.
        const int count = u > 0.85f ? 3 : u > 0.5f ? 2 : 1;
        for (int i = 0; i < count; ++i) {
            cEntityData* body = mEntityGroup_All_ForTreasure.resolve();
            int32_t level = 0;
            cItemData* kind =
                body ? cRandomSpecialItemDrop::spawn_Request_FakeRogue_ItemData(body, sourceIn, level) : nullptr;
            // Skipping before slot++ keeps a failed request from leaving a gap.
            if (!kind) continue;
            cItem* item = inv.addItem_AtSpecificSlot(kind, 1, slot++, false);
            if (item) cRandomSpecialItemDrop::giveItemBuffs_ReplacesAll(item, kind, level, true, nullptr, 5.0f);
        }
    }
    const auto ammo = [&](float chance, const std::vector<cItemData*>& list) {
        if (!cUtil::randomChance(chance)) return;
        const float factor = cUtil::randomFloat(0.8f, 1.2f);
        cItemData* d = list.empty()
                           ? nullptr
                           : list[static_cast<size_t>(treasure_AmmoRow(factor, floor, static_cast<int>(list.size())))];
        // Drawn even when no row was found, so an empty list does not shift the draws that follow.
        const int quantity = cUtil::randomInt(10, 40);
        if (d) addAt(inv, d, quantity, slot++);
    };
    ammo(mTreasure_Chance_Arrows, mTreasure_Items_Arrows);
    ammo(mTreasure_Chance_Bolts, mTreasure_Items_Bolts);
    if (cUtil::randomChance(mTreasure_Chance_Bait)) {
        const int count = cUtil::randomInt(1, 3);
        for (int i = 0; i < count; ++i) {
            const float u = cUtil::randomMult();
            cItemData* d = nullptr;
            // The trap takes both ends of the range, below 0.45 and from 0.9, so 55 percent in
            // all, against 35 for bait and 10 for food. The food branch spends one more draw than
            // the others.
            if (u >= 0.45f && u < 0.8f)
                d = rowAfter(DBItemBH::rCreature_Bait_S, tier);
            else if (u >= 0.8f && u < 0.9f)
                d = rowAfter(DBItemBH::rCreature_Food_Str, cUtil::randomInt(0, 3));
            else
                d = rowAfter(DBItemBH::rCreature_SnareTrap_S, tier);
            addAt(inv, d, cUtil::randomInt(5, 15), slot++);
        }
    }
    seed_RestoreFromComplete();
}
