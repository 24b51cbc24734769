/*
 * Registers treasure chests in index order and carries their contents from new-game defaults to
 * the running game. A load or new game first calls resetToEmpty_ForNewGame, which marks each row
 * unchanged; reset_FinallyCopyAllDefaultInvToCurrent later acts on mLoadedDataType to build the
 * current inventory. The buff helpers work on the default inventory, the one copied for unchanged
 * chests.
 */
#include "items/trade/DBTreasure.h"

#include <fmt/format.h>

#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/trade/cRandomSpecialItemDrop.h"
#include "rules/cAction.h"

DBTreasure::~DBTreasure() {
    if (mInstance == this) mInstance = nullptr;
}

void DBTreasure::setArraySize(int32_t sizeIn) {
    if (!mData.empty() || sizeIn <= 0) return;
    mData.resize(static_cast<size_t>(sizeIn));
}

cTreasureData* DBTreasure::cr(int32_t indexIn, cItemData* singleItemDataIn, int32_t quantityIn,
                              std::unique_ptr<cInventory> inventoryIn, std::shared_ptr<cAction> action_OnActivateIn,
                              const std::string& nameIn) {
    // The label is only a check: with indexIn 7 and mTotal 5 the message is logged and the row
    // still lands at 5.
    if (indexIn != mTotal)
        cUtil::log(cTextCol::red(fmt::format(
            "IMPORTANT ERROR! Treasure index doesnt match real one! Indexlabel={}, real index={}", indexIn, mTotal)));
    if (mTotal >= static_cast<int32_t>(mData.size())) mData.resize(static_cast<size_t>(mTotal) + 1);
    auto row = std::make_unique<cTreasureData>();
    row->mName = nameIn;
    row->mIndexInDatabase = mTotal;
    row->mAction_OnClaim = std::move(action_OnActivateIn);
    row->mReward_ItemData = singleItemDataIn;
    row->mReward_ItemData_Quantity = quantityIn;
    row->mReward_Inventory_DefaultNewGame = std::move(inventoryIn);
    mData[static_cast<size_t>(mTotal)] = std::move(row);
    // The post-increment returns the row just stored and moves mTotal on for the next call.
    return mData[static_cast<size_t>(mTotal++)].get();
}

cTreasureData* DBTreasure::getSafe(int32_t indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int32_t>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

// A missing row counts as not claimed.
bool DBTreasure::hasBeenClaimedSafe(int32_t indexIn) {
    const cTreasureData* t = getSafe(indexIn);
    return t && t->mHasBeenClaimed;
}

void DBTreasure::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}

void DBTreasure::resetToEmpty_ForNewGame() {
    for (auto& t : mData) {
        // Capacity can exceed the number of rows created, so empty slots are skipped.
        if (!t) continue;
        t->mHasBeenClaimed = false;
        t->mLoadedDataType = SAVETYPE_UNCHANGED;
    }
}

void DBTreasure::reset_FinallyCopyAllDefaultInvToCurrent() {
    for (auto& t : mData) {
        if (!t || !t->mReward_Inventory_DefaultNewGame) continue;
        // An inventory that already exists is kept, because the full-data case below relies on
        // what it holds.
        if (!t->mReward_Inventory_CurrentGame)
            t->mReward_Inventory_CurrentGame = std::make_unique<cInventory>(nullptr, false, 10);
        cInventory& inv = *t->mReward_Inventory_CurrentGame;
        switch (t->mLoadedDataType) {
        case SAVETYPE_HASFULLDATA:
            inv.mHasBeenModified_TreasureOnly = true;
            break;
        case SAVETYPE_EMPTY:
            inv.resetToEmpty_ForLoading();
            inv.mHasBeenModified_TreasureOnly = true;
            break;
        case SAVETYPE_UNCHANGED:
            inv.copyInv_AsFastAsPossible_FromGameLoadDefault(*t->mReward_Inventory_DefaultNewGame);
            inv.mHasBeenModified_TreasureOnly = false;
            break;
        // Any other value leaves both the contents and the modified flag as they were.
        default:
            break;
        }
    }
}

cItem* cTreasureData::create_AddBuff_FindNextItem() {
    cInventory* inv = mReward_Inventory_DefaultNewGame.get();
    if (!inv || inv->mTotalInArray <= 0) return nullptr;
    const int32_t n = inv->mTotalInArray;
    // The search starts at a random slot and wraps, visiting each slot once: with n 5 and start 3
    // the order is 3, 4, 0, 1, 2.
    const int32_t start = n == 1 ? 0 : cUtil::randomInt(0, n);
    for (int32_t k = 0; k < n; k++) {
        cItem* it = inv->mItem[static_cast<size_t>((start + k) % n)].get();
        if (!it || !it->mPooled_IsActive || !it->mItemData) continue;
        if (it->mItemData->isEquipment() && it->mUnique_Buffs_MaxSlots > 0 && !it->mUnique_Buffs) return it;
    }
    return nullptr;
}

// Stops early once no equipment with free buff slots and no unique buffs is left, so fewer items
// than asked may be changed. The level is tripled for the buff roll: levelIn 40 passes 120.
void cTreasureData::create_AddBuff(int32_t totalItemsToDo, int32_t levelIn) {
    for (int32_t i = 0; i < totalItemsToDo; i++) {
        cItem* it = create_AddBuff_FindNextItem();
        if (!it) return;
        cRandomSpecialItemDrop::giveItemBuffs_ReplacesAll(it, it->mItemData, levelIn * 3, false, nullptr, 1.0f);
    }
}
