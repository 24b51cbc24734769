/*
 * Builds the item table row by row and answers lookups on it by id, name or random pick. A record
 * may exist before its row does: makeInAdvance parks it so that other tables can point at it, and
 * cr later moves that same object into mData under the next id. Rows and parked records are held
 * by unique_ptr, so growing either vector leaves item addresses alone. The item lists and default
 * item pointers own nothing, so resetAllForTest clears them along with the rows.
 */
#include "items/DBItem.h"

#include <algorithm>
#include <cctype>

#include "combat/cElementData.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "items/cInventory.h"
#include "platform/Atlas.h"
#include "story/cLock.h"

DBItem::~DBItem() {
    if (mInstance == this) mInstance = nullptr;
}

void DBItem::setArraySize(int sizeIn) {
    // A size of zero or less leaves mCapacity at 0, so a later call can still size the table;
    // resetAllForTest reopens it the same way.
    if (mCapacity > 0) return;
    mCapacity = std::max(sizeIn, 0);
    mData.reserve(static_cast<size_t>(mCapacity));
    mItemArray_ItemCollecting_Journal.reserve(static_cast<size_t>(mCapacity));
}

cItemData* DBItem::makeInAdvance() {
    auto owned = std::make_unique<cItemData>();
    owned->mIndexInDatabase = 0;
    mMadeInAdvance.push_back(std::move(owned));
    return mMadeInAdvance.back().get();
}

std::unique_ptr<cItemData> DBItem::adoptMadeInAdvance(cItemData* refIn) {
    if (!refIn || mMadeInAdvance.empty()) return nullptr;
    const size_t n = mMadeInAdvance.size();
    // The search starts at the cursor and wraps: with 5 records and the cursor at 3 it tries 3, 4,
    // 0, 1, 2. refIn is compared by address and not read through.
    for (size_t step = 0; step < n; step++) {
        const size_t at = (mMadeInAdvanceCursor + step) % n;
        if (mMadeInAdvance[at].get() != refIn) continue;
        mMadeInAdvanceCursor = (at + 1) % n;
        // The move leaves a null entry, which a non-null refIn can't match again. The array keeps
        // its size, so the cursor stays in range.
        return std::move(mMadeInAdvance[at]);
    }
    return nullptr;
}

// The mask has bits 1, 3, 6, 7 and 8 set. Type 3 shifts it to 57, which is odd, so it stacks; type
// 2 gives 114, which is even, so it doesn't. The range check comes first because shifting by a
// negative or too large count is undefined.
bool DBItem::calcDoesStackBasedOnItemBaseType(int baseTypeIn) {
    // Consumables, ammunition, traps, monster drops and crafting additives.
    return baseTypeIn >= 0 && baseTypeIn <= 8 && ((0x1CA >> baseTypeIn) & 1) != 0;
}

cItemData* DBItem::cr(cItemData*& refIn, const std::string& spriteNameIn, int baseTypeIn,
                      std::shared_ptr<cAction> onUseAction, float cooldownIn, int priceIn,
                      cAudioCollection_Item* audioCollectionIn, const std::string& itemNameIn,
                      std::optional<cColor> itemGlow, cElementData* elementIn, cEquipSet* equipSetIn,
                      std::shared_ptr<cAction> actionOnReceiveIn, int, bool is2HIn) {
    std::unique_ptr<cItemData> owned = adoptMadeInAdvance(refIn);
    if (!owned) owned = std::make_unique<cItemData>();
    cItemData* row = owned.get();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(owned));
    refIn = row;

    bool looked = true;
    // The bank goes by row id and the atlas by name. A bank of 10 sprites gives row 10 none and
    // logs it; the atlas isn't tried as a fallback then.
    if (mInstance && mInstance->mUseSpriteBank && !mInstance->mSpriteBank.mSprites.empty()) {
        const auto& bank = mInstance->mSpriteBank.mSprites;
        row->mSprite = static_cast<size_t>(mTotal) < bank.size() ? bank[static_cast<size_t>(mTotal)] : nullptr;
    } else if (cGameSettings::mSpriteAtlas_GameItem) {
        row->mSprite = cGameSettings::mSpriteAtlas_GameItem->find(spriteNameIn);
    } else {
        // No art loaded at all (the resource pack builds this table to draw the icons): nothing was missed.
        looked = false;
    }
    if (!row->mSprite && looked) cUtil::log(cTextCol::red("ERRROR! Item sprite not found! fn=" + spriteNameIn));

    row->mSpriteName = spriteNameIn;
    row->mBaseType = baseTypeIn;
    row->mOnUseAction = std::move(onUseAction);
    row->mCooldown_DelayMS = cooldownIn;
    row->mShopPrice = priceIn;
    row->mItemName = itemNameIn;
    row->mOnReceiveAction = std::move(actionOnReceiveIn);
    row->mWeapon_Is2H = is2HIn;

    row->mAudioCollection = audioCollectionIn         ? audioCollectionIn
                            : mCurrentAudioCollection ? mCurrentAudioCollection
                                                      : mDefaultAudioCollection;

    // The first match wins: the item's own glow, then the set's first variation, then the
    // element's colour.
    if (itemGlow)
        row->mColorGlow = itemGlow;
    else if (equipSetIn && !equipSetIn->mGlowColor_Variations.empty())
        row->mColorGlow = equipSetIn->mGlowColor_Variations.front();
    else if (elementIn)
        row->mColorGlow = elementIn->mGlowColor;
    row->mElementData = elementIn;
    row->mEquipSet = equipSetIn;

    row->mDepleteOnUse = baseTypeIn == cItemData::BASETYPE_CONSUMABLE || baseTypeIn == cItemData::BASETYPE_ITEMTRAP;
    row->mDoesStack = calcDoesStackBasedOnItemBaseType(baseTypeIn);

    row->mIncludeInItemCollectingJournal = mIncludeInItemCollectingJournal;
    if (mIncludeInItemCollectingJournal) {
        mItemArray_ItemCollecting_Journal.push_back(row);
        mItemArray_ItemCollecting_Journal_TotalCount++;
    }
    // Advanced last, since the steps above use mTotal as this row's id and its place in the bank.
    mTotal++;
    return row;
}

