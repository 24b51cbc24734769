/*
 * Keeps the card rows in static storage, so they belong to the class and not to one DBCard object.
 * The table is sized once, rows are appended through cr, and lookups go by index, with three ids
 * in a row forming a family that starts at its base card. A row loads its artwork on first request
 * and drops it when the table unloads. The naming helpers for cards and card players sit here too.
 */
#include "minigames/cards/DBCard.h"

#include <algorithm>

#include "core/cSpawnManager.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "entities/cPlayerData.h"
#include "minigames/cards/cCardGamePlayer.h"
#include "minigames/cards/cCardInventory_Player.h"

DBCard::~DBCard() {
    if (mInstance == this) mInstance = nullptr;
}

void DBCard::setArraySize(int sizeIn) {
    // A first call with 0 or less leaves the capacity at 0, so a later call can still size the
    // table.
    if (mCapacity > 0) return;
    mCapacity = std::max(sizeIn, 0);
    mData.reserve(static_cast<size_t>(mCapacity));
}

cCardData* DBCard::cr(cCardData*& refOut, const std::string& nameIn, const std::string& artworkNameIn,
                      cElementData* elementIn, int baseLevelIn, int rarityIn, const std::array<int32_t, 3>& statIn) {
    auto owned = std::make_unique<cCardData>();
    // The row lives on the heap, so this pointer and refOut stay valid while mData grows; they
    // dangle after resetAllForTest.
    cCardData* row = owned.get();
    row->mIndexInDatabase = mTotal;
    row->mName = nameIn;
    row->mSprite_ArtworkName_ToLoad = artworkNameIn;
    row->mElement = elementIn;
    row->mBaseLevel = baseLevelIn;
    row->mBaseRarity = rarityIn;
    row->mStat = statIn;
    mData.push_back(std::move(owned));
    mTotal = static_cast<int>(mData.size());
    refOut = row;
    return row;
}

void DBCard::unloadAllCardArtworkSprites() {
    for (int i = 0; i < mTotal; i++)
        mData[static_cast<size_t>(i)]->destroySprite();
}

cCardData* DBCard::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBCard::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mCapacity = 0;
    mCardInventory_GenericLevelGroups_NoShinies.clear();
}

std::string cCardData::getName_WithRarity_ColorAndQuotes() const {
    if (mBaseRarity == RARITY_BASE) return cTextCol::goldDull("'" + mName + "'");
    if (mBaseRarity == RARITY_FRAMED) return cTextCol::gold("'(Framed) " + mName + "'");
    return cTextCol::blueIce("'(Shiny) " + mName + "'");
}

std::string cCardData::getName_RarityOnly() const {
    if (mBaseRarity == RARITY_BASE) return cTextCol::goldDull("普通");
    if (mBaseRarity == RARITY_FRAMED) return cTextCol::gold("Framed");
    return cTextCol::blueIce("Shiny");
}

cCardData* cCardData::getBaseCard_Rarity0() const {
    // Integer division rounds down to the family's first id: 7 / 3 * 3 is 6. Without the check, -1
    // would round to 0 and return the first row.
    return mIndexInDatabase < 0 ? nullptr : DBCard::getSafe(mIndexInDatabase / 3 * 3);
}

pf::Sprite* cCardData::getSprite_Artwork() {
    // The attempt flag makes a failed load final, so a missing picture is looked up and logged
    // once, not on each draw.
    if (mSprite_Artwork || mSprite_Artwork_HasAttemptedLoad) return mSprite_Artwork;
    mSprite_Artwork = cSpawnManager::getSprite_CardArtwork(mSprite_ArtworkName_ToLoad);
    mSprite_Artwork_HasAttemptedLoad = true;
    if (!mSprite_Artwork)
        cUtil::log(cTextCol::red("ERROR! Card artwork could not be loaded! Name=" + mSprite_ArtworkName_ToLoad));
    return mSprite_Artwork;
}

void cCardData::destroySprite() {
    if (!mSprite_Artwork) return;
    mSprite_Artwork = nullptr;
    mSprite_Artwork_HasAttemptedLoad = false;
}

std::string cCardGamePlayer::getName() const {
    if (mBelongTo_Player) return mBelongTo_Player->mPlayerName;
    if (mBelongTo_Character) return mBelongTo_Character->mName;
    return "Null name";
}
