// The slow motion's start and end sounds are rows of the sound table, so they are played from here.
#include "core/cGameTimer.h"

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"

void cGameTimer::sfx_PlaySlowMo(bool start) {
    cAudioSFX::play(start ? cAudioSFXBH::sSlowMo_Start : cAudioSFXBH::sSlowMo_End, 1);
}
