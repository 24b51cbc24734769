/*
 * Wraps an animator with a remembered name, a lock and a single queue slot. Requests go through
 * play, which refuses them while the lock is set; handleFinished releases the lock and starts the
 * queued follow-up. The owner must therefore report the end of a locked animation, or later play
 * calls stay refused.
 */
#include "core/cOrmetAnimationHelper.h"

#include "platform/Animator.h"

void cOrmetAnimationHelper::setSpeed(float speedIn) {
    if (mAnimator) mAnimator->speed = speedIn;
}

void cOrmetAnimationHelper::setPaused(bool pausedIn) {
    if (mAnimator == nullptr) return;
    if (pausedIn) {
        // Saved before the speed is zeroed, since resuming writes this value back.
        mPause_PreviousSpeed = mAnimator->speed;
        mAnimator->speed = 0;
        mAnimator->setEnabled(false);
    } else {
        mAnimator->speed = mPause_PreviousSpeed;
        mAnimator->setEnabled(true);
    }
}

void cOrmetAnimationHelper::play(const std::string& nameIn, bool dontPlayIfAlreadyPlaying, bool cantBeInterupted,
                                 int layerIn, bool forceReplay) {
    if (dontPlayIfAlreadyPlaying && nameIn == mCurrentlyPlayingAnimation) return;
    // A request refused here is dropped, not queued, and leaves the remembered name unchanged.
    if (mDoNotInteruptUntilFinished) return;
    // Name and lock are recorded even without an animator, so the lock then still needs
    // handleFinished to release it.
    mCurrentlyPlayingAnimation = nameIn;
    mDoNotInteruptUntilFinished = cantBeInterupted;
    if (mAnimator == nullptr) return;
    // Asking for the state already running keeps it going. A forced replay first puts the layer on its first state
    // from the start, so the asked one is entered afresh even when it was running.
    if (forceReplay) {
        if (const std::string& first = mAnimator->stateName(0, layerIn); !first.empty())
            mAnimator->play(first, layerIn, 0);
    } else if (mAnimator->isPlaying(layerIn) && mAnimator->currentState(layerIn) == nameIn) {
        return;
    }
    mAnimator->play(nameIn, layerIn, 0);
}

void cOrmetAnimationHelper::queue(const std::string& nameIn, int layerIn) {
    // There is one slot: a later call replaces a follow-up still waiting.
    mQueuedAnimationName = nameIn;
    mQueuedLayer = layerIn;
}

void cOrmetAnimationHelper::playQueued() {
    if (mQueuedAnimationName.empty()) return;
    std::string name = mQueuedAnimationName;
    mQueuedAnimationName.clear();
    play(name, false, false, mQueuedLayer, false);
}

void cOrmetAnimationHelper::handleFinished() {
    // Must come before playQueued, whose play call would otherwise be refused after the queue had
    // already been emptied.
    mDoNotInteruptUntilFinished = false;
    playQueued();
    mQueuedAnimationName.clear();
    mQueuedLayer = -1;
}
