#pragma once

#include <memory>
#include <string>

class cSpineHelper;

// A chain of (animation, track, loop) entries played together, such as a body's wings on track 2 beside its
// body on track 1.
class cSpineHelper_TrackAnimContainer {
public:
    std::string mAnimName;
    int mTrackIndex = 0;
    bool mLooped = false;
    std::shared_ptr<cSpineHelper_TrackAnimContainer> mLinkedSpineHelper;

    cSpineHelper_TrackAnimContainer(std::string animNameIn, bool looped, int trackIndexIn)
        : mAnimName(std::move(animNameIn)), mTrackIndex(trackIndexIn), mLooped(looped) {}

    void play(cSpineHelper* helperIn) const;
    void stopTracks(cSpineHelper* helperIn) const;
};
