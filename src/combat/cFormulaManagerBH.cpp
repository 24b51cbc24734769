/*
 * Supplies the numbers behind enemy health and attack, damage, stealth, creature strength and
 * player totals. Damage sums the seven elements after defence and, for a backstab, multiplies by
 * the outcome of a stealth test, which can also give experience and is followed by the end of the
 * stealth. Stored enemy health and projectile attack grow with the square of the level. Player
 * totals are built from level, attributes and buffs, so those must be settled before the totals
 * are calculated.
 */
#include "combat/cFormulaManagerBH.h"

#include <algorithm>
#include <cstdint>

#include "combat/cAbilityData.h"
#include "combat/cCombat_WeaponHitData.h"
#include "combat/cElementData.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "content/DBAchievementBH.h"
#include "content/DBElementBH.h"
#include "content/DBSkillBH.h"
#include "core/cDifficultySettings.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cAIManager.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayerData.h"
#include "items/cItemData.h"
#include "rules/cGameChanger.h"
#include "story/DBAchievement.h"
#include "text/cLanguage.h"

// The manager constructed last becomes the shared one; the base destructor takes it out again.
cFormulaManagerBH::cFormulaManagerBH() {
    mInstance = this;
}

namespace {
// The level is squared in whole numbers before the float factor.
float levelSquared(int32_t level) {
    // Widened to 64 bits first, because the square of a level above 46340 does not fit in 32.
    const int64_t l = level;
    return static_cast<float>(l * l);
}
// Level 100 gives 50 + 10000 * 1.7 = 17050.
float enemyBaseTHP(const cEntityData* d) {
    return 50.0f + levelSquared(d->mLevel) * 1.7f;
}
float attribute(const cPlayerData* p, int a) {
    return static_cast<float>(p->mAttribute_Total[static_cast<size_t>(a)]);
}
} // namespace

// Level 100 gives 15 + 10000 * 0.05 = 515.
float cFormulaManagerBH::calcEntityDataAttack_Enemy_Projectile_InitialStoredIntoEntityData(cEntityData* d) {
    if (!d) return 0.0f;
    return 15.0f + levelSquared(d->mLevel) * 0.05f;
}

// Reads the projectile attack already stored in the row, so that value has to be calculated first;
// 515 there gives about 252 here.
float cFormulaManagerBH::calcEntityDataAttack_Enemy_Melee_InitialStoredIntoEntityData_ENSURECALCPROJECTILEFIRST(
    cEntityData* d) {
    if (!d) return 0.0f;
    return d->mAttackProjectile * 0.489f;
}

int cFormulaManagerBH::calcTHP_Enemy_InitialStoredIntoEntityData(cEntityData* d) {
    if (!d) return 0;
    return static_cast<int>(enemyBaseTHP(d));
}

int cFormulaManagerBH::calcTHP_Enemy_InitialStoredIntoEntityData_Boss(cEntityData* d) {
    if (!d) return 0;
    // Steps the boss factor up by level: 13.5 times the base below 120, 40.5 times from 120 and
    // 243 times from 200.
    float k = 1;
    if (d->mLevel >= 200)
        k = 18;
    else if (d->mLevel >= 120)
        k = 3;
    return static_cast<int>(enemyBaseTHP(d) * 13.5f * k);
}

// The body's stored total (built from its level by the body table) times the current difficulty, and in hard
// mode times the hard-mode factor of its kind.
int cFormulaManagerBH::calcTHP_Enemy_Current(cEntityData* d) {
    // A stored total of 1000 at difficulty 1.5 gives 1500. In hard mode that becomes 4500 for an
    // ordinary enemy up to level 120, 15000 from level 121 and 37500 for a boss of whatever level.
    if (!d) return 100;
    float mult = cDifficultySettings::mCurrent ? cDifficultySettings::mCurrent->mEnemyHPMult : 1.0f;
    float thp = static_cast<float>(d->mStatTHP) * mult;
    if (cGameSettings::MODE_HARDMODE) {
        // The lower bound belongs to the boss range and the upper bound does not.
        const bool boss = d->mAIType >= cAIManager::AITYPE_ENEMY_BOSS_____MIN_AI_VALUEFORBOSS &&
                          d->mAIType < cAIManager::AITYPE_ENEMY_BOSS_____MAX_AI_VALUEFORBOSS;
        if (boss)
            thp *= 25.0f;
        else
            thp *= d->mLevel < 121 ? 3.0f : 10.0f;
    }
    return static_cast<int>(thp);
}

