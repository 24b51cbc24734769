/*
 * Wraps one skeleton, in the world or on a window, and passes animation requests to its runtime
 * state by track. Most requests enter through play, which checks the track range, the last-asked
 * name and the lock before it starts an entry and stores the requested speed. syncTimeScale_All
 * later rescales the running entries from those stored speeds, so play and the sync share one
 * multiplier. Calls on a helper without a skeleton fall through the null state and do nothing.
 */
#include "entities/cSpineHelper.h"

#include "core/cUtil.h"
#include "platform/Object.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonGraphic.h"

cSpineHelper::cSpineHelper(pf::SkeletonAnimation* skeletonIn, pf::AnimationState::EventHandler handlerIn)
    : mSkeleton_Animation(skeletonIn) {
    mGameObject = skeletonIn ? skeletonIn->object() : nullptr;
    if (mGameObject) {
        mOriginalScale = mGameObject->localScale();
        mOriginalLocalPosition = mGameObject->localPosition();
    }
    if (skeletonIn) {
        // A fresh pose, but the whole-skeleton colour its template gave it stays (a spell's school tint).
        const pf::Color32 tint =
            skeletonIn->skeleton() ? skeletonIn->skeleton()->color() : pf::Color32{255, 255, 255, 255};
        skeletonIn->initialize(true);
        // Taken only after initialize(true), so that the pointer kept here, and the tint put back
        // through it, belong to the reinitialised skeleton.
        mSkeleton = skeletonIn->skeleton();
        if (mSkeleton) mSkeleton->setColor(tint);
        skeletonIn->state()->setEventHandler(std::move(handlerIn));
    }
    reset_InteruptTrack_All();
    mMeshRenderer = skeletonIn;
}

// A window skeleton gets no tint restore, and its mMeshRenderer and mOriginalLocalPosition keep
// their defaults. As mSkeleton_Animation stays null, the refresh and mask calls further down skip
// it.
cSpineHelper::cSpineHelper(pf::SkeletonGraphic* skeletonIn, pf::AnimationState::EventHandler handlerIn)
    : mSkeleton_Graphic(skeletonIn) {
    mGameObject = skeletonIn ? skeletonIn->object() : nullptr;
    if (mGameObject) mOriginalScale = mGameObject->localScale();
    if (skeletonIn) {
        skeletonIn->initialize(true);
        mSkeleton = skeletonIn->skeleton();
        skeletonIn->state()->setEventHandler(std::move(handlerIn));
    }
    reset_InteruptTrack_All();
}

pf::AnimationState* cSpineHelper::state() const {
    if (mSkeleton_Animation) return mSkeleton_Animation->state();
    if (mSkeleton_Graphic) return mSkeleton_Graphic->state();
    return nullptr;
}

pf::TrackEntry* cSpineHelper::current(int trackIn) const {
    pf::AnimationState* s = state();
    return s ? s->getCurrent(trackIn) : nullptr;
}

// Checks the range only; whether the track is locked is for play to decide. Tracks -1 and 7 are
// both refused, 0 and 6 pass.
bool cSpineHelper::trackUsable(int trackIn) const {
    if (trackIn >= 0 && trackIn < TRACKS_LOCKABLE) return true;
    // Track numbers come from content: one out of range is reported, never written past the lock table.
    cUtil::log("Skeleton track " + std::to_string(trackIn) + " is out of range 0-6; ignored");
    return false;
}

// The 0 returned does not tell the causes apart: bad track, lock, same name as before, or an
// animation that simply carries on.
float cSpineHelper::play(const std::string& animNameIn, bool loopIn, int trackIn, bool dontPlayIfAlreadyPlaying,
                         bool forceSkipToEnd, bool clearQueueNow, float speedIn, bool SETASCANNOTBEINTERUPED,
                         float mixSpeedMult, bool dontPlayIfLastPlayedWasThis) {
    if (!trackUsable(trackIn)) return 0;
    const size_t track = static_cast<size_t>(trackIn);
    // The list starts with 2 names; one growth to 7 already covers track 6.
    while (mLastPlayedAnimationArray.size() <= track)
        mLastPlayedAnimationArray.resize(mLastPlayedAnimationArray.size() + 5);
    // One past the highest track asked for, which is where syncTimeScale_All stops.
    if (trackIn >= mMaxTracksUsed) mMaxTracksUsed = trackIn + 1;
    // Compares with the name last accepted, even if that animation has finished since.
    if (dontPlayIfLastPlayedWasThis && mLastPlayedAnimationArray[track] == animNameIn) return 0;
    // The lock is tested before the name is stored, so a refused request leaves the remembered
    // name alone. play does not release a lock; reset_InteruptTrack or reset_InteruptTrack_All
    // does.
    if (mTrackEntry_CannotBeInteruptedBool[track]) return 0;
    mLastPlayedAnimationArray[track] = animNameIn;
    pf::AnimationState* s = state();
    if (!s) return 0;

    pf::TrackEntry* cur = s->getCurrent(trackIn);
    // forceSkipToEnd bypasses this shortcut, because the entry must then be set anew to jump to
    // its last pose.
    if (cur && dontPlayIfAlreadyPlaying && !forceSkipToEnd && cur->name() == animNameIn) {
        mTrackRequestedSpeed[track] = speedIn;
        cur->setTimeScale(speedIn * mPreviouslySyncedGameTimerMultValue);
        // Still playing: it carries on at the new speed. Finished: it starts again below.
        if (!cur->isComplete()) return 0;
    }

    pf::TrackEntry* e = s->setAnimation(trackIn, animNameIn, loopIn);
    if (!e) return 0;
    if (SETASCANNOTBEINTERUPED) mTrackEntry_CannotBeInteruptedBool[track] = true;
    // Stored without the multiplier, so it can be scaled again later: a speed of 1.5 at multiplier
    // 0.5 runs at 0.75.
    mTrackRequestedSpeed[track] = speedIn;
    e->setTimeScale(speedIn * mPreviouslySyncedGameTimerMultValue);
    // A larger mixSpeedMult means a longer cross-fade: 0.5 gives 0.2 seconds, 2 gives 0.8.
    e->setMixDuration(mixSpeedMult * MIXDURATION_BASE);
    if (forceSkipToEnd) {
        e->setTrackTime(e->duration());
        // The last pose shows at once, not after the cross-fade.
        e->setMixDuration(0);
    }
    if (clearQueueNow) s->clearNext(trackIn);
    if (mSkeleton_Animation) mSkeleton_Animation->refresh();
    return e->duration();
}

