// The skill experience family: awards to one skill record with its level-up loop, the shared award of
// skill orbs, and the defence and armour training of being hit.
#include <algorithm>

#include "combat/cFormulaManager.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "content/DBElementBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "menus/cWindow_Skills.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "saves/cGameSaveManager.h"
#include "story/DBAchievement.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"

namespace {
// Applied after the split: an award of 100 between two gives each 100 / 2 * 1.4 = 70, before their
// own gain multipliers.
constexpr float SHARE_BONUS_PLAYERS = 1.4f;
constexpr float ARMOUR_FACTOR = 1.5f;
} // namespace

// The rule hub is told before any check, so it also hears of awards that are refused below.
// skill_GiveExp_All goes straight to the cSkill overload and sends no such notice.
float cGameChanger::skill_GiveExp(cEntity* e, cSkillData* skillIn, float amountIn, float multIn, bool showMessage) {
    if (mInstance) mInstance->notify_SkillGiveExp(e, skillIn, amountIn, multIn);
    if (!e || !e->mPlayerData || !skillIn) return 0.0f;
    return skill_GiveExp(e, e->mPlayerData->skill_Get(skillIn), amountIn, multIn, showMessage);
}

// Returns the experience after all multipliers, or 0 when refused; the full figure comes back even
// if the level cap discards part of it.
float cGameChanger::skill_GiveExp(cEntity* e, cSkill* s, float amountIn, float multIn, bool showMessage) {
    // 1. Skill experience is never taken away.
    if (!(multIn > 0.0f) || !(amountIn > 0.0f) || !e || !e->mPlayerData || !s) return 0.0f;
    if (s->mLevel > cGameSettings::SKILL_MAXLEVEL - 1) return 0.0f;
    // 2.
    const float amt = cGameSettings::MODE_SPEEDRUN ? amountIn * cGameSettings::SPEEDRUN_SKILLEXPMULT : amountIn;
    const float got = amt * multIn * e->mPlayerData->mBuff_SkillEXPGainMult;
    if (!(got > 0.0f)) return 0.0f;
    // 3.
    s->mEXP = std::max(s->mEXP + got, 0.0f);
    // 4.
    if (s->mEXP > s->mEXPTNL) {
        // Strictly greater, so a bar filled exactly does not level yet. With 250 experience and a
        // threshold that stays 100, the loop runs twice (150, then 50) and gives two levels.
        while (s->mEXP > s->mEXPTNL) {
            skill_HandleLevelUp(e->mPlayerData, s);
            if (s->mLevel >= cGameSettings::SKILL_MAXLEVEL) {
                // At the cap the leftover is dropped and the bar rests at 0 of 100.
                s->mEXP = 0;
                s->mEXPTNL = 100;
                break;
            }
            // The old threshold must be paid before it is replaced. The level is already raised,
            // so calcSkillEXPTNL works from the new one.
            s->mEXP -= s->mEXPTNL;
            s->mEXPTNL =
                cFormulaManager::mInstance ? cFormulaManager::mInstance->calcSkillEXPTNL(e->mPlayerData, s) : 100.0f;
        }
        // Runs after the loop: a jump of several levels makes one recalculation and one notice,
        // with the final level.
        e->recalc_Entity(true);
        if (DBAchievement::mInstance) DBAchievement::mInstance->notify_SkillLevelUp(s->mSkillData, s->mLevel);
    }
    // 5.
    cPlayer* seat = e->mControlledByPlayer;
    cWindow_Skills* w = seat && seat->mPlayerWindow ? seat->mPlayerWindow->mWindow_Skills : nullptr;
    if (w && w->mIsActive) w->sync();
    // 6.
    if (showMessage && seat)
        cWindow_Message::reqNew_OK(seat, cLanguage::skill_Experience_GainGeneric(s->mSkillData, got), nullptr,
                                   cLanguage::SKILL_EXPERIENCE_GAINED);
    return got;
}

void cGameChanger::skill_HandleLevelUp(cPlayerData*, cSkill* s) {
    if (s) s->mLevel++;
}

// eIn is listed first without the active, alive and in-party tests the others must pass. Returns
// the largest single award, not the sum.
float cGameChanger::skill_GiveExp_All(cEntity* eIn, cSkillData* skillDataIn, float amountIn, float multIn) {
    if (!skillDataIn || !eIn || !eIn->mPlayerData) return 0.0f;
    auto& list = cGameSaveManager::mPlayerEntitiesInGameSave_WORKING_USEWITHLOOPS;
    list.fill(nullptr);
    size_t n = 0;
    list[n++] = eIn;
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave)
        if (e && e->mIsActive && e != eIn && e->mPlayerData && !e->mIsDead &&
            e->mPlayerData->mPlayerState == cPlayerData::STATE_ACTIVE_IN_PARTY && n < list.size())
            list[n++] = e;
    float amount = amountIn * multIn;
    if (n >= 2) amount = amount / static_cast<float>(n) * SHARE_BONUS_PLAYERS;
    float best = 0;
    // The multiplier is already in the shared amount: each receiver's award must not apply it again.
    for (size_t i = 0; i < n; ++i)
        best =
            std::max(best, skill_GiveExp(list[i], list[i]->mPlayerData->skill_Get(skillDataIn), amount, 1.0f, false));
    return best;
}

void cGameChangerBH::skill_GiveExp_FromPlayerBeenHit(cEntity* e, float damageDelt, cProjectile* p) {
    if (!e || !e->mPlayerData || !(damageDelt < 0.0f)) return;
    // Damage arrives negative and the second minus turns it positive: -100 with a roll of 0.5
    // gives 50 times SKILL_GAINMULT_FROMBEINGHIT.
    const float a = cUtil::randomFloat(0.45f, 0.65f) * damageDelt * -cGameSettings::SKILL_GAINMULT_FROMBEINGHIT;
    const cElementData* element = p && p->mProjectileData ? p->mProjectileData->mCombat_Element : nullptr;
    const cPlayerData* d = e->mPlayerData;
    // A hit without a projectile or an element counts as physical; a hit trains either the magical
    // or the physical side, not both.
    if (element && element != DBElementBH::rPhysical) {
        skill_GiveExp(e, DBSkillBH::rDefensiveMagical, a, 1.0f, false);
        skill_GiveExp(e, DBSkillBH::rArmourMagic, a * ARMOUR_FACTOR * d->mEquipment_PercentageOfArmour_Magic, 1.0f,
                      false);
        return;
    }
    skill_GiveExp(e, DBSkillBH::rDefensivePhysical, a, 1.0f, false);
    // Armour awards follow the share worn: a share of 0.4 gives a * 1.5 * 0.4 = 0.6 a, and a share
    // of 0 gives an award that skill_GiveExp refuses.
    skill_GiveExp(e, DBSkillBH::rArmourAgile, a * ARMOUR_FACTOR * d->mEquipment_PercentageOfArmour_Agile, 1.0f, false);
    skill_GiveExp(e, DBSkillBH::rArmourHeavy, a * ARMOUR_FACTOR * d->mEquipment_PercentageOfArmour_Heavy, 1.0f, false);
}
