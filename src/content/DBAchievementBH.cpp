#include "content/DBAchievementBH.h"

#include "platform/Log.h"

DBAchievementBH::DBAchievementBH() {
    mInstance = this;
}

void DBAchievementBH::loadDatabase() {
    pf::logInfo("Database achievement BH loaded! Total={}", mTotal);
}

void DBAchievementBH::notify_AbilityUnlocked(cPlayerData*, cAbilityData*) {}
void DBAchievementBH::notify_BookRead(cPlayerData*) {}
void DBAchievementBH::notify_CompanionNameChanged() {}
void DBAchievementBH::notify_CreatureAddedToParty(cPlayerData*, cCreatureParty*) {}
void DBAchievementBH::notify_CreatureLeveledUp(cCreatureParty*) {}
void DBAchievementBH::notify_CreatureMorphed(cCreatureParty*) {}
void DBAchievementBH::notify_SpellUsed(cPlayer*, cAbilityData*) {}
void DBAchievementBH::notify_CardGameGotCard(cCardInventory_Player*) {}
void DBAchievementBH::notify_CardGameWon(cCardInventory_Player*) {}