// Adds behind what the track plays without looking at the lock, so a locked track still accepts
// queued animations.
void cSpineHelper::queue(const std::string& animNameIn, bool loopIn, int trackIn) {
    if (!trackUsable(trackIn)) return;
    if (pf::AnimationState* s = state()) s->addAnimation(trackIn, animNameIn, loopIn, QUEUE_DELAY);
}

// The lock and the remembered name stay, so a play of that same name with
// dontPlayIfLastPlayedWasThis still returns 0 afterwards.
void cSpineHelper::clearTrack(int trackIn) {
    if (pf::AnimationState* s = state()) s->clearTrack(trackIn);
}

void cSpineHelper::resetToInitialState(int trackIn, float mixTimeIn) {
    if (pf::AnimationState* s = state()) s->setEmptyAnimation(trackIn, mixTimeIn);
}

void cSpineHelper::reset_InteruptTrack(int trackIn) {
    if (trackIn >= 0 && trackIn < TRACKS_LOCKABLE)
        mTrackEntry_CannotBeInteruptedBool[static_cast<size_t>(trackIn)] = false;
}

void cSpineHelper::reset_InteruptTrack_All() {
    mTrackEntry_CannotBeInteruptedBool.fill(false);
}

// Tells whether the track has a current entry; one that has completed can still be current, as
// play allows for.
bool cSpineHelper::isPlaying(int trackIn) const {
    return current(trackIn) != nullptr;
}

float cSpineHelper::getPercThroughTrackAnim_Slow(int trackIn) const {
    pf::TrackEntry* e = current(trackIn);
    // Covers an empty track and also a zero duration, which would otherwise divide by zero.
    if (!e || e->duration() <= 0) return 0;
    return e->trackTime() / e->duration();
}

void cSpineHelper::setCurrentSpeed(float speedIn, int trackIn) {
    if (pf::TrackEntry* e = current(trackIn)) e->setTimeScale(speedIn);
}

void cSpineHelper::syncTimeScale_All(float gameTimerMultIn) {
    // Called every physics step by every owner: the work is done only when the multiplier moved.
    if (gameTimerMultIn == mPreviouslySyncedGameTimerMultValue) return;
    // Must be stored before the loop, because syncTimeScale reads it.
    mPreviouslySyncedGameTimerMultValue = gameTimerMultIn;
    for (int t = 0; t < mMaxTracksUsed && t < TRACKS_LOCKABLE; ++t)
        if (pf::TrackEntry* e = current(t)) syncTimeScale(e);
}

// Works from the requested speed, not from the entry's present time scale. That way a multiplier
// that drops to 0 and returns to 1 brings back a speed of 2 as 2, where scaling the present value
// would stay at 0.
void cSpineHelper::syncTimeScale(pf::TrackEntry* entryIn) {
    if (!entryIn) return;
    const int t = entryIn->trackIndex();
    const float requested = t >= 0 && t < TRACKS_LOCKABLE ? mTrackRequestedSpeed[static_cast<size_t>(t)] : 1.0f;
    entryIn->setTimeScale(requested * mPreviouslySyncedGameTimerMultValue);
}

// Talks to the object's skeleton directly: no lock, no remembered name and no game-timer
// multiplier take part, and the track number is not checked here.
void cSpineHelper::staticHelper_PlayAnimation(pf::Object* transformIn, const std::string& nameIn, int trackIn,
                                              bool loopIn, bool forceSkipToEnd, float mixSpeedMult) {
    pf::SkeletonAnimation* sa = transformIn ? transformIn->getComponent<pf::SkeletonAnimation>() : nullptr;
    if (!sa || !sa->state()) return;
    pf::TrackEntry* e = sa->state()->setAnimation(trackIn, nameIn, loopIn);
    if (!e) return;
    e->setMixDuration(mixSpeedMult * MIXDURATION_BASE);
    if (forceSkipToEnd) e->setTrackTime(e->duration());
}

void cSpineHelper::setSkin(const std::string& nameIn) {
    if (mSkeleton) mSkeleton->setSkin(nameIn);
    if (mSkeleton_Animation) mSkeleton_Animation->refresh();
}

void cSpineHelper::setMaskInteraction_None() {
    if (mSkeleton_Animation) mSkeleton_Animation->setMaskInteraction(pf::MaskInteraction::None);
}

void cSpineHelper::setMaskInteraction_VisibleInsideMask() {
    if (mSkeleton_Animation) mSkeleton_Animation->setMaskInteraction(pf::MaskInteraction::VisibleInsideMask);
}

void cSpineHelper::setColor(pf::Color32 c) {
    if (mSkeleton) mSkeleton->setColor(c);
    if (mSkeleton_Animation) mSkeleton_Animation->refresh();
}
