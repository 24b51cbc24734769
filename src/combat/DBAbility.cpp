#include "combat/DBAbility.h"

#include "entities/cPlayerData.h"

DBAbility::~DBAbility() {
    if (mInstance == this) mInstance = nullptr;
}

cAbilityData* DBAbility::cr() {
    auto row = std::make_unique<cAbilityData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cAbilityData* DBAbility::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBAbility::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mUseableSpellsForPlayerAI_Generic.clear();
    mUseableSpellsForPlayerAI_Healing.clear();
    mUseableSpellsForPlayerAI_Creature.clear();
}

void DBAbility::resetToEmpty_ForNewGame() {}
// LATER(combat): learned abilities
// Which abilities a player has learned lives in the player data's ability entries, which come
// with the ability rules; until then no ability counts as learned.
cAbilityData* DBAbility::getRandomAbility(cPlayerData*, const std::vector<cAbilityData*>&) {
    return nullptr;
}

// LATER(combat): the ability rules keep the owner's body.
bool cAbilityData::isLocked(const cPlayerData* p) const {
    if (!p || mIndexInDatabase < 0 || mIndexInDatabase >= static_cast<int>(p->mAbilityLocked.size())) return true;
    return p->mAbilityLocked[static_cast<size_t>(mIndexInDatabase)];
}
