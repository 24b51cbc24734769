/*
 * Keeps an entity's status effects: adds or refreshes them, ticks them, ends them and shows the
 * result in the player windows. mHasStatus tells whether a row is active without a search, so the
 * add and remove paths change it together with the status's active flag. Ended statuses stay in
 * their slots for findFree to hand out again. Ticking collects the requests for a recalculation
 * and answers them with a single one after the loop.
 */
#include "combat/cEntityExtension_Status.h"

#include <algorithm>
#include <cmath>

#include "combat/DBStatus.h"
#include "combat/cStatusData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "rules/cActionManager.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cGUIModule_StatusIconBar.h"
#include "ui/hud/cWindow_PlayerStats.h"

cEntityExtension_Status::cEntityExtension_Status(cEntity* entityIn)
    : mLinkedEntity(entityIn), mHasStatus(static_cast<size_t>(std::max(0, DBStatus::mTotal)), false) {
    mStatusArray.resize(SLOTS_INITIAL);
}

// Goes through all slots, not just those below mTotal, because clearAll sets mTotal to 0 and
// leaves the records in place.
cEntityExtension_Status::~cEntityExtension_Status() {
    for (auto& s : mStatusArray)
        if (s) s->removeGameObjectOnly_Immediately_FromEntityOutOfScope();
}

bool cEntityExtension_Status::hasStatus(int statusIndexIn) const {
    return statusIndexIn >= 0 && statusIndexIn < static_cast<int>(mHasStatus.size()) && mHasStatus[statusIndexIn];
}

// Caps the strength when the row has a positive maximum, then halves a harmful one and limits it
// to 10. Strength 8 on a harmful row with maximum 6 becomes 6, then 3; strength 30 without a
// maximum becomes 15, then 10.
float cEntityExtension_Status::resolveStrength(const cStatusData* d, float s) {
    if (d->mStrengthMult_Max > 0.0f) s = std::min(s, d->mStrengthMult_Max);
    if (!d->mIsBeneficial) {
        s *= 0.5f;
        if (s > 10.0f) s = 10.0f;
    }
    return s;
}

// Two fifths of the base ticks are fixed and three fifths scale with strength; a fraction is
// dropped. A base of 10 gives 10 ticks at strength 1, 16 at 2 and 7 at 0.5.
int32_t cEntityExtension_Status::ticksForStrength(const cStatusData* d, float s) {
    const float b = d->mTick_Total_Base;
    return static_cast<int32_t>(s * b * 0.6f + b * 0.4f);
}

cStatus* cEntityExtension_Status::getStatus(const cStatusData* d) const {
    if (!d || !hasStatus(d->mIndexInDatabase)) return nullptr;
    for (int i = 0; i < mTotal; ++i) {
        cStatus* s = mStatusArray[static_cast<size_t>(i)].get();
        if (s && s->mIsActive && s->mStatusData == d) return s;
    }
    return nullptr;
}

// Returns a record that is still inactive; the caller has to fill and activate it, or the next
// call hands out the same one.
cStatus* cEntityExtension_Status::findFree() {
    for (int i = 0; i < mTotal; ++i) {
        cStatus* s = mStatusArray[static_cast<size_t>(i)].get();
        if (s && !s->mIsActive) return s;
    }
    // The slots go from 4 to 9 to 14. After clearAll the slot at mTotal may already hold a record,
    // which is then reused.
    if (mTotal >= static_cast<int>(mStatusArray.size())) mStatusArray.resize(mStatusArray.size() + SLOTS_GROWTH);
    auto& slot = mStatusArray[static_cast<size_t>(mTotal)];
    if (!slot) slot = std::make_unique<cStatus>(this);
    mTotal++;
    return slot.get();
}

bool cEntityExtension_Status::addStatus(cStatusData* d, float mult, bool processFirstTickNow, bool syncGUINow,
                                        cStatus*& statusRef) {
    statusRef = nullptr;
    if (!d) return false;
    // A list made before the table grew still answers for every row.
    if (d->mIndexInDatabase >= static_cast<int>(mHasStatus.size()))
        mHasStatus.resize(static_cast<size_t>(d->mIndexInDatabase) + 1, false);
    const float s = resolveStrength(d, mult);
    if (cStatus* existing = getStatus(d)) {
        statusRef = existing;
        // A weaker application changes nothing, while an equal one refreshes ticks and duration.
        // Both strengths have been through resolveStrength, so they compare on the same scale.
        if (s < existing->mStrengthMult) return false;
        existing->mStrengthMult = s;
        existing->mNumberOfTicksLeft = ticksForStrength(d, s);
        existing->mTickDurationLeft = d->mTick_Duration_Base;
        if (processFirstTickNow && d->mBaseType == DBStatus::TYPE_TICKBASEDACTION) existing->runTickAction();
        return true;
    }
    cStatus* st = findFree();
    // The record may come from an ended status, so its old buffs and extra value have to go first.
    st->mBuff_Copy.clear();
    st->mExtraValue_ForMiscPurposes = 0.0f;
    st->mStatusData = d;
    st->mStrengthMult = s;
    st->mNumberOfTicksLeft = ticksForStrength(d, s);
    st->mTickDurationLeft = d->mTick_Duration_Base;
    mHasStatus[static_cast<size_t>(d->mIndexInDatabase)] = true;
    st->setActive(true, false);
    st->respawnGameObjectOnly_FromEntityInScope();
    // A new status just notes here that a first tick is wanted, whereas a refresh above runs its
    // tick action at once.
    st->mJustBeenInit_PlayFirstTickNow = processFirstTickNow;
    // The strength is applied when the entity is recalculated.
    st->mBuff_Copy.reserve(d->mBuffs.size());
    for (const cBuff& b : d->mBuffs)
        st->mBuff_Copy.emplace_back(b, 1.0f);
    if (syncGUINow) syncGUI();
    statusRef = st;
    return true;
}

