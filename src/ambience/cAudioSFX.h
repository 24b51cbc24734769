#pragma once

class cAudioClipGroup;
class cMapPosition;

// Sound effects from clip groups.
class cAudioSFX {
public:
    cAudioSFX() = delete;
    inline static cAudioClipGroup* sSlowMo_Start = nullptr;
    inline static cAudioClipGroup* sSlowMo_End = nullptr;

    // Plays one clip of the group; nothing for no group or while the window has no focus.
    static void play(cAudioClipGroup* clipGroupIn, float volumeMultIn);
    static void playFromDistance(cAudioClipGroup* clipGroupIn, const cMapPosition* posIn, float volumeMultIn);
    static void playFromDistance_OnlyIfVeryNear(cAudioClipGroup* clipGroupIn, const cMapPosition* posIn,
                                                float volumeMultIn);
};
