#pragma once

#include "story/DBAchievement.h"

class cCardInventory_Player;

// The game's achievement table, built in code.
class DBAchievementBH : public DBAchievement {
public:
    inline static cAchievementData* aCompanion_Unlock = nullptr;
    // LATER(content): the fishing achievement rows.
    inline static cAchievementData* aMisc_FishingCatchBigOne = nullptr;
    inline static cAchievementData* aJournalComplete_Fishing = nullptr;
    inline static cAchievementData* aMisc_PerformBackstab = nullptr;
    // LATER(content): the row; riding a minecart counts towards nothing until it is built.
    inline static cAchievementData* aMisc_RideMinecart = nullptr;

    DBAchievementBH();
    void loadDatabase() override;

    // LATER(content): achievement rows
    // The game's achievement rules; they unlock nothing until the achievement rows are built.
    static void notify_AbilityUnlocked(cPlayerData* p, cAbilityData* abilityIn);
    static void notify_BookRead(cPlayerData* p);
    static void notify_CompanionNameChanged();
    static void notify_CreatureAddedToParty(cPlayerData* p, cCreatureParty* c);
    static void notify_CreatureLeveledUp(cCreatureParty* c);
    static void notify_CreatureMorphed(cCreatureParty* c);
    static void notify_SpellUsed(cPlayer* p, cAbilityData* abilityIn);
    // LATER(content): the card achievements (collect every shiny card, win 1 and 100 matches) with their rows.
    static void notify_CardGameGotCard(cCardInventory_Player* c);
    static void notify_CardGameWon(cCardInventory_Player* c);
};