float cFormulaManagerBH::calcTHP_Enemy_RandomMiniBoss(cEntityPlaceholder* p) {
    if (!p || !p->mEntityData) return 0.0f;
    // Starts from the stored total rather than calcTHP_Enemy_Current, so neither the difficulty's
    // multiplier nor that method's hard-mode factors enter here.
    float thp = static_cast<float>(p->mEntityData->mStatTHP) * cGameSettings::ENTITY_ENEMY_THP_MULT_RANDOM_MINIBOSS;
    if (cGameSettings::MODE_HARDMODE) thp *= 10.0f;
    return thp;
}

// Without a creature the answer is 1.14; a loyalty of 1 gives 1.39.
float cFormulaManagerBH::creature_MovementSpeedMult(cCreatureParty* c) {
    return 1.14f + (c ? c->mLoyalty : 0.0f) * 0.25f;
}

// ---- Damage -----------------------------------------------------------------------------------------------

float cFormulaManagerBH::combat_CalcDamageFromProjectile(cProjectile* p, cEntity* target, cEntity* sourceEntity,
                                                         float multIn) {
    // A missing projectile, hit record or target leaves the sum at 0 and so ends in the small
    // random damage at the bottom.
    const cCombat_WeaponHitData_Sub* h = p ? p->mCombat_WeaponHitData.get() : nullptr;
    float sum = 0;
    bool anyAttack = false;
    if (h && target) {
        // Defence can take away at most this share of each element's attack: 0.8 for a target with
        // player data, 0.6 for a body row with its own defence. A target with neither takes the
        // full attack.
        const cElementStats* defence = nullptr;
        float cap = 0;
        if (target->mPlayerData) {
            defence = &target->mPlayerData->mElementStats_Defence;
            cap = 0.8f;
        } else if (target->mEntityData && target->mEntityData->mElementStats_DefenceMult_CanBeNull) {
            defence = target->mEntityData->mElementStats_DefenceMult_CanBeNull.get();
            cap = 0.6f;
        }
        for (int i = 0; i < cElementStats::TOTAL; ++i) {
            // An attack of 100 with multiplier 0.5 counts as 150. Against a player with defence
            // 200 and multiplier 0.5, 100 is taken off and 50 remains; with multiplier 1 the 200
            // is capped at 120 and 30 remains.
            float attack =
                std::max(h->mElementStats_Attack.mStat[i] * (h->mElementStats_Attack.mStat_MULT[i] + 1), 0.0f);
            // Noted before defence is taken off, so the backstab test depends on what the hit
            // carries and not on what gets through.
            if (attack > 0) anyAttack = true;
            // The multiplier itself, not one plus it: a defence value without a multiplier reduces nothing.
            if (defence) attack -= std::min(defence->mStat[i] * defence->mStat_MULT[i], cap * attack);
            sum += std::max(attack, 0.0f);
        }
    }
    // anyAttack can be true just when p exists, so p needs no test of its own here.
    if (anyAttack && p->mIsBackstab) {
        sum *= entity_Stealth_GetBackstabMult_DoTest(target, sourceEntity, p);
        // One backstab per projectile, whatever the test said.
        p->mIsBackstab = false;
    }
    const float rowMult = p && p->mProjectileData ? p->mProjectileData->mCombat_DamageMult : 1.0f;
    const float result = sum * rowMult * multIn * cUtil::randomFloat(0.9f, 1.1f);
    // The fallback of 1 to 20 replaces the whole result, so the row's multiplier and multIn do not
    // scale it.
    if (result > 0) return result;
    return cUtil::randomFloat(1, 20);
}