bool cEntityExtension_Status::removeStatus(const cStatusData* d, bool syncGUINow) {
    return removeStatus(getStatus(d), syncGUINow);
}

bool cEntityExtension_Status::removeStatus(cStatus* s, bool syncGUINow) {
    if (!s) {
        if (syncGUINow) syncGUI();
        return false;
    }
    if (s->mStatusData && hasStatus(s->mStatusData->mIndexInDatabase))
        mHasStatus[static_cast<size_t>(s->mStatusData->mIndexInDatabase)] = false;
    s->setActive(false, false);
    if (syncGUINow) syncGUI();
    return true;
}

bool cEntityExtension_Status::removeAllHarmful(bool syncGUINow) {
    bool any = false;
    for (int i = 0; i < mTotal; ++i) {
        cStatus* s = mStatusArray[static_cast<size_t>(i)].get();
        if (!s || !s->mIsActive || !s->mStatusData || s->mStatusData->mIsBeneficial) continue;
        // The index needs no range check, as addStatus grew the list to cover this row.
        mHasStatus[static_cast<size_t>(s->mStatusData->mIndexInDatabase)] = false;
        s->setActive(false, false);
        any = true;
    }
    if (syncGUINow) syncGUI();
    return any;
}

void cEntityExtension_Status::clearAll(bool syncGUINow) {
    for (int i = 0; i < mTotal; ++i)
        if (cStatus* s = mStatusArray[static_cast<size_t>(i)].get()) s->setActive(false, true);
    mTotal = 0;
    std::fill(mHasStatus.begin(), mHasStatus.end(), false);
    if (syncGUINow) syncGUI();
}

void cEntityExtension_Status::updateManual(float deltaTime) {
    if (mTotal < 1) return;
    mIsEntityRecalcNeeded = false;
    // A tick may end the list's entity (and with it this list's contents); mTotal is read afresh each pass.
    for (int i = 0; i < mTotal; ++i) {
        cStatus* s = mStatusArray[static_cast<size_t>(i)].get();
        if (s && s->mIsActive && !s->updateManual_ReturnFalseForResyncNeeded(deltaTime)) mIsEntityRecalcNeeded = true;
    }
    if (mIsEntityRecalcNeeded) {
        if (mLinkedEntity) mLinkedEntity->recalc_Entity(true);
        syncGUI();
    }
}

void cEntityExtension_Status::syncGUI() {
    cEntity* e = mLinkedEntity;
    if (!e || !e->mPlayerData) return;
    // Without a controlling player the entity is shown as a companion in the main player's window.
    if (!e->mControlledByPlayer) {
        cPlayer* main = cPlayer::mMainPlayer;
        cPlayerWindowCollection* w = main ? main->mPlayerWindow : nullptr;
        if (w && w->mWindow_PlayerStats) w->mWindow_PlayerStats->syncCompanion_StatusOnly(e);
        return;
    }
    cPlayerWindowCollection* w = e->mControlledByPlayer->mPlayerWindow;
    if (w && w->mWindow_PlayerStats && w->mWindow_PlayerStats->mStatusIconBar)
        w->mWindow_PlayerStats->mStatusIconBar->sync(e);
}

void cEntityExtension_Status::respawnAndParentAllGameObjects_FromEntityInScope() {
    for (int i = 0; i < mTotal; ++i)
        if (cStatus* s = mStatusArray[static_cast<size_t>(i)].get()) s->respawnGameObjectOnly_FromEntityInScope();
}

void cEntityExtension_Status::removeAndUnparentAllGameObjects_FromEntityOutOfScope() {
    for (int i = 0; i < mTotal; ++i)
        if (cStatus* s = mStatusArray[static_cast<size_t>(i)].get())
            s->removeGameObjectOnly_Immediately_FromEntityOutOfScope();
}
