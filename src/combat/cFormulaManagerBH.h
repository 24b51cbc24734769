#pragma once

#include <cstdint>

#include "combat/cFormulaManager.h"

class cAbilityData;
class cCombat_WeaponHitData_Sub;
class cElementData;
class cEntity;
class cEntityPlaceholder;
class cItemData;
class cProjectile;
class cProjectileData;
class cPlayerData;
class cItemData_CraftData;
class cItemData_FishingData;
class cStatus;
class cRecipeData;
class cSkill;
class cWindow_Crafting_ItemDataSlots;

// This game's formulas: damage, backstab, the stealth and level tests, non-player strength, the creature boost,
// player totals, spell multipliers, enemy health and attack values.
class cFormulaManagerBH : public cFormulaManager {
public:
    cFormulaManagerBH();

    // 15 + L x L x 0.05 for the body level L (the square in whole numbers).
    float calcEntityDataAttack_Enemy_Projectile_InitialStoredIntoEntityData(cEntityData* d) override;
    // The row's projectile attack x 0.489, so the projectile attack is computed first.
    float
    calcEntityDataAttack_Enemy_Melee_InitialStoredIntoEntityData_ENSURECALCPROJECTILEFIRST(cEntityData* d) override;
    // (int)(50 + L x L x 1.7) for the body level L.
    int calcTHP_Enemy_InitialStoredIntoEntityData(cEntityData* d) override;
    // The ordinary total x 13.5, x 3 more from level 120 and x 18 instead from level 200.
    int calcTHP_Enemy_InitialStoredIntoEntityData_Boss(cEntityData* d) override;
    // An enemy body's maximum health in the current game (difficulty and hard mode); 100 without a body.
    static int calcTHP_Enemy_Current(cEntityData* d);
    // A random mini-boss: the body's mStatTHP x 4.5, x 10 more in hard mode.
    static float calcTHP_Enemy_RandomMiniBoss(cEntityPlaceholder* p);
    // 1.14 + loyalty x 0.25.
    static float creature_MovementSpeedMult(cCreatureParty* c);