cItemData* DBItem::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

static std::string lowered(const std::string& s) {
    std::string out = s;
    // tolower is undefined for most negative values, hence the unsigned char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

cItemData* DBItem::getFromName(const std::string& nameIn) {
    const std::string want = lowered(nameIn);
    for (int i = 0; i < mTotal; i++)
        if (lowered(mData[static_cast<size_t>(i)]->mItemName) == want) return mData[static_cast<size_t>(i)].get();
    return nullptr;
}

std::string DBItem::getNameSafe(int indexIn) {
    cItemData* d = getSafe(indexIn);
    return d ? d->getName() : "NULL ITEM";
}

cItemData* DBItem::getRandomItem_CheckInv_Max10Attempts(cInventory* inv, const std::vector<cItemData*>* a) {
    if (!inv || !a || a->empty()) return nullptr;
    const int n = static_cast<int>(a->size());
    // The result indexes the list directly, so this relies on randomInt staying below n. A null
    // entry uses up an attempt, and a list shorter than ten wraps round: 3 entries from place 2 go
    // 2, 0, 1, 2 and so on.
    int at = cUtil::randomInt(0, n);
    for (int attempt = 0; attempt < 10; attempt++) {
        cItemData* d = (*a)[static_cast<size_t>(at)];
        if (d && inv->hasItem(d, 1)) return d;
        at = (at + 1) % n;
    }
    return nullptr;
}

void DBItem::resetToEmpty_ForNewGame() {
    for (int i = 0; i < mTotal; i++) {
        cItemData* d = mData[static_cast<size_t>(i)].get();
        d->resetForNewGame();
        if (d->mEquipment_Lock) d->mEquipment_Lock->setAllLocked();
    }
}

void DBItem::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mCapacity = 0;
    mCurrencyItemData = nullptr;
    mDefaultItemDragonWing = nullptr;
    mDefaultItemCrystalBean = nullptr;
    mDefaultCombatProjectile = nullptr;
    mDefaultCombatProjectile_MapObject = nullptr;
    mDefaultAudioCollection = nullptr;
    mCurrentAudioCollection = nullptr;
    mSpineManualSkin_EmptyEquip.clear();
    mIncludeInItemCollectingJournal = true;
    mItemArray_RecoveryItems_Food.clear();
    mItemArray_RecoveryItems_Food_Extra.clear();
    mItemArray_RecoveryItems_Potions.clear();
    mItemArray_ItemCollecting_Journal.clear();
    mItemArray_ItemCollecting_Journal_TotalCount = 0;
    mSoulBound_ArrayForPlayers.clear();
    mSoulBound_ArrayForPlayers_TotalCount = 0;
}

void DBItem::resetMadeInAdvanceForTest() {
    mMadeInAdvance.clear();
    mMadeInAdvanceCursor = 0;
}