float cFormulaManagerBH::entity_Stealth_GetBackstabMult_DoTest(cEntity* enemyEntity, cEntity* playerEntity,
                                                               cProjectile* sourceProjectile) {
    // A factor of 1 leaves the damage as it is; without active stealth there is no test, no
    // message and no experience.
    if (!playerEntity || !playerEntity->mPlayerData || playerEntity->mPlayerData->mBuff_StealthValue <= 0) return 1;
    cPlayerData* pd = playerEntity->mPlayerData;
    float result = 1;
    const bool ranged = sourceProjectile && sourceProjectile->mProjectileData &&
                        sourceProjectile->mProjectileData->mBase_IsRangedAttack;
    if (entity_StealthTest_SourceVsTarget(enemyEntity, playerEntity, true)) {
        // Stealth level 50 gives 4, or 2.28 for a ranged attack. With DEX 100 and a heavy armour
        // share of 0.2 the factor is 4 + 3 + 0.5 - 0.2 = 7.3, or 5.58 ranged, before the spread of
        // a tenth either way.
        float b = static_cast<float>(pd->skill_GetLevel(DBSkillBH::rStealth)) / 100.0f * 8.0f;
        if (ranged) b *= 0.57f;
        result = std::max(b + 3.0f + attribute(pd, cMoreIndepthData::ATTRIBUTE_DEX) / 200.0f -
                              pd->mEquipment_PercentageOfArmour_Heavy,
                          1.05f) *
                 cUtil::randomFloat(0.9f, 1.1f);
        if (playerEntity->mControlledByPlayer) {
            cVisualLogManager::addGeneric(cLanguage::ABILITY_STEALTH_BACKSTAB_SUCCESS(ranged, result));
            // No autosave: a backstab lands in the middle of a fight.
            DBAchievement::processAchievement(DBAchievementBH::aMisc_PerformBackstab, false);
        }
    } else if (playerEntity->mControlledByPlayer) {
        cVisualLogManager::addGeneric(cLanguage::ABILITY_STEALTH_BACKSTAB_FAILED(ranged));
    }
    // Stealth ends after a failed test as well as a successful one. It has to come after the test
    // and the messages, which belong to the stealthy attack.
    cGameChanger::ability_RemoveStealthIfHaveIt(playerEntity);
    return result;
}

bool cFormulaManagerBH::entity_StealthTest_SourceVsTarget(cEntity* enemyEntity, cEntity* playerEntity,
                                                          bool isForBackstab) {
    if (!playerEntity || !playerEntity->mPlayerData || !enemyEntity) return false;
    // An enemy already fighting this player cannot be deceived, whatever the levels.
    if (enemyEntity->mAI_CombatTarget == playerEntity) return false;
    cPlayerData* pd = playerEntity->mPlayerData;
    const float le = static_cast<float>(entity_LevelTest_SourceVsTarget_CalcLevel(enemyEntity));
    const float lp = static_cast<float>(entity_LevelTest_SourceVsTarget_CalcLevel(playerEntity));
    const float s = static_cast<float>(pd->skill_GetLevel(DBSkillBH::rStealth));
    const float f = s / 100.0f;
    const float heavy = pd->mEquipment_PercentageOfArmour_Heavy;
    const bool near = enemyEntity->mMapPosition->isInRange(*playerEntity->mMapPosition, 2, 2);
    const float g = isForBackstab ? 12.0f : 1.0f;
    // The player's stealth score: level 40 with stealth level 30 gives 28 + 15 + 1 = 44. Both
    // parts are cut to whole numbers before they are added.
    const float d = static_cast<float>(static_cast<int>(lp * 0.7f) + static_cast<int>(s * 0.5f) + 1);
    // An enemy close by counts as 1.7 times its level, so level 20 weighs 34 when near.
    const float e = le * (near ? 1.7f : 1.0f);
    float exp = 0;
    // Certain success when the score, less the heavy armour share, reaches nine tenths of the
    // enemy's weight. A score of 44 with share 0.2 counts 35.2 and beats a weight of 34, which
    // asks for 30.6.
    if ((1 - heavy) * d >= 0.9f * e) {
        if (!isForBackstab) return true;
        // Tougher enemies pay more: enemy level 40 against score 44 gives k = 30, and stealth
        // level 30 makes that 1.3 * 12 * 30 = 468 before the spread. Once the score is 10 or more
        // above the enemy's level, a random amount is paid instead.
        const float k = (le + 10 - d) * 5;
        exp = k > 0 ? (f + 1) * g * k * cUtil::randomFloat(0.9f, 1.1f) : (f + 1.3f) * cUtil::randomFloat(100, 500);
    } else {
        // Score 44 against weight 51, with stealth level 30, DEX 100 and heavy share 0.2, gives
        // about 0.69 + 0.033 + 0.055 - 0.12 = 0.66.
        const float p =
            0.8f * d / e + 0.11f * f + 0.11f * attribute(pd, cMoreIndepthData::ATTRIBUTE_DEX) / 200.0f - 0.6f * heavy;
        // Written as a negated comparison, which turns away NaN along with zero and negative
        // chances.
        if (!(p > 0) || !cUtil::checkChance(p)) return false;
        // Going unnoticed from afar succeeds without experience; just a near enemy or a backstab
        // pays.
        if (!isForBackstab && !near) return true;
        // The less likely the success, the more it pays: at p = 0.5 and stealth level 30 a
        // backstab gives 12 * 1.6 * 0.5 * 190 = 1824 before the spread. The limit of 1 on p keeps
        // the amount from going negative.
        exp = g * (f + 1.3f) * (1 - std::min(p, 1.0f)) * 190 * cUtil::randomFloat(0.9f, 1.1f);
    }
    cGameChanger::skill_GiveExp(playerEntity, DBSkillBH::rStealth, exp, 1, false);
    return true;
}

