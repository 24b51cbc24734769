/*
 * Sets up the fire and rain channels and feeds the rain from the weather every frame in game; the
 * base class's lateUpdate then turns those points into loudness. Until init has run, added points
 * are dropped, and createInScene does not call it. Dungeon sounds bypass the channels and are
 * played directly as one-shots.
 */
#include "ambience/cAudioAmbienceManagerBH.h"

#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "ambience/cWeatherManager.h"
#include "app/api/cAppStatus.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "platform/AudioSource.h"
#include "platform/Object.h"
#include "world/DBMap.h"
#include "world/cFadeManager.h"
#include "world/cMapManager.h"

void cAudioAmbienceManagerBH::init() {
    std::array<pf::AudioSource*, AMBIENCE_MAXCONTINUOUSSOUNDS> sources{};
    // The sources are set aside before the channels are cleared and handed back below; otherwise
    // each further init would add another set of child objects.
    for (size_t i = 0; i < sources.size(); ++i)
        sources[i] = mContinuousSFX[i].mAudioSource_SFXOnly;
    mContinuousSFX = {};
    mContinuousSFX[AMBIENCE_FIRELOOP].mGroup = cAudioSFXBH::sAmbience_FireLoop;
    mContinuousSFX[AMBIENCE_RAINLOOP].mGroup = cAudioSFXBH::sAmbience_RainLoop;
    for (size_t i = 0; i < sources.size(); ++i) {
        Channel& c = mContinuousSFX[i];
        if (!c.mGroup) continue;
        // Each channel plays through a source of its own, so the variations of one loop never overlap; the
        // sources outlive the menu's rebuilds.
        if (!sources[i] && object()) {
            // Fire, at index 0, gets reserved channel 0; rain, at index 4, gets 1. Any other
            // channel given a group would also get 1.
            sources[i] = pf::Object::create("ambienceChannel", object())->addComponent<pf::AudioSource>();
            // The fire and the rain loop on the mixer's two kept channels, so a crowd of one-shots never
            // takes their voice.
            sources[i]->setReservedChannel(i == size_t(AMBIENCE_FIRELOOP) ? 0 : 1);
        }
        c.mAudioSource_SFXOnly = sources[i];
        if (c.mAudioSource_SFXOnly) c.mAudioSource_SFXOnly->setVolume(0.0f);
    }
    mHasChannels = true;
}

void cAudioAmbienceManagerBH::update() {
    updateGameLayer();
}

void cAudioAmbienceManagerBH::updateGameLayer() {
    if (!cAppStatus::mAppState_QuickBool_IsInGame) return;
    // With severity 0.8 and a fade value of 0.25 the rain gets 0.8 * 0.75 = 0.6 points. When a
    // condition fails nothing is added, and the next sync stops the loop.
    if (cWeatherManager::mWeatherCurrentlyVisibleOnMapOrLevel && cGameSettings::WEATHER_ENABLED &&
        cWeatherManager::mInstance)
        volumePoints_Add(AMBIENCE_RAINLOOP, cWeatherManager::rainSeverity(),
                         1.0f - cFadeManager::mPercChanger.mCurrent);
    // The roll stands last, so it is drawn only on frames where the timers agree, but before the
    // map is known to be a dungeon.
    if (cUtil::isUniversalTimeActiveThisFrame_5000ms() &&
        (cUtil::isUniversalTimeActiveThisFrame_1000ms() || cGameTimer::mIsPausedOverall) &&
        cUtil::randomChance(0.036f)) {
        const cMapData* map = cMapManager::mCurrentMapData;
        if (map && map->mBaseType == DBMap::BASETYPE_DUNGEON)
            cAudioSFX::play(cAudioSFXBH::sAmbience_DungeonSounds, cUtil::randomFloat(0.1f, 1.0f));
    }
}

cAudioAmbienceManagerBH* cAudioAmbienceManagerBH::createInScene() {
    // The cast holds only if the existing instance was created as this class.
    if (mInstance) return static_cast<cAudioAmbienceManagerBH*>(mInstance);
    pf::Object* o = pf::Object::create("AudioAmbienceManager");
    return o->addComponent<cAudioAmbienceManagerBH>();
}

void cAudioAmbienceManagerBH::resetAllForTest() {
    cAudioAmbienceManager::resetAllForTest();
}
