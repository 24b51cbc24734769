/*
 * Adds the scaled amount of one buff to running totals on the entity or its player data. The
 * totals grow with each call, so they must be back at their base values before a set of buffs is
 * applied again. Movement speed and confusion work on any entity; the other handled types need
 * player data and are skipped without it.
 */
#include "combat/cBuff.h"
#include "combat/cElementStats.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"

#include <algorithm>

void cEntity::recalc_CalcFromBuff(const cBuff* buffIn, bool isWeaponIn, float multIn) {
    if (!buffIn) return;
    const float a = buffIn->mAmount * multIn;
    cPlayerData* p = mPlayerData;
    // An element number from content outside the seven elements changes nothing.
    const int element = buffIn->mCustomInt1;
    const bool elementOk = element >= 0 && element < cElementStats::TOTAL;
    switch (buffIn->mType) {
    case cBuff::TYPE_MOVEMENT:
        // The floor applies after each buff, so order matters: from 1, adding -2 then 0.5 gives
        // 0.55, but 0.5 then -2 gives 0.05.
        mBuff_MovementSpeed = std::max(mBuff_MovementSpeed + a, 0.05f);
        break;
    case cBuff::TYPE_HPMULT:
        if (p) p->mEquipBuffTotal_HPMult += a;
        break;
    case cBuff::TYPE_ELEMENTAL_MOD_ATTACK:
        // Elemental attack on a weapon is kept out of the player-wide totals, while a weapon's
        // defence does count.
        if (p && !isWeaponIn && elementOk) p->mElementStats_Attack.mStat[element] += a;
        break;
    case cBuff::TYPE_ELEMENTAL_MOD_DEFENCE:
        if (p && elementOk) p->mElementStats_Defence.mStat[element] += a;
        break;
    case cBuff::TYPE_ELEMENTAL_MULT_ATTACK:
        if (p && !isWeaponIn && elementOk) p->mElementStats_Attack.mStat_MULT[element] += a;
        break;
    case cBuff::TYPE_ELEMENTAL_MULT_DEFENCE:
        if (p && elementOk) p->mElementStats_Defence.mStat_MULT[element] += a;
        break;
    case cBuff::TYPE_EXP_BOOST:
        if (p) p->mBuff_EXPGainMult += a;
        break;
    case cBuff::TYPE_SKILLEXP_BOOST:
        if (p) p->mBuff_SkillEXPGainMult += a;
        break;
    case cBuff::TYPE_HIDDEN_STATUSONLY_CONFUSION:
        // A plain switch: the amount is ignored.
        mBuff_IsConfused = true;
        break;
    case cBuff::TYPE_HIDDEN_STATUSONLY_STEALTH:
        if (p) p->mBuff_StealthValue += a;
        break;
    case cBuff::TYPE_SPELL_ATTACK_UP:
        if (p) p->mBuff_Spell_AttackMult_FromStatusOrEquip += a;
        break;
    case cBuff::TYPE_CRAFT_CHANCE_BUFF:
        if (p) p->mBuff_Ability_CraftmanshipMult += a;
        break;
    case cBuff::TYPE_KILLFRIENDLYNPC:
        if (p) p->mAllowHitFriendlyNPCs = true;
        break;
    default:
        break;
    }
}