// Player level comes first, then the creature's own level. A plain body counts for 0.6 of its
// level, cut to a whole number, so level 50 counts as 30.
int32_t cFormulaManagerBH::entity_LevelTest_SourceVsTarget_CalcLevel(cEntity* e) {
    if (!e) return 0;
    if (e->mPlayerData) return e->mPlayerData->mLevel;
    if (e->mCreaturePartyData) return e->mCreaturePartyData->mLevel;
    return e->mEntityData ? static_cast<int32_t>(static_cast<float>(e->mEntityData->mLevel) * 0.6f) : 0;
}

bool cFormulaManagerBH::entity_LevelTest_SourceVsTarget(cEntity* sourceEntity, cEntity* targetEntity) {
    // Both need a body row, even where the level is then read from player or creature data.
    if (!sourceEntity || !targetEntity || !sourceEntity->mEntityData || !targetEntity->mEntityData) return false;
    const float ls = static_cast<float>(entity_LevelTest_SourceVsTarget_CalcLevel(sourceEntity));
    const float lt = static_cast<float>(entity_LevelTest_SourceVsTarget_CalcLevel(targetEntity));
    if (0.9f * lt <= ls) return true;
    // Source level 20 against target level 40 has a chance of 0.8 * 20 / 40 = 0.4. A target level
    // of 0 has already passed above, so the division is by a positive number.
    return cUtil::checkChance(0.8f * ls / lt);
}

// Level 100 gives 10000 / 40 + 1 = 251, and 451.8 for a random mini boss.
float cFormulaManagerBH::combat_GetNPCProjectileStrengthMult(cEntity* e) {
    if (!e || !e->mEntityData) return 1;
    const int64_t l = e->mEntityData->mLevel;
    const float m = e->mLinkedPlaceholder && e->mLinkedPlaceholder->mIsRandomMiniBoss ? 1.8f : 1.0f;
    return (static_cast<float>(l * l) / 40.0f + 1.0f) * m;
}

// Spells grow in a straight line with level: level 100 gives 2.2, and 3.96 for a random mini boss.
float cFormulaManagerBH::combat_GetNPCProjectileStrengthMult_Spell(cEntity* e) {
    if (!e || !e->mEntityData) return 1;
    const float m = e->mLinkedPlaceholder && e->mLinkedPlaceholder->mIsRandomMiniBoss ? 1.8f : 1.0f;
    return (static_cast<float>(e->mEntityData->mLevel) / 100.0f + 0.2f + 1.0f) * m;
}

