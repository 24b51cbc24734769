// Experience targets, kill experience, prices, the creature formulas and the journals.
#include <algorithm>
#include <cstdint>

#include "combat/cFormulaManagerBH.h"
#include "combat/cStatus.h"
#include "content/DBSkillBH.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeData.h"
#include "world/cItemDrop.h"

namespace {
// The whole-number hundreds of a level: 0 below 100, 1 from 100 to 199.
int32_t hundreds(int32_t levelIn) {
    return levelIn / 100;
}
int32_t skillLevel(const cSkill* s) {
    return s ? s->mLevel : 0;
}
} // namespace

float cFormulaManagerBH::calcEXPTNL(cPlayerData* pIn) {
    // The level is widened to 64 bits so that its square cannot overflow. A missing player counts
    // as level 0 and gets the flat 5; level 10 needs 12540.
    const int64_t l = pIn ? pIn->mLevel : 0;
    if (l == 0) return 5;
    return 40.0f + static_cast<float>(l * l) * 50.0f * 2.5f;
}

float cFormulaManagerBH::calcSkillEXPTNL(cPlayerData*, cSkill* skillIn) {
    // Widened for the same reason as the player level. A missing skill counts as level 0 and needs
    // 0.4, while level 10 needs 2000.4.
    const int64_t s = skillLevel(skillIn);
    return 0.4f + static_cast<float>(s * s) * 50.0f * 0.4f;
}

int32_t cFormulaManagerBH::calcEXPFromDeadEntity(cEntity* deadEntityIn, cEntity*) {
    const int32_t level = deadEntityIn && deadEntityIn->mEntityData ? deadEntityIn->mEntityData->mLevel : 0;
    // The fraction is dropped before the 11 is added: level 5 gives 37.5, then 37, then 48. An
    // entity without a body still yields 11.
    return static_cast<int32_t>(static_cast<float>(level) * 25.0f * 0.3f) + 11;
}

int32_t cFormulaManagerBH::calcItemPrice_Weapon(int32_t attackIn, int32_t rankIn) {
    // Each rank adds 0.24 of the base price. Attack 10 at rank 5 gives 87.3 x 2.2, cut down to
    // 192.
    return static_cast<int32_t>((5.0f + static_cast<float>(attackIn) * 8.23f) *
                                (1.0f + static_cast<float>(rankIn) / 5.0f * 1.2f));
}

int32_t cFormulaManagerBH::calcItemPrice_EquipNonWeapon(int32_t levelIn, int32_t rankIn, int32_t totalBuffsIn) {
    float x = 10.0f + static_cast<float>(levelIn) * 1.1f;
    // The number of buffs matters only as a threshold: two or more raise the price by the same
    // quarter. Level 10 at rank 0 costs 21 without them and 26 with them.
    if (totalBuffsIn >= 2) x *= 1.25f;
    return static_cast<int32_t>(x * (1.0f + static_cast<float>(rankIn) / 5.0f * 1.2f));
}

int32_t cFormulaManagerBH::creature_CalcAttributePointsPerLevel(cCreatureParty* c) {
    if (!c) return 5;
    int32_t rearing = 0;
    cEntity* leader = c->mCreatureParty_BelongToPartyLeader;
    if (leader && leader->mPlayerData) rearing = leader->mPlayerData->skill_GetLevel(DBSkillBH::rMonster_Rearing);
    // Each share is cut to a whole number on its own before adding. Genetics 10 and rearing 6 are
    // both worth 1.5, so the result is 1 + 1 + 5 = 7 and not 8.
    return static_cast<int32_t>(static_cast<float>(c->mCombatPower_FromGenetics) * 0.15f) +
           static_cast<int32_t>(static_cast<float>(rearing) * 0.25f) + 5;
}

float cFormulaManagerBH::creature_Morph_GetBonusMultFromLeader(cCreatureParty* c) {
    cEntity* leader = c ? c->mCreatureParty_BelongToPartyLeader : nullptr;
    if (!leader || !leader->mPlayerData) return 1;
    // Only 0.4 of the leader's raising bonus above 1 carries over. A raising multiplier of 1.5 and
    // loyalty 5 give 1.2 x 1.1 = 1.32.
    return (1.0f + (leader->mPlayerData->mBuff_Ability_Creature_RaisingMult - 1.0f) * 0.4f) *
           (1.0f + c->mLoyalty * 0.02f);
}

namespace {
// The share left after the creature's level is taken off: 0.99 at level 0 or without a creature,
// 0.59 at level 100.
float captureR(const cEntityData* creatureIn) {
    const float level = creatureIn ? static_cast<float>(creatureIn->mLevel) : 0.0f;
    return 1.0f - (level / 250.0f + 0.01f);
}
// The 0.1 keeps a skill below level 100 from zeroing the products it is used in. Level 50 gives
// 0.1 and level 150 gives 1.1.
float captureK(const cSkill* playerSkill) {
    return static_cast<float>(hundreds(skillLevel(playerSkill))) + 0.1f;
}
} // namespace

