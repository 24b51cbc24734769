#include "minigames/cards/DBCard.h"

#include "core/cTextCol.h"
#include "entities/cCharacterData.h"
#include "entities/cPlayerData.h"
#include "minigames/cards/cCardGamePlayer.h"
#include "minigames/cards/cCardInventory_Player.h"

DBCard::~DBCard() {
    if (mInstance == this) mInstance = nullptr;
}

cCardData* DBCard::cr() {
    auto row = std::make_unique<cCardData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cCardData* DBCard::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBCard::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mCardInventory_GenericLevelGroups_NoShinies.clear();
}

std::string cCardData::getName_WithRarity_ColorAndQuotes() const {
    if (mBaseRarity == RARITY_BASE) return cTextCol::goldDull("'" + mName + "'");
    if (mBaseRarity == RARITY_FRAMED) return cTextCol::gold("'(Framed) " + mName + "'");
    return cTextCol::blueIce("'(Shiny) " + mName + "'");
}

std::string cCardGamePlayer::getName() const {
    if (mBelongTo_Player) return mBelongTo_Player->mPlayerName;
    if (mBelongTo_Character) return mBelongTo_Character->mName;
    return "Null name";
}
