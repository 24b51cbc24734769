#pragma once

#include <string>

namespace pf {
class Animator;
}

// Drives an engine animator for the windows, widgets, cards, dropped items and skeleton-less entities
// that animate by sprite frames: one queued follow-up, and a mode in which the running animation may not
// be replaced until it reports that it has finished.
class cOrmetAnimationHelper {
public:
    pf::Animator* mAnimator = nullptr;
    std::string mCurrentlyPlayingAnimation;
    std::string mQueuedAnimationName;
    int mQueuedLayer = -1;
    bool mDoNotInteruptUntilFinished = false;
    float mPause_PreviousSpeed = 1;

    explicit cOrmetAnimationHelper(pf::Animator* animatorIn) : mAnimator(animatorIn) {}

    // The animator gives no reliable answer between states, so callers always treat it as playing.
    bool isPlaying() const { return true; }
    void setSpeed(float speedIn);
    void setPaused(bool pausedIn);
    void play(const std::string& nameIn, bool dontPlayIfAlreadyPlaying, bool cantBeInterupted, int layerIn,
              bool forceReplay);
    void queue(const std::string& nameIn, int layerIn);
    void playQueued();
    // The owner's end-of-animation event: unlocks, starts the queued follow-up and empties the queue.
    void handleFinished();
    void clearQueue() { mQueuedAnimationName.clear(); }
};
