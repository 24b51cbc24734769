#pragma once

#include <vector>

#include "platform/Component.h"

class cAudioClipGroup;
class cMapPosition;

namespace pf {
class AudioSource;
}

// Sound effects from clip groups: the one entry point through which every sound effect starts. A play picks a
// variation, applies the sound-effect volume, may be attenuated by the distance to the camera, and is dropped when
// its group has spent its plays of the current repeat-protection window. The scene object is a singleton that
// survives scene changes; its per-frame call restarts the protection window. Each group plays through an audio
// source of its own, made from the sound-effect source template when the table sets the group up.
class cAudioSFX : public pf::Component {
public:
    inline static cAudioSFX* mInstance = nullptr;
    inline static bool mHasBeenInit = false;

    static constexpr float CANPLAYAGAIN_DELAY = 0.18f;
    inline static float mCanPlayAgainTimeLeft = CANPLAYAGAIN_DELAY;
    inline static int mSFX_CanPlayAgainArray_Total = 0;
    inline static std::vector<cAudioClipGroup*> mSFX_CanPlayAgainArray = std::vector<cAudioClipGroup*>(20, nullptr);

    void onCreate() override;
    void onDestroy() override;
    void update() override;

    // Plays one clip of the group; nothing for no group, while the window has no focus, or when the group's
    // plays of this window are spent.
    static void play(cAudioClipGroup* clipGroupIn, float volumeMultIn);
    // Falls linearly from 1 at the camera to 0 at the hearing distance; not played at 5 % or less.
    static void playFromDistance(cAudioClipGroup* clipGroupIn, const cMapPosition* posIn, float volumeMultIn);
    // The same against the very-near distance, × 1.2 and capped at 1; not played at 10 % or less.
    static void playFromDistance_OnlyIfVeryNear(cAudioClipGroup* clipGroupIn, const cMapPosition* posIn,
                                                float volumeMultIn);

    // The repeat-protection window: restarts every listed group's count once the window has run out.
    static void protectionWindow_Advance(float unscaledDeltaIn);
    // The source a group plays through; none for a group that was never set up.
    static pf::AudioSource* audioSource_Get(const cAudioClipGroup* clipGroupIn);
    // The sound-effect audio source template "_AB_audioSourceSFX" under the map-misc folder.
    static void registerTemplate();
    static void resetAllForTest();
};
