#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/cCombat_WeaponHitData.h"
#include "entities/cMoreIndepthData.h"
#include "entities/cSkillData.h"
#include "entities/cSoulBindData.h"
#include "items/cEquipSlot.h"

#include "world/cMapPosition.h"

class cEntity;
class cHotbar;
class cInteractionManager;
class cInventory;
class cItemData;
class cBuff;
class cProjectileData_Container;
class cReward;
class cCreatureParty;
class cCardInventory_Player;
class cSkillData;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The persistent record of a player character (the main player, the second player, the companion): its
// place in the party, attributes, abilities and their cooldowns, item-use cooldowns, equipment, the creature
// party and the sprint. Its recalculation turns these into what combat, movement and the windows read.
// The bank, skills, rewards, soul-binding, cards and fishing parts arrive with their subsystems.
class cPlayerData : public cMoreIndepthData {
public:
    static constexpr int32_t TYPE_NULL = 0;
    static constexpr int32_t TYPE_MAIN_PLAYER = 1;
    static constexpr int32_t TYPE_PLAYER_2 = 2;
    static constexpr int32_t TYPE_AI_COMPANION = 3;

    static constexpr int32_t STATE_INACTIVE_NOTPARTOFGAME = 0;
    static constexpr int32_t STATE_ACTIVE_IN_PARTY = 1;
    static constexpr int32_t STATE_BENCHED_AND_HIDDEN = 2;
    static constexpr int32_t STATE_WAITING_ON_MAP = 3;
    static constexpr int32_t STATE_WAITING_ON_MAP_NOTUNLOCKEDYET = 4;

    static constexpr float ARMOUR_PIECES = 6;
    static constexpr float HEAVY_ARMOUR_MOVEMENT = -0.16f;
    static constexpr float BARE_HANDS_PHYSICAL_ATTACK = 10;

    float mBuff_Ability_HPMult = 1;
    float mBuff_Ability_Creature_CapturingMult = 1;
    float mBuff_Ability_Creature_RaisingMult = 1;
    float mBuff_Ability_CraftmanshipMult = 1;
    float mBuff_Spell_AttackMult_FromBuild = 1;
    float mBuff_Spell_AttackMult_FromStatusOrEquip = 1;
    float mBuff_Spell_RestorativeMult_FromBuild = 1;
    bool mAutoIdentifyItems = false;
    bool mAllowHitFriendlyNPCs = false;
    std::vector<cEquipSlot> mEquipSlot;
    float mEquipBuffTotal_HPMult = 1;
    float mEquipment_PercentageOfArmour_Agile = 0;
    float mEquipment_PercentageOfArmour_Heavy = 0;
    float mEquipment_PercentageOfArmour_Magic = 0;
    bool mCooldown_IsActive = false;
    int32_t mCooldown_HighestActiveCooldownFound = 0;
    std::vector<float> mCooldown_TimeLeft;
    bool mSprint_Active = false;
    float mSprint_CurrentMult = 1;
    bool mSprint_Active_StillRequesting = false;
    std::string mPlayerName;
    int32_t mAbilityCoins_ = 0;
    std::vector<bool> mAbilityLocked;
    std::vector<float> mAbilityCooldown_TimeLeft;
    int32_t mCreatureParty_EntityList_MaxCalculated = 10;
    int32_t mCreatureParty_EntityList_Total = 0;
    std::vector<cEntity*> mCreatureParty_EntityList = std::vector<cEntity*>(5, nullptr);
    // Stored creatures, records only, in storing order; entries at and beyond the total are not looked at.
    std::vector<cCreatureParty*> mCreatureParty_Storage = std::vector<cCreatureParty*>(5, nullptr);
    int32_t mCreatureParty_Storage_Total = 0;
    // Every creature record of this leader, in the party or in storage: the party and the storage only
    // point at them, so moving a creature between the two never frees or copies it.
    std::vector<std::unique_ptr<cCreatureParty>> mCreatureParty_Records;
    cProjectileData_Container* mCurrentWeapon_ResolvedProjectileDataContainer = nullptr;
    cCombat_WeaponHitData mCurrentWeaponHitData;
    // Taken when an attack starts, so an equipment change mid-swing leaves the swing as it was.
    cCombat_WeaponHitData mCurrentWeaponHitData_SNAPSHOT_ATTIMEOFHITREQUEST;
    int32_t mPlayerState = STATE_ACTIVE_IN_PARTY;
    int32_t mPlayerType = TYPE_NULL;
    bool mAI_HasRangedAttack_FullyRanged = false;
    float mAI_TimeSinceLastHitCombatTarget = 5;
    cEntity* mAI_LastHitEntity = nullptr;
    // Seconds since the player last moved the character; counts up while below 10.
    float mTimeSinceLastMoved = 0;
    // Index into the pain and other voice lists.
    int32_t mVoiceIndex = 0;
    // Where the player respawns.
    cMapPosition mSpawnPosition;
    // Where a sleeper stood before walking to the bed; kept and overwritten by the next sleep.
    std::unique_ptr<cMapPosition> mAutoMovePosition_StoredForBackup;
    // One entry per skill row, in table order.
    std::vector<cSkill> mSkill;
    // One record per soul-bound item kind of the item table, in its list order (empty when it has none).
    std::vector<std::unique_ptr<cSoulBindData>> mSoulBindData;
    // The bank: no owner entity, marked as a bank.
    std::unique_ptr<cInventory> mInventoryBank;
    // The card collection, empty for a new game.
    std::unique_ptr<cCardInventory_Player> mCardInventory;
    // The 26 hotbar slots: the normal bar and the joypad's two banks.
    std::unique_ptr<cHotbar> mHotbarMain;
    // The entity's interaction finder, on its child named "Interaction"; none for an entity without one.
    cInteractionManager* mInteractionManager = nullptr;
    // The character's look: indexes into the skin colour and hair colour palettes and the hair list.
    int32_t mSkinColorIndex = 0;
    int32_t mHairType = 0;
    int32_t mHairColorIndex = 0;

