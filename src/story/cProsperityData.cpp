/*
 * Tracks how complete a place is as a fraction from 0 to 1. Registration fills one fixed-size list
 * per kind; recalcProsperity turns the state of those entries into a target value, and
 * updateManual slides the shown value toward it and tells the minimap. The lists only point to
 * characters, quests and switches, so a change in one of them counts after the next
 * recalcProsperity.
 */
#include "story/cProsperityData.h"
#include <algorithm>

#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "story/DBQuest.h"
#include "story/cPOIData.h"
#include "story/cQuestData.h"
#include "story/cSwitchData.h"
#include "ui/hud/cWindow_Minimap.h"

namespace {
// A kind's list is sized once to its announced count; an add past it is a registration fault of the announcing
// table, kept out rather than written past the end.
template <typename T> void addTo(std::vector<T*>& arr, int& total, int preCount, T* item) {
    if (!item) return;
    // A negative count is raised to 0, since the cast would turn it into a huge size. With a count
    // of 0 the add is dropped below.
    if (arr.empty()) arr.assign(static_cast<size_t>(std::max(preCount, 0)), nullptr);
    if (total >= static_cast<int>(arr.size())) return;
    arr[static_cast<size_t>(total++)] = item;
}
} // namespace

// Registered entries stay. Clearing mHasBeenCalculatedYet makes the next recalcProsperity jump to
// its result instead of sliding up from 0.
void cProsperityData::resetToEmpty_ForNewGame() {
    mValue.setCurrentAndTarget_AsSame(0.0f);
    mHasBeenCalculatedYet = false;
    mHasBeenMarkedAsComplete = false;
}

void cProsperityData::addCharacterToArray(cCharacterData* c) {
    addTo(mCharacter_Residents, mCharacter_Residents_Total, mCharacter_Residents_INITDATABASEPRECOUNT, c);
}

void cProsperityData::addQuestToArray(cQuestData* q) {
    addTo(mQuestData, mQuest_Total, mQuest_INITDATABASEPRECOUNT, q);
}

void cProsperityData::addSwitchToArray(cSwitchData* s) {
    addTo(mSwitchData, mSwitch_Total, mSwitch_INITDATABASEPRECOUNT, s);
}

void cProsperityData::recalcProsperity() {
    const int kinds =
        (mCharacter_Residents.empty() ? 0 : 1) + (mQuestData.empty() ? 0 : 1) + (mSwitchData.empty() ? 0 : 1);
    float value = 0.0f;
    // Once the place is marked complete, a later loss such as a resident's death no longer lowers
    // the value.
    if (kinds == 0 || mHasBeenMarkedAsComplete) {
        // Without requirements the place shows 100 % but is never marked complete.
        value = 1.0f;
    } else {
        // Kinds weigh the same however many entries they have. With 4 residents and 2 quests a
        // resident adds 0.5 * 0.25 = 0.125 and a quest 0.5 * 0.5 = 0.25, so 3 residents and 1
        // quest met give 0.625.
        const float share = 1.0f / static_cast<float>(kinds);
        bool all = true;
        // The sum runs in single precision in this order: 9 of 12 shows 74 %, not 75.
        auto count = [&](bool met, size_t n) {
            if (met)
                value += share * (1.0f / static_cast<float>(n));
            else
                all = false;
        };
        for (cCharacterData* c : mCharacter_Residents) {
            // A boss counts once dead, any other resident while alive; an empty slot counts as
            // unmet.
            const bool boss = c && c->mType == DBCharacter::BASETYPE_BOSS;
            const bool dead = c && c->isDead();
            count(c && (boss ? dead : !dead), mCharacter_Residents.size());
        }
        for (int i = 0; i < mQuest_Total && i < static_cast<int>(mQuestData.size()); i++) {
            const cQuestData* q = mQuestData[static_cast<size_t>(i)];
            count(q && q->mState == DBQuest::STATE_COMPLETE, mQuestData.size());
        }
        for (cSwitchData* s : mSwitchData)
            count(s && s->mIsActive, mSwitchData.size());
        // The value is set to 1 outright, as the rounded shares need not add up to it exactly.
        if (all) {
            cGameChanger::poi_MarkAsComplete(mLinkedPOIData);
            value = 1.0f;
        }
    }
    if (!mHasBeenCalculatedYet) {
        mValue.setCurrentAndTarget_AsSame(value);
        mHasBeenCalculatedYet = true;
    } else {
        mValue.setTarget(value);
    }
}

void cProsperityData::updateManual() {
    updateManual(pf::Time::deltaTime());
}

void cProsperityData::updateManual(float deltaIn) {
    if (mValue.mCurrent == mValue.mTarget) return;
    // The move is clamped at the target, so the equality test above can end it: with mSpeed 0.3
    // and a delta of 0.5 the step is 0.15, and 0.9 on the way to 1.0 lands on 1.0.
    const float step = mValue.mSpeed * deltaIn;
    if (mValue.mCurrent < mValue.mTarget)
        mValue.mCurrent = std::min(mValue.mCurrent + step, mValue.mTarget);
    else
        mValue.mCurrent = std::max(mValue.mCurrent - step, mValue.mTarget);
    if (cWindow_Minimap::mSpecificClassInstance) cWindow_Minimap::mSpecificClassInstance->sync_IfPOIIs(mLinkedPOIData);
}