float cFormulaManagerBH::creature_CalcBaitAdditionAmount(float originalBaitAmountIn, const cSkill* playerSkill,
                                                         const cEntityData* creatureIn, float multIn) {
    const float defence = creatureIn ? creatureIn->mCreature_CaptureDefence : 0.0f;
    // Defence 0.5, creature level 100, skill 150, bait 10 and a multiplier of 1 give 0.5 x 0.59 x
    // 10 x 1.1 x 4 = 12.98. Without a creature the defence is 0 and so is the result.
    return defence * captureR(creatureIn) * originalBaitAmountIn * captureK(playerSkill) * 4.0f * multIn;
}

float cFormulaManagerBH::creature_CalcSkillEXP_FromBaitPotency(float finalBaitPotentcyAmountIn,
                                                               const cSkill* playerSkill,
                                                               const cEntityData* creatureIn) {
    const float defence = creatureIn ? creatureIn->mCreature_CaptureDefence : 0.0f;
    const float level = creatureIn ? static_cast<float>(creatureIn->mLevel) : 0.0f;
    const auto skill = static_cast<float>(skillLevel(playerSkill));
    // Takes the final bait amount, not the original one. Defence 0.5, creature level 20, skill 10
    // and bait 5 give 20 + (100 + 100) x 1.2 = 260.
    return 20.0f + ((1.0f - defence) * level * skill + (skill + 10.0f) * finalBaitPotentcyAmountIn) * 1.2f;
}

float cFormulaManagerBH::creature_CalcCanBeCaught(float originalSuccessRateIn, const cSkill* playerSkill,
                                                  const cEntityData* creatureIn, const cStatus* charmedStatusIn,
                                                  float multIn) {
    const float charm = charmedStatusIn ? charmedStatusIn->mExtraValue_ForMiscPurposes : 0.0f;
    const float defence = creatureIn ? creatureIn->mCreature_CaptureDefence : 0.0f;
    // A higher capture defence value raises the chance here, and it counts even without a charm.
    // Charm 20, skill 100, creature level 50 and defence 0.5 give (1.1 x 0.79 + 0.2) x 0.7, about
    // 0.75, when both multipliers are 1.
    const float chance = (charm / 20.0f * captureK(playerSkill) * captureR(creatureIn) + defence * 0.4f) * 0.7f *
                         originalSuccessRateIn * multIn;
    return std::clamp(chance, 0.0f, 1.0f);
}

float cFormulaManagerBH::creature_CalcSkillEXP_FromCaught(const cEntityData* creatureIn) {
    const float level = creatureIn ? static_cast<float>(creatureIn->mLevel) : 0.0f;
    return level * level;
}

// The whole-number share n / N never counts past one full set, and a target of none or fewer counts as met:
// an entry never goes above 1 and never divides by zero.
float cFormulaManagerBH::journal_Fishing_CalcCompletion(const cItemData_FishingData* f) {
    if (!f) return 0;
    const int needed = f->mTotalNeededForJournalCompletion;
    const bool reached = needed <= 0 || f->mNumberCaught >= needed;
    if (f->mHasCaughtHugeOne && reached) return 1;
    // Partial catches earn nothing: 9 of 10 counts as 0, and 10 of 10 as 0.9 until the huge one is
    // caught as well.
    const float sets = reached ? 1.0f : 0.0f;
    return sets * 0.9f + (f->mHasCaughtHugeOne ? 0.1f : 0.0f);
}

float cFormulaManagerBH::journal_EntityHunting_CalcCompletion(const cEntityData* e) {
    if (!e) return 0;
    float x = e->mHuntingJournal_NumberKilled < 100 ? static_cast<float>(e->mHuntingJournal_NumberKilled) / 100.0f : 1;
    // A drop list without drops counts as none.
    if (!e->mDropData.empty()) {
        size_t found = 0;
        for (const cItemDrop& d : e->mDropData)
            if (d.mHuntingJournal_HasBeenFound) ++found;
        // The drop share is all or nothing, so one drop not yet found withholds the whole 0.1.
        x = x * 0.9f + (found == e->mDropData.size() ? 0.1f : 0.0f);
    }
    // This scales what the kills and drops have already made. With 50 kills and all drops found,
    // 0.55 becomes 0.495, or 0.595 once the creature has been captured.
    if (e->captureDefence_CanBeCaptured()) return x * 0.9f + (e->mHuntingJournal_HasBeenCaptured ? 0.1f : 0.0f);
    return x;
}

float cFormulaManagerBH::journal_Crafting_CalcCompletion(const cRecipeData* r) {
    if (!r) return 0;
    // A target of 0 or less skips the division and counts as complete; 3 of 4 gives 0.75.
    if (r->mTotalNeededForMastery > 0 && r->mNumberSuccessfullyCreated < r->mTotalNeededForMastery)
        return static_cast<float>(r->mNumberSuccessfullyCreated) / static_cast<float>(r->mTotalNeededForMastery);
    return 1;
}
