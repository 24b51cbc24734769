/*
 * Eases one severity towards its target and hands it to the linked particle modules as their
 * emission. setSeverity either jumps there and tells the modules at once, or only sets the target
 * and leaves the way there to updateManualWithDelta, which tells them on frames where the value
 * moved. The same update also rolls for the occasional sound.
 */
#include "ambience/cWeatherItem.h"

#include "ambience/cAudioSFX.h"
#include "ambience/cLightManager.h"
#include "ambience/cWeatherParticleSystemModule.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "minigames/cards/cCardGameManager.h"
#include "platform/Time.h"

void cWeatherItem::setSeverity(float valIn, bool transitionImmediately) {
    if (transitionImmediately) {
        // Current and target become equal here, so no later easing would report movement: the
        // modules have to be told now.
        mCurrentSeverity.setCurrentAndTarget_AsSame(valIn);
        syncToLinkedParticleSystemModules(true);
    } else {
        mCurrentSeverity.setTarget(valIn);
    }
}

void cWeatherItem::syncToLinkedParticleSystemModules(bool transitionImmediately) {
    for (cWeatherParticleSystemModule* m : mLinkedWeatherParticleSystemModules)
        if (m) m->particle_SetEmission(mCurrentSeverity.mCurrent, transitionImmediately);
}

void cWeatherItem::setAudioAmbienceToPlayEveryNowAndThen(cAudioClipGroup* audioIn, float onlyIfSeverityAbove) {
    mAudio_AmbienceToPlayEveryNowAndthen = audioIn;
    mAudio_AmbienceToPlayEveryNowAndthen_OnlyIfSeverityAbove = onlyIfSeverityAbove;
}

void cWeatherItem::updateManual(bool isCurrentlyVisibleOnMapOrLevel) {
    updateManualWithDelta(isCurrentlyVisibleOnMapOrLevel, pf::Time::deltaTime());
}

bool cWeatherItem::mayPlayOccasionalSound(bool isCurrentlyVisibleOnMapOrLevel) const {
    // An item without a sound stays silent through the pointer test, as the snow item does. The
    // severity limit is inclusive: with a limit of 0.5, a severity of exactly 0.5 passes.
    return isCurrentlyVisibleOnMapOrLevel && cGameSettings::WEATHER_ENABLED && mAudio_AmbienceToPlayEveryNowAndthen &&
           mCurrentSeverity.mCurrent >= mAudio_AmbienceToPlayEveryNowAndthen_OnlyIfSeverityAbove &&
           !cGameTimer::mIsPausedOverall && !cCardGameManager::isActive();
}

void cWeatherItem::updateManualWithDelta(bool isCurrentlyVisibleOnMapOrLevel, float dtIn) {
    // World time: the weather holds still while the world is paused.
    const bool moved = mCurrentSeverity.updateLinear(dtIn * cGameTimer::mTimerMult_Generic);
    if (moved && isCurrentlyVisibleOnMapOrLevel && cGameSettings::WEATHER_ENABLED) {
        // The false keeps particles already in the air while the severity fades.
        syncToLinkedParticleSystemModules(false);
        if (mSyncLightingIfUpdated) cLightManager::syncColor_IfInGame(false);
    }
    // The timer test keeps the roll from being made on every frame, which would tie the number of
    // sounds to the frame rate.
    if (mayPlayOccasionalSound(isCurrentlyVisibleOnMapOrLevel) && cUtil::isUniversalTimeActiveThisFrame_5000ms() &&
        cUtil::randomFloat(0.0f, 1.0f) <= cGameSettings::WEATHER_AUDIO_PLAYTHUNDER_CHANCEMULT)
        cAudioSFX::play(mAudio_AmbienceToPlayEveryNowAndthen, cUtil::randomFloat(0.3f, 1.0f));
}
