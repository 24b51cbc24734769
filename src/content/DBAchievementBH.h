#pragma once

#include <cstdint>
#include "story/DBAchievement.h"

class cCardInventory_Player;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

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
    // LATER(story): the achievements quest rewards unlock, until the achievement content makes them in advance;
    // none meanwhile, so the unlock does nothing.
    inline static cAchievementData* aMainQuest_ReachedLorwyck = nullptr;
    inline static cAchievementData* aMainQuest_HalstormCastle = nullptr;
    inline static cAchievementData* aMainQuest_Complete = nullptr;
    inline static cAchievementData* aMisc_MountUnlock = nullptr;
    inline static cAchievementData* aMisc_TeaMaster = nullptr;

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

    // ---- Save block ----
    // The kill counters the achievements count up to.
    inline static int32_t mAchievementStat_TotalEnemiesKilled = 0;
    inline static int32_t mAchievementStat_TotalDragonsKilled = 0;
    inline static int32_t mAchievementStat_TotalValchistKilled = 0;
    static constexpr int32_t SAVEBLOCK_VERSION = 3;
    // int32 3, the three counters, int32 count, bool achieved per row.
    static void toSaveString(pf::BinaryWriter& writer);
    // Version 2 holds eight ignored counters; other versions read nothing more. False on a read failure or a
    // count beyond the table.
    static bool parseFromSaveString(pf::BinaryReader& reader);
};
