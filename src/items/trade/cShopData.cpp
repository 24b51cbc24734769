/*
 * Builds a shop's stock one kind at a time and decides whether an entry may be sold. Entries fill
 * the array from the front, so mTotalItems is both the next free index and the bound for lookups.
 */
#include "items/trade/cShopData.h"

#include <string>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "story/cQuestData.h"

cShopData::cShopData(int arraySizeIn) {
    mItemArray.resize(static_cast<size_t>(arraySizeIn > 0 ? arraySizeIn : 0));
}

// Defined here because destroying the owned entries needs cItem complete, and the header only
// forward-declares it.
cShopData::~cShopData() = default;

void cShopData::addItem(cItemData* itemDataIn) {
    if (mTotalItems >= static_cast<int>(mItemArray.size())) {
        cUtil::log("Warning: Shop needed a resize! shop index=" + std::to_string(mIndexInDatabase));
        // A full array of 10 grows to 15.
        mItemArray.resize(static_cast<size_t>(mTotalItems + 5));
    }
    auto entry = std::make_unique<cItem>(nullptr, mTotalItems);
    entry->mItemData = itemDataIn;
    mItemArray[static_cast<size_t>(mTotalItems)] = std::move(entry);
    mTotalItems++;
}

cItem* cShopData::getSafe(int indexIn) const {
    if (indexIn < 0 || indexIn >= mTotalItems) return nullptr;
    return mItemArray[static_cast<size_t>(indexIn)].get();
}

bool cShopData::isShopItemLocked(const cItem* itemIn) const {
    if (cGameSettings::CHEAT_IMMORTAL) return false;
    // Either rule alone locks; a null item skips only the found check.
    if (mShopRule_HasToHaveFoundItemBeforeSelling && itemIn && itemIn->mItemData &&
        !itemIn->mItemData->mCurrentGame_HasFoundOne)
        return true;
    if (mShopRule_LockedBehindQuestAt &&
        !mShopRule_LockedBehindQuestAt->isCurrentlyAtChildNode_FromSubIDIn(mShopRule_LockedBehindQuestAt_Value))
        return true;
    return false;
}
