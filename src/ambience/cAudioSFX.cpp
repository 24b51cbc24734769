#include "ambience/cAudioSFX.h"

#include "core/cCore.h"

// Clip playback goes through the platform's audio once the sound table has its clips.
void cAudioSFX::play(cAudioClipGroup* clipGroupIn, float) {
    if (!clipGroupIn || !cCore::mWindowHasFocus) return;
}

void cAudioSFX::playFromDistance(cAudioClipGroup* clipGroupIn, const cMapPosition* posIn, float volumeMultIn) {
    if (!posIn) return;
    play(clipGroupIn, volumeMultIn);
}

void cAudioSFX::playFromDistance_OnlyIfVeryNear(cAudioClipGroup* clipGroupIn, const cMapPosition* posIn,
                                                float volumeMultIn) {
    if (!posIn) return;
    play(clipGroupIn, volumeMultIn);
}