    explicit cPlayerData(cEntity* e);
    ~cPlayerData() override;

    // ---- Reset and attributes ----
    // Empties the record before a save's player block is read into it: attributes, cooldowns, equipment,
    // skills, soul-binding, pending rewards, hotbar, bank and cards.
    void resetToEmpty_ForLoading();
    void attribute_ResetToEmpty_ForLoading();
    void cooldown_ResetToEmpty_ForLoading();
    void equip_ResetToEmpty_ForLoading();
    void skill_ResetToEmpty_ForLoading();
    void soulBind_ResetForNewGame();
    // The soul-binding part of the player's save block (cPlayerData_SoulBind.cpp): bool has records, int32 count,
    // then the records in list order. Read from save version 16 on; a record beyond the list is read and dropped,
    // and a short or damaged part leaves every record as it was.
    void soulBind_ToSaveString(pf::BinaryWriter& w) const;
    bool soulBind_ParseFromSaveString(pf::BinaryReader& r, int saveVersionIn);
    static constexpr int SOULBIND_SAVE_FIRSTVERSION = 16;
    void attribute_RecalcTotals();
    void attribute_RecalcPointsLeft();
    void attribute_ResetCurrentlyEditingPoints();

    // ---- Queries ----
    // The level of the player's entry for that skill row; 0 for none or a row past the player's entries.
    int32_t skill_GetLevel(const cSkillData* skillIn) const;
    cEntity* creatureParty_GetSafe(int indexIn) const;
    bool equip_HasWeapon_Slow() const;
    bool equip_GetIsEquipped(const cItemData* kindIn) const;
    bool cooldown_IsReady(int itemIndexIn) const;
    // The player's entry for a skill row; none for a row the array does not have.
    cSkill* skill_Get(const cSkillData* skillIn);
    bool shouldBeOnMap() const;
    bool shouldBeRespawned_InRespawnAllEntities(bool& shouldBeTeleported) const;
    bool shouldBeCarriedOver_InLevelLoad() const { return mPlayerState == STATE_ACTIVE_IN_PARTY; }
    bool shouldBeSetAtLevelStart_InLevelLoad() const { return mPlayerState == STATE_ACTIVE_IN_PARTY; }
    bool shouldBeSetAtMapEntryPoint_InMapLoad() const { return mPlayerState == STATE_ACTIVE_IN_PARTY; }
    bool shouldBeCarriedOver_InMapTeleport() const { return mPlayerState == STATE_ACTIVE_IN_PARTY; }
    bool isInCurrentParty() const { return mPlayerState == STATE_ACTIVE_IN_PARTY; }
    void setPlayerType(int32_t t) { mPlayerType = t; }
    void setPlayerState(int32_t s) { mPlayerState = s; }

