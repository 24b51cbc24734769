#pragma once

#include <cstdint>
#include "story/DBAchievement.h"

class cCardInventory_Player;
class cSkillData;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The game's 50 achievements, built in code, with the conditions the game's events are checked against.
// Every row record exists from the table's construction (ids 0 to 49 in field order), so content built in
// earlier loading stages can name rows in its unlock actions.
class DBAchievementBH : public DBAchievement {
public:
    inline static DBAchievementBH* mSpecificClassInstance = nullptr;
    // The enemies counter stops here until a kill-count row is unlocked in the running game.
    static constexpr int32_t TOTALENEMIESKILLEDMAX = 10005;
    static constexpr int ROWS_TOTAL = 50;

    inline static cAchievementData* aCreature_Catch1 = nullptr;            // 0
    inline static cAchievementData* aCreature_FullParty = nullptr;         // 1
    inline static cAchievementData* aCreature_Level100 = nullptr;          // 2
    inline static cAchievementData* aCreature_MorphLevel1 = nullptr;       // 3
    inline static cAchievementData* aCreature_MorphLevel50 = nullptr;      // 4
    inline static cAchievementData* aCard_Win1Match = nullptr;             // 5
    inline static cAchievementData* aCard_Win100Matches = nullptr;         // 6
    inline static cAchievementData* aCard_CollectAllShinies = nullptr;     // 7
    inline static cAchievementData* aCard_BeatGrandpappyJohn = nullptr;    // 8
    inline static cAchievementData* aAbilities_UnlockAll = nullptr;        // 9
    inline static cAchievementData* aMoney_Collect10mil = nullptr;         // 10
    inline static cAchievementData* aJournalComplete_Hunting = nullptr;    // 11
    inline static cAchievementData* aJournalComplete_Item = nullptr;       // 12
    inline static cAchievementData* aJournalComplete_Fishing = nullptr;    // 13
    inline static cAchievementData* aMainQuest_ReachedLorwyck = nullptr;   // 14
    inline static cAchievementData* aMainQuest_HalstormCastle = nullptr;   // 15
    inline static cAchievementData* aMainQuest_Complete = nullptr;         // 16
    inline static cAchievementData* aKill_Boss = nullptr;                  // 17
    inline static cAchievementData* aKill_Enemies_1000 = nullptr;          // 18
    inline static cAchievementData* aKill_Enemies_10000 = nullptr;         // 19
    inline static cAchievementData* aKill_Dragon_500 = nullptr;            // 20
    inline static cAchievementData* aKill_Valchist_100 = nullptr;          // 21
    inline static cAchievementData* aCraft_MakeSomething = nullptr;        // 22
    inline static cAchievementData* aCraft_EnchantSomething = nullptr;     // 23
    inline static cAchievementData* aCraft_Skill100 = nullptr;             // 24
    inline static cAchievementData* aCraft_MakeAll_Alchemy = nullptr;      // 25
    inline static cAchievementData* aCraft_MakeAll_Cooking = nullptr;      // 26
    inline static cAchievementData* aCraft_MakeAll_WeaponSmith = nullptr;  // 27
    inline static cAchievementData* aCraft_MakeAll_ArmourSmith = nullptr;  // 28
    inline static cAchievementData* aCraft_MakeAll_JewelSmith = nullptr;   // 29
    inline static cAchievementData* aCraft_MakeAll_MagicWeaving = nullptr; // 30
    inline static cAchievementData* aMeleeWarrior = nullptr;               // 31
    inline static cAchievementData* aMagic_CastASpell = nullptr;           // 32
    inline static cAchievementData* aMagic_ReviveSomething = nullptr;      // 33
    inline static cAchievementData* aMagic_Desctruction_100 = nullptr;     // 34
    inline static cAchievementData* aMagic_Restoration_100 = nullptr;      // 35
    inline static cAchievementData* aComplete_AVillage = nullptr;          // 36
    inline static cAchievementData* aComplete_ADungeon = nullptr;          // 37
    inline static cAchievementData* aComplete_AllDungeons = nullptr;       // 38
    inline static cAchievementData* aCompanion_Unlock = nullptr;           // 39
    inline static cAchievementData* aCompanion_Rename = nullptr;           // 40
    inline static cAchievementData* aLevel_50 = nullptr;                   // 41
    inline static cAchievementData* aLevel_100 = nullptr;                  // 42
    inline static cAchievementData* aMisc_ReadAllBooks = nullptr;          // 43
    inline static cAchievementData* aMisc_MountUnlock = nullptr;           // 44
    inline static cAchievementData* aMisc_FishingCatchBigOne = nullptr;    // 45
    inline static cAchievementData* aMisc_PerformBackstab = nullptr;       // 46
    inline static cAchievementData* aMisc_RideMinecart = nullptr;          // 47
    inline static cAchievementData* aMisc_HoleOfKol = nullptr;             // 48
    inline static cAchievementData* aMisc_TeaMaster = nullptr;             // 49

    DBAchievementBH();
    ~DBAchievementBH() override;
    // Makes the 50 row records in advance, once per table (again after a test emptied the table).
    static void createRows();
    // The 50 rows in their order; a table that already holds rows is left as it is.
    void loadDatabase() override;
    // The new-game reset, then the three counters back to 0.
    void resetToEmpty_ForNewGame() override;

    void notify_EnemyKilled(cEntity* entityIn, cEntity* killerEntityIn) override;
    void notify_POIComplete(cPOIData* p) override;
    void notify_ItemAdd(cInventory*, cItem*) override {}
    void notify_ItemCurrencyCount(cEntity* entityIn, int64_t quantityIn) override;
    void notify_LevelUp(int levelIn) override;
    void notify_SkillLevelUp(cSkillData* skillIn, int skillLevelIn) override;

    // The hooks game code calls by name; none or a missing argument does nothing.
    static void notify_AbilityUnlocked(cPlayerData* p, cAbilityData* abilityIn);
    static void notify_BookRead(cPlayerData* p);
    static void notify_CompanionNameChanged();
    static void notify_CraftJournalEntryComplete(cSkillData* skillIn);
    static void notify_CreatureAddedToParty(cPlayerData* p, cCreatureParty* c);
    static void notify_CreatureLeveledUp(cCreatureParty* c);
    static void notify_CreatureMorphed(cCreatureParty* c);
    static void notify_SpellUsed(cPlayer* p, cAbilityData* abilityIn);
    static void notify_CardGameGotCard(cCardInventory_Player* c);
    static void notify_CardGameWon(cCardInventory_Player* c);

    // Whether every recipe row from firstRow to lastRow (inclusive) is mastered; with onlySkill set, rows of
    // another skill are passed over. False for a range outside the table.
    static bool craftRange_IsMastered(int firstRow, int lastRow, const cSkillData* onlySkill);

    // ---- Save block ----
    // The kill counters the achievements count up to.
    inline static int32_t mAchievementStat_TotalEnemiesKilled = 0;
    inline static int32_t mAchievementStat_TotalDragonsKilled = 0;
    inline static int32_t mAchievementStat_TotalValchistKilled = 0;
    static constexpr int32_t SAVEBLOCK_VERSION = 3;
    // int32 3, the three counters, int32 count, bool achieved per row.
    static void toSaveString(pf::BinaryWriter& writer);
    // Version 3: the counters and the saved flags; version 2 holds eight ignored counters. False (nothing set
    // past what was read) on a read failure, a count beyond the rows or the bytes left, or another version,
    // whose layout is unknown, so the stream cannot be read on.
    static bool parseFromSaveString(pf::BinaryReader& reader);
};
