#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/AnimationState.h"
#include "platform/Math.h"

namespace pf {
class Object;
class Skeleton;
class SkeletonAnimation;
class SkeletonGraphic;
} // namespace pf

// The one way every skeleton of the game is animated, in the world or on a window. On top of the skeleton runtime
// it keeps, per track, the name last asked for, a lock against interruption and the requested speed, which it
// multiplies by the game-timer multiplier so slow motion slows skeletons too. Tracks 0 to 6 only.
class cSpineHelper {
public:
    static constexpr int TRACKS_LOCKABLE = 7;
    static constexpr float MIXDURATION_BASE = 0.4f;
    static constexpr float QUEUE_DELAY = -0.1f;

    pf::Object* mGameObject = nullptr;
    pf::SkeletonAnimation* mSkeleton_Animation = nullptr;
    pf::SkeletonGraphic* mSkeleton_Graphic = nullptr;
    pf::Skeleton* mSkeleton = nullptr;
    // The component that draws the skeleton (its slot sprites).
    pf::SkeletonAnimation* mMeshRenderer = nullptr;
    std::vector<std::string> mLastPlayedAnimationArray = std::vector<std::string>(2);
    std::array<bool, TRACKS_LOCKABLE> mTrackEntry_CannotBeInteruptedBool{};
    float mPaused_PreviousSpeed = 1;
    pf::Vec2 mOriginalScale{1, 1};
    pf::Vec2 mOriginalLocalPosition;
    int mMaxTracksUsed = 0;
    float mPreviouslySyncedGameTimerMultValue = 1;
    std::array<float, TRACKS_LOCKABLE> mTrackRequestedSpeed{1, 1, 1, 1, 1, 1, 1};

    cSpineHelper(pf::SkeletonAnimation* skeletonIn, pf::AnimationState::EventHandler handlerIn);
    cSpineHelper(pf::SkeletonGraphic* skeletonIn, pf::AnimationState::EventHandler handlerIn);

    // Returns the animation's duration in seconds, or 0 when nothing was started.
    float play(const std::string& animNameIn, bool loopIn, int trackIn, bool dontPlayIfAlreadyPlaying,
               bool forceSkipToEnd, bool clearQueueNow, float speedIn, bool SETASCANNOTBEINTERUPED, float mixSpeedMult,
               bool dontPlayIfLastPlayedWasThis);
    void queue(const std::string& animNameIn, bool loopIn, int trackIn);
    void clearTrack(int trackIn);
    void resetToInitialState(int trackIn, float mixTimeIn);
    void reset_InteruptTrack(int trackIn);
    void reset_InteruptTrack_All();
    bool isPlaying(int trackIn) const;
    float getPercThroughTrackAnim_Slow(int trackIn) const;
    void setCurrentSpeed(float speedIn, int trackIn);
    // Pausing changes nothing: the game-timer multiplier already stops skeletons.
    void setPaused(bool) {}
    void syncTimeScale_All(float gameTimerMultIn);
    void syncTimeScale(pf::TrackEntry* entryIn);
    static void staticHelper_PlayAnimation(pf::Object* transformIn, const std::string& nameIn, int trackIn, bool loopIn,
                                           bool forceSkipToEnd, float mixSpeedMult);

    void setSkin(const std::string& nameIn);
    void setMaskInteraction_None();
    void setMaskInteraction_VisibleInsideMask();

    pf::AnimationState* state() const;
    pf::TrackEntry* current(int trackIn) const;
    // Whole-skeleton tint and alpha.
    void setColor(pf::Color32 c);

private:
    bool trackUsable(int trackIn) const;
};
