/*
 * Keeps the figures of a captured creature, with or without a live entity. Attribute points come
 * from three sources: those spent, those found and those still being edited. The totals and the
 * points left are derived from them, so both must be recalculated after a change. A full
 * recalculation refreshes these first, then health, experience and combat power.
 */
#include "entities/cCreatureParty.h"

#include <algorithm>

#include "combat/cFormulaManagerBH.h"
#include "core/cGameSettings.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"

// The base defaults stand (no attributes yet): capture and loading fill them in.
cCreatureParty::cCreatureParty(cEntity* eIn) {
    mLinkedEntity = eIn;
    static int32_t nextConfirmId = 0;
    if (++nextConfirmId <= 0) nextConfirmId = 1;
    mConfirmId = nextConfirmId;
}

void cCreatureParty::resetToEmpty_ForLoading() {
    attribute_ResetToEmpty_ForLoading();
    mCreatureParty_BelongToPartyLeader = nullptr;
    mSpecialPower_IsActive = false;
    mName.clear();
}

void cCreatureParty::attribute_ResetToEmpty_ForLoading() {
    for (size_t a = 0; a < static_cast<size_t>(ATTRIBUTE_MAX); ++a) {
        mAttribute_ManuallyAdded[a] = cGameSettings::ATTRIBUTE_NEWGAMEVAL[a];
        mAttribute_FoundByMap[a] = 0;
        mAttribute_CurrentlyEditing_PendingConfirm[a] = 0;
        mAttribute_Total[a] = mAttribute_ManuallyAdded[a];
    }
    mAttribute_PointsToSpend = 0;
}

// Dropping the pending points must be followed by the recount, since pending points count as used.
void cCreatureParty::attribute_ResetCurrentlyEditingPoints() {
    mAttribute_CurrentlyEditing_PendingConfirm.fill(0);
    attribute_RecalcPointsLeft();
}

void cCreatureParty::attribute_RecalcPointsLeft() {
    int used = 0;
    for (size_t a = 0; a < mAttribute_Total.size(); ++a)
        used += mAttribute_ManuallyAdded[a] + mAttribute_CurrentlyEditing_PendingConfirm[a];
    // Taking 2 points a level and a starting total of 10 as an example, a level 3 creature with 12
    // used has 2 * 3 + 10 - 12 = 4 left.
    mAttribute_PointsToSpend =
        mLevel * cGameSettings::ATTRIBUTE_POINTSAWARDEDEACHLEVEL + cGameSettings::ATTRIBUTE_NEWGAMEVAL_TOTAL - used;
}

void cCreatureParty::attribute_RecalcTotals() {
    for (size_t a = 0; a < mAttribute_Total.size(); ++a)
        mAttribute_Total[a] = mAttribute_ManuallyAdded[a] + mAttribute_FoundByMap[a];
}

void cCreatureParty::recalcAsCreature() {
    attribute_RecalcTotals();
    attribute_RecalcPointsLeft();
    mElementStats_Attack.reset();
    mElementStats_Defence.reset();
    mBuff_StealthValue = 0;
    mBuff_EXPGainMult = mBuff_SkillEXPGainMult = 1;
    // The health formula reads the combat power total, which is only refreshed below: it sees the previous
    // recalculation's total (0 right after a morph).
    const float thp = cFormulaManagerBH::calcTHP_CreatureParty(this);
    if (mLinkedEntity) {
        mLinkedEntity->mStatTHP = thp;
        // Health is only ever lowered here: 80 of 100 stays 80 when the total rises to 120, and
        // becomes 60 when it falls to 60.
        mLinkedEntity->mStatHP_ = std::min(mLinkedEntity->mStatHP_, thp);
    } else {
        mStatHP_Stored = std::min(mStatHP_Stored, thp);
    }
    mEXPTNL = cFormulaManagerBH::calcEXPTNL_CreatureParty(this);
    mCombatPower_CalculatedTotal = mCombatPower_FromGenetics + (mEntityData ? mEntityData->mLevel : 0) + mLevel;
}

void cCreatureParty::update(float deltaIn) {
    if (mImmortalAfterRespawn > 0) mImmortalAfterRespawn -= deltaIn;
}