    // Every hit that reaches it deals at least random(1, 20).
    static float combat_CalcDamageFromProjectile(cProjectile* p, cEntity* target, cEntity* sourceEntity, float multIn);
    static float entity_Stealth_GetBackstabMult_DoTest(cEntity* enemyEntity, cEntity* playerEntity,
                                                       cProjectile* sourceProjectile);
    static bool entity_StealthTest_SourceVsTarget(cEntity* enemyEntity, cEntity* playerEntity, bool isForBackstab);
    static bool entity_LevelTest_SourceVsTarget(cEntity* sourceEntity, cEntity* targetEntity);
    static int32_t entity_LevelTest_SourceVsTarget_CalcLevel(cEntity* e);
    static float combat_GetNPCProjectileStrengthMult(cEntity* e);
    static float combat_GetNPCProjectileStrengthMult_Spell(cEntity* e);
    static void combat_AdjustWeaponHitDataFromCreatureStats(cProjectileData* p, cCombat_WeaponHitData_Sub* h,
                                                            cCreatureParty* c);
    static void calcTHP_Player(cEntity* e);
    static void calcTMP_Player(cPlayerData* p);
    static void calcTSP_Player(cPlayerData* p);
    static void calc_SpellMults(cPlayerData* p);
    // Raises an ability's strength by the caster's spell multipliers and element skill; nothing
    // without player data.
    static void towardsAttack_Ability(float& strengthMultIn, const cAbilityData* ab, const cPlayerData* p);
    // Skill experience of a successful ability use for its main or extra skill.
    static float skillExp_CalcFromSuccessfulAbility(const cAbilityData* a, float affectedTargetsCount, bool isMainSkill);
    static float towardsAttack_Attributes_MeleeAndRanged_ItemBasedAttack_CalcAttributesContribution(
        cPlayerData* p, cItemData* itemDataIn, cElementData* e);
    static float towardsAttack_Attributes_MeleeAndRanged_ItemBasedAttack_CalcSkillContribution(cPlayerData* p,
                                                                                               cItemData* itemDataIn);
    // ---- Creature members and soul-binding (cFormulaManagerBH_Creature.cpp) ----
    // (B + level x 14 + body level x 10 + combat power total x 1.4 + STR x 3 + END x 18) x F; B 150 and F 1.6,
    // in hard mode B 200 and F 1.2.
    static float calcTHP_CreatureParty(cCreatureParty* c);
    // 30 + level x level x 20.
    static float calcEXPTNL_CreatureParty(cCreatureParty* c);
    // clamp(ITL / 100 + 1, 1, 5).
    static float soulBind_CalcIntBonus(cPlayerData* p);
    // ---- Progression, prices, creatures and journals (cFormulaManagerBH_Progression.cpp) ----
    // 5 at level 0, else 40 + 125 x L x L.
    float calcEXPTNL(cPlayerData* pIn) override;
    // 0.4 + 20 x S x S for the skill level S.
    float calcSkillEXPTNL(cPlayerData* pIn, cSkill* skillIn) override;
    // (int)(dead body level x 25 x 0.3) + 11; the killer plays no part.
    int32_t calcEXPFromDeadEntity(cEntity* deadEntityIn, cEntity* killerEntityIn) override;
    int32_t calcItemPrice_Weapon(int32_t attackIn_BeforeSpeedModCalc, int32_t rankIn) override;
    int32_t calcItemPrice_EquipNonWeapon(int32_t levelIn, int32_t rankIn, int32_t totalBuffsIn) override;
    // (int)(genetics x 0.15) + (int)(the leader's rearing level x 0.25) + 5.
    static int32_t creature_CalcAttributePointsPerLevel(cCreatureParty* c);
    static float creature_Morph_GetBonusMultFromLeader(cCreatureParty* c);
    static float creature_CalcBaitAdditionAmount(float originalBaitAmountIn, const cSkill* playerSkill,
                                                 const cEntityData* creatureIn, float multIn);
    static float creature_CalcSkillEXP_FromBaitPotency(float finalBaitPotentcyAmountIn, const cSkill* playerSkill,
                                                       const cEntityData* creatureIn);
    // A probability, 0 to 1.
    static float creature_CalcCanBeCaught(float originalSuccessRateIn, const cSkill* playerSkill,
                                          const cEntityData* creatureIn, const cStatus* charmedStatusIn, float multIn);
    static float creature_CalcSkillEXP_FromCaught(const cEntityData* creatureIn);
    // One journal entry's completion, 1 meaning complete (never above 1).
    static float journal_Fishing_CalcCompletion(const cItemData_FishingData* f);
    static float journal_EntityHunting_CalcCompletion(const cEntityData* e);
    static float journal_Crafting_CalcCompletion(const cRecipeData* r);

    // ---- Crafting ----
    // The larger of minValue and the skill's level / 100.
    static float calcSkillMult_Generic(const cSkill* skillIn, float minValue);
    // Craft points of a stack: 0 for a booster; potency x quantity x 10 x skill factor, x 0.32 when
    // its craft type is not the priority one (a match sets craftTypeMatched).
    static float craft_CalculateCraftPointsBasedOnItem(const cItemData_CraftData* d, int64_t quantityIn,
                                                       int priorityCraftTypeIn, const cSkill* skillIn,
                                                       bool& craftTypeMatched);
    // The points of every slot in use at its counting quantity.
    static float craft_CalculateCraftPointsBasedOnItem_Total(const cWindow_Crafting_ItemDataSlots& slotsIn,
                                                             int priorityCraftTypeIn, const cSkill* skillIn,
                                                             bool& craftTypeMatched);
    // A craft attempt's chance of success, 0 to 1.
    static float craft_GetChanceOfSuccess(const cRecipeData* r, cPlayerData* p, float extraMultIn);
};
