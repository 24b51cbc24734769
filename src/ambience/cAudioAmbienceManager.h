#pragma once

#include <array>
#include <memory>

#include "platform/Component.h"

class cAudioClip;
class cAudioClipGroup;
class cMapPosition;
namespace pf {
class AudioSource;
}

// The running state of one channel beside its clip group and audio source; whether it loops and its points
// factor are the group's own, as the sound table set them up.
struct cAmbienceChannel {
    cAudioClipGroup* mGroup = nullptr;
    pf::AudioSource* mAudioSource_SFXOnly = nullptr;
    float mAmbienceSpecific_VolumePoints = 0.0f;
    bool mAmbienceSpecific_JustBeenSynced = false;
    float mAmbienceSpecific_VolumePoints_MultFromAudioClip = 1.0f;
    // Each channel keeps its own toggle, so a fire beside the rain does not freeze the rain's loudness.
    bool mEveryOtherFrame = false;
    cAudioClip* mWorkingClip = nullptr;
};

// Continuous ambience (nearby fires, the rain) driven by volume points: sources add points to a channel each
// frame, nearer ones more, and after all per-frame updates each channel turns the points of that frame into the
// loudness of its looping sound, or stops it when nothing asked. The game layer chooses the channels.
class cAudioAmbienceManager : public pf::Component {
public:
    static constexpr int AMBIENCE_MAXCONTINUOUSSOUNDS = 5;
    static constexpr int AMBIENCE_FIRELOOP = 0;
    static constexpr int AMBIENCE_NONLOOPED_FLOORSPIKES_UP = 1;
    static constexpr int AMBIENCE_NONLOOPED_FLOORSPIKES_DOWN = 2;
    static constexpr int AMBIENCE_NONLOOPED_ROTATINGSPINNERS = 3;
    static constexpr int AMBIENCE_RAINLOOP = 4;

    using Channel = cAmbienceChannel;

    inline static cAudioAmbienceManager* mInstance = nullptr;
    // Empty until the main menu first starts; an entry without a group is an empty channel.
    inline static std::array<Channel, AMBIENCE_MAXCONTINUOUSSOUNDS> mContinuousSFX{};
    inline static bool mHasChannels = false;

    ~cAudioAmbienceManager() override;
    void onCreate() override;
    void lateUpdate() override { syncAll(); }
    virtual void init() {}

    // A source at a map position: full points at the camera, none from 1.6 scene units on; capped at 1.
    static void volumePoints_Add(int ambienceType, const cMapPosition& mapPositionIn, float multIn);
    // A given amount (the rain by its severity).
    static void volumePoints_Add(int ambienceType, float manualAmount, float multIn);
    static void syncVolume(Channel& audioIn);
    static void syncAll();
    static void resetAllFromGameExit();
    // The loudness the channel's source was given (0 when it has none).
    static float channelVolume(int ambienceType);
    static bool channelPlaying(int ambienceType);

    static void resetAllForTest();

protected:
    static Channel* channel(int ambienceType);
    static bool addFirst(Channel& c);
};