void cFormulaManagerBH::combat_AdjustWeaponHitDataFromCreatureStats(cProjectileData* p, cCombat_WeaponHitData_Sub* h,
                                                                    cCreatureParty* c) {
    if (!h || !c) return;
    const float x = cGameSettings::MODE_HARDMODE ? 10.0f : 20.0f;
    const float bodyLevel = c->mEntityData ? static_cast<float>(c->mEntityData->mLevel) : 0.0f;
    // The totals of the creature's last recalculation: its attributes and its combat power.
    const float power = static_cast<float>(c->mCombatPower_CalculatedTotal);
    auto base = [&](int attribute) {
        // Whole-number division makes this a step: levels below 100 add 0, 100 to 199 add 10, and
        // 250 adds 20.
        const float levelPart = static_cast<float>((c->mLevel / 100) * 10);
        const float a = static_cast<float>(c->mAttribute_Total[static_cast<size_t>(attribute)]);
        // Outside hard mode, level 120, attribute 250, body level 50, power 100 and loyalty 1 give
        // (10 + 15 + 1 + 4 + 0.2) * 0.075 = 2.265. Damage uses one plus the multiplier, so a hit
        // that had none becomes 3.265 times as strong.
        return (levelPart + a / 500.0f * 30.0f + bodyLevel / 250.0f * 5.0f + power / 500.0f * x + c->mLoyalty * 0.2f) *
               0.075f;
    };
    const float halve = cGameSettings::MODE_HARDMODE ? 0.5f : 1.0f;
    const cElementData* el = p ? p->mCombat_Element : nullptr;
    if (el && el != DBElementBH::rPhysical && el->mIndexInDatabase != cElementStats::ELEMENT_PHYSICAL) {
        const float rise = base(cMoreIndepthData::ATTRIBUTE_ITL) * halve;
        // Raising all six is fine for a hit with one element, since a multiplier on an attack
        // value of 0 adds nothing.
        for (int i = cElementStats::ELEMENT_MAGICAL; i < cElementStats::TOTAL; ++i)
            h->addElementStat_MULT(i, rise);
    } else {
        h->addElementStat_MULT(cElementStats::ELEMENT_PHYSICAL, base(cMoreIndepthData::ATTRIBUTE_STR) * halve);
    }
}

// ---- Player totals ----------------------------------------------------------------------------------------

void cFormulaManagerBH::calcTHP_Player(cEntity* e) {
    if (!e || !e->mPlayerData) return;
    cPlayerData* p = e->mPlayerData;
    const float l = static_cast<float>(p->mLevel);
    // Level 10 with STR 20, END 30 and both multipliers at 1 gives 200 + 640 + 68 + 570 = 1478.
    e->mStatTHP = (200 + l * l * 6.4f + attribute(p, cMoreIndepthData::ATTRIBUTE_STR) * 3.4f +
                   attribute(p, cMoreIndepthData::ATTRIBUTE_END) * 19) *
                  p->mEquipBuffTotal_HPMult * p->mBuff_Ability_HPMult;
    // Current health is just cut down to a lower total; a higher total does not heal.
    if (e->mStatHP_ > e->mStatTHP) e->mStatHP_ = e->mStatTHP;
}

void cFormulaManagerBH::calcTMP_Player(cPlayerData* p) {
    if (!p) return;
    const float l = static_cast<float>(p->mLevel);
    // Level 10 with WIS 20 gives 100 + 200 + 340 = 640.
    p->mStatTMP = 100 + 2 * l * l + attribute(p, cMoreIndepthData::ATTRIBUTE_WIS) * 17;
    if (p->mStatMP > p->mStatTMP) p->mStatMP = p->mStatTMP;
}

void cFormulaManagerBH::calcTSP_Player(cPlayerData* p) {
    if (!p) return;
    const float l = static_cast<float>(p->mLevel);
    // Level 10 with END 30 gives 100 + 50 + 180 = 330.
    p->mStatTSP = 100 + 0.5f * l * l + attribute(p, cMoreIndepthData::ATTRIBUTE_END) * 6;
    if (p->mStatSP > p->mStatTSP) p->mStatSP = p->mStatTSP;
}

