#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SkeletonData.h"

namespace pf {

class Skeleton;

// One animation playing (or waiting) on a track.
class TrackEntry {
public:
    const Animation* animation() const { return mAnimation; }
    const std::string& name() const;
    int trackIndex() const { return mTrack; }
    bool loop() const { return mLoop; }
    // The animation's length in seconds (0 for the empty animation).
    float duration() const { return mAnimation ? mAnimation->duration : 0.0f; }
    float trackTime() const { return mTrackTime; }
    void setTrackTime(float t);
    float timeScale() const { return mTimeScale; }
    void setTimeScale(float s) { mTimeScale = s; }
    float mixDuration() const { return mMixDuration; }
    void setMixDuration(float d) { mMixDuration = d; }
    // A non-looping entry completes once its track time reaches its duration; a looping one never does.
    bool isComplete() const { return !mLoop && mTrackTime >= duration(); }
    // The entry queued behind this one, or null.
    TrackEntry* next() const { return mNext; }
    // The entry this one is cross-fading from, or null.
    TrackEntry* mixingFrom() const { return mMixingFrom; }
    float mixTime() const { return mMixTime; }
    // Seconds to wait (in the previous entry's track time) before this queued entry starts.
    float delay() const { return mDelay; }

private:
    friend class AnimationState;
    const Animation* mAnimation = nullptr;
    int mTrack = 0;
    bool mLoop = false;
    float mTrackTime = 0, mLastTime = -1;
    float mTimeScale = 1;
    float mMixDuration = 0, mMixTime = 0;
    float mDelay = 0;
    TrackEntry* mNext = nullptr;
    TrackEntry* mMixingFrom = nullptr;
    TrackEntry* mPoolNext = nullptr;
};

// Plays animations of one skeleton on numbered tracks. Higher tracks apply over lower ones; a new animation on a
// track cross-fades from the old one over the new entry's mix duration; queued entries start after a delay.
// Events keyed in an animation reach the handler with the entry (and so the track) that played them.
// Entries are pooled: after warm-up, playing and updating allocate nothing.
class AnimationState {
public:
    static constexpr int MaxTracks = 8;
    using EventHandler = std::function<void(TrackEntry* entry, const std::string& eventName)>;

    explicit AnimationState(const SkeletonData* data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData* data() const { return mData; }
    // Cross-fade time used when the new entry is not given one (0 = cut).
    float defaultMix = 0;

    // Replaces the track's animation (the queue is dropped). Null for an unknown name or track (one log line
    // per unknown name).
    TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    // Appends behind the track's last entry. A positive delay counts from that entry's start; zero or a negative
    // delay counts back from its end (for a looping entry, the end of its first loop). On an empty track the
    // entry starts at once.
    TrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay);
    // Fades the track's pose out to the setup pose over mixDuration, then the track is empty.
    TrackEntry* setEmptyAnimation(int track, float mixDuration);
    void clearTrack(int track);
    void clearTracks();
    // Drops every entry queued behind the track's current one.
    void clearNext(int track);
    TrackEntry* getCurrent(int track) const;
    int trackCount() const { return MaxTracks; }

    void setEventHandler(EventHandler h) { mHandler = std::move(h); }

    // Advances every track by dt (scaled per entry) and fires the events passed over.
    void update(float dt);
    // Poses the skeleton: bones from setup plus every track in order, attachments and colours where keyed.
    void apply(Skeleton& skeleton) const;

private:
    TrackEntry* newEntry(int track, const Animation* anim, bool loop);
    void freeEntry(TrackEntry* e);
    void freeChain(TrackEntry* e);
    void fireEvents(TrackEntry* e, float from, float to);
    void applyEntry(Skeleton& skeleton, const TrackEntry* e, float alpha, bool attachments) const;
    const Animation* findAnimationLogged(std::string_view name);

    const SkeletonData* mData;
    TrackEntry* mTracks[MaxTracks] = {};
    EventHandler mHandler;
    std::vector<std::unique_ptr<TrackEntry>> mAllEntries;
    TrackEntry* mFree = nullptr;
    // Events are collected during the step and delivered after it, so a handler may play animations.
    struct PendingEvent {
        TrackEntry* entry;
        int event;
    };
    std::vector<PendingEvent> mPending;
    // Entries replaced by a handler while events are delivered are freed afterwards.
    bool mDelivering = false;
    std::vector<TrackEntry*> mDeferredFree;
    inline static const Animation sEmpty{"<empty>", 0, {}, {}, {}};
};

} // namespace pf