    // ---- Changes ----
    void creatureParty_Add(cEntity* e);
    void creatureParty_RemoveAndBump_FromGameChangerOnly(cEntity* e);
    // The storage grows by 5 when full; removal moves later entries down. Neither changes who owns c.
    void creatureParty_Storage_Add(cCreatureParty* c);
    bool creatureParty_Storage_RemoveAndBump_FromGameChangerOnly(const cCreatureParty* c);
    cCreatureParty* creatureParty_Storage_GetSafe(int indexIn) const;
    // Takes c into this leader's records unless they hold it already; answers the record kept.
    cCreatureParty* creatureParty_Adopt(std::unique_ptr<cCreatureParty> c);
    cCreatureParty* creatureParty_Adopt(cCreatureParty* c);
    bool creatureParty_Owns(const cCreatureParty* c) const;
    // Drops the record for good (it must be in neither the party nor the storage any more).
    void creatureParty_Forget(const cCreatureParty* c);
    // The party member or stored record carrying the confirmation id; none for a stale id.
    cCreatureParty* creatureParty_FindByConfirmId(int32_t idIn) const;
    // Empties party and storage and drops every record (a save about to be read, a new game).
    void creatureParty_ResetToEmpty_ForLoading();
    void cooldown_Set(int itemIndexIn, float secondsIn);
    // One ability's saved state (locked flag, cooldown left); an id outside the ability table is ignored,
    // so a save from a larger table loads what fits.
    void ability_SetSavedState(int abilityIdIn, bool lockedIn, float cooldownLeftIn);
    void sprintRequest();
    void sprint_SetActive_DontUseThisForRequests(bool valIn);
    bool sprint_CanSprint() const;
    void sprint_Update();
    // The statistics recalculation, in its fixed order (the entity's own part runs around it).
    void recalcAsPlayer();
    // A weapon buff into its side of the hit record: element values with the attribute (and, for the kind's own
    // buffs, the skill) contribution, element multipliers as they are.
    void recalcAsPlayer_AddWeaponAttackBuff(const cBuff& b, cItemData* itemDataIn, bool isMainWeaponIn,
                                            bool isBaseAttackIn);
    // deltaIn: the step's time times the player timer multiplier.
    void update_Fixed(float deltaIn);
    void cooldown_Update(float deltaIn);

    // ---- Pending rewards (cPlayerData_Rewards.cpp) ----
    // Oldest first. The entries are references: a reward belongs to the row of its giver, or, once
    // read from a save, to mRewardsPending_Loaded. Entries at and beyond the total are not looked at.
    std::vector<cReward*> mRewardsPending;
    int32_t mRewardsPending_Total = 0;
    std::vector<std::unique_ptr<cReward>> mRewardsPending_Loaded;
    inline static const char* const PARSE_ERROR_REWARD = "pending reward failed to parse";
    void rewardsPending_Add(cReward* r);
    // The pending reward at that index, none outside 0 to the total - 1.
    cReward* getRewardsPendingSafe(int32_t indexIn) const;
    // Takes the first occurrence out; later entries move down. False when r is not pending.
    bool rewardsPending_RemoveFirst(const cReward* r);
    void rewardsPending_ResetToEmpty();
    // int32 total, then that many reward blocks, oldest first.
    void rewardsPending_ToSaveString(pf::BinaryWriter& w) const;
    // Throws PARSE_ERROR_REWARD (std::runtime_error) when the count or a block does not read, so the
    // player block fails instead of reading on from the wrong bytes; the list is then left as it was.
    void rewardsPending_ParseFromSaveString(pf::BinaryReader& r);

private:
    // Sizes the per-row arrays to the tables (they may be built after the record).
    void syncToTables();
    // The recalculation's steps, in their order.
    struct EquipTally;
    void recalcAsPlayer_ResetBuffs();
    void recalcAsPlayer_Passives();
    void recalcAsPlayer_Equipment();
    // Which side of the hit record the slot's weapon took (WEAPONSIDE_...).
    enum { WEAPONSIDE_NONE, WEAPONSIDE_MAIN, WEAPONSIDE_SECONDARY };
    int recalcAsPlayer_EquipWeapon(int index, const cItemData* kind, EquipTally& t);
    bool recalcAsPlayer_EquipSlotCounts(const cEquipSlot& slot) const;
    void recalcAsPlayer_EquipBuffs(const cEquipSlot& slot, const cItemData* kind, int weaponSide, EquipTally& t);
    void recalcAsPlayer_SkillsAndTotals();
};