void cFormulaManagerBH::calc_SpellMults(cPlayerData* p) {
    if (!p) return;
    const float destruction = static_cast<float>(p->skill_GetLevel(DBSkillBH::rMagicDestruction));
    const float restoration = static_cast<float>(p->skill_GetLevel(DBSkillBH::rMagicRestoration));
    const float itl = attribute(p, cMoreIndepthData::ATTRIBUTE_ITL);
    // Both fields are input as well as result, so a second run on the same values would compound
    // them. Starting from 0, ITL 20 and skill level 50 give (1 + 0.9 + 0.5) * 4.2 = 10.08 for
    // attack and 1 + 0.7 + 0.5 = 2.2 for restoration.
    p->mBuff_Spell_AttackMult_FromBuild =
        (p->mBuff_Spell_AttackMult_FromBuild + 1 + itl * 0.045f + destruction * 0.01f) * 4.2f;
    p->mBuff_Spell_RestorativeMult_FromBuild += 1 + itl * 0.035f + restoration * 0.01f;
}

float cFormulaManagerBH::towardsAttack_Attributes_MeleeAndRanged_ItemBasedAttack_CalcAttributesContribution(
    cPlayerData* p, cItemData* itemDataIn, cElementData* e) {
    if (!p || !itemDataIn || !e) return 0;
    float sum = 0;
    // An attribute counts just where both the element and the item have a multiplier for it: 38 /
    // 19 * 1 * 0.5 adds 1.
    for (int a = 0; a < cMoreIndepthData::ATTRIBUTE_MAX; ++a)
        sum += attribute(p, a) / 19.0f * e->mAttributeBonusMults[static_cast<size_t>(a)] *
               itemDataIn->mWeaponAttributeMult[a];
    return sum;
}

float cFormulaManagerBH::towardsAttack_Attributes_MeleeAndRanged_ItemBasedAttack_CalcSkillContribution(
    cPlayerData* p, cItemData* itemDataIn) {
    if (!p || !itemDataIn) return 0;
    // Skill level 50 adds 0.5, and a collective skill at level 50 adds another 0.2.
    float sum = itemDataIn->mSkillData ? static_cast<float>(p->skill_GetLevel(itemDataIn->mSkillData)) / 100.0f : 0.0f;
    if (itemDataIn->mSkillData_CombatCollective)
        sum += static_cast<float>(p->skill_GetLevel(itemDataIn->mSkillData_CombatCollective)) / 100.0f * 0.4f;
    return sum;
}

void cFormulaManagerBH::towardsAttack_Ability(float& strengthMultIn, const cAbilityData* ab, const cPlayerData* p) {
    if (!ab || !p) return;
    // The test on s keeps an unset skill row from matching an ability that has no skill.
    auto either = [ab](const cSkillData* s) { return s && (ab->mSkillData == s || ab->mSkillData_Extra == s); };
    if (either(DBSkillBH::rMagicDestruction))
        strengthMultIn += p->mBuff_Spell_AttackMult_FromBuild * p->mBuff_Spell_AttackMult_FromStatusOrEquip;
    else if (either(DBSkillBH::rMagicRestoration))
        strengthMultIn += p->mBuff_Spell_RestorativeMult_FromBuild;
    // The element's bonus comes on top of the one above: an ability with Fire as its main skill
    // and destruction as its extra gets both. With a build multiplier of 10, a status multiplier
    // of 1.2 and Fire level 50, that adds 12 + 5 = 17.
    for (const cSkillData* element :
         {DBSkillBH::rMagicElement_Fire, DBSkillBH::rMagicElement_Ice, DBSkillBH::rMagicElement_Earth,
          DBSkillBH::rMagicElement_Dark, DBSkillBH::rMagicElement_Light})
        if (element && ab->mSkillData == element) {
            strengthMultIn += static_cast<float>(p->skill_GetLevel(element)) * 0.1f;
            break;
        }
}
