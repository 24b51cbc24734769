#include "ambience/cAudioAmbienceManagerBH.h"

#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cWeatherManager.h"
#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "platform/AudioSource.h"
#include "platform/Object.h"
#include "world/DBMap.h"
#include "world/cFadeManager.h"
#include "world/cMapManager.h"

namespace {
cAudioClipGroup* own(std::vector<std::unique_ptr<cAudioClipGroup>>& ownedIn, std::vector<std::string> pathsIn,
                     float volumeIn) {
    ownedIn.push_back(std::make_unique<cAudioClipGroup>(std::move(pathsIn)));
    ownedIn.back()->mVolume = volumeIn;
    return ownedIn.back()->sfx_SetProtection(-1);
}
} // namespace

void cAudioAmbienceManagerBH::init() {
    if (!sAmbience_FireLoop) {
        const std::string sfx(cGameSettings::PATH_AUDIO_SFX);
        sAmbience_FireLoop = own(mOwned, {sfx + "fireloop"}, 1.0f);
        sAmbience_RainLoop = own(mOwned, {sfx + "nd_Rainloop"}, 0.3f);
        std::vector<std::string> dungeon;
        for (int i = 0; i < 53; ++i)
            dungeon.push_back(sfx + "ambience_dungeon_" + (i < 10 ? "0" : "") + std::to_string(i));
        sAmbience_DungeonSounds = own(mOwned, std::move(dungeon), 1.0f);
    }
    std::array<pf::AudioSource*, AMBIENCE_MAXCONTINUOUSSOUNDS> sources{};
    for (size_t i = 0; i < sources.size(); ++i)
        sources[i] = mContinuousSFX[i].mAudioSource_SFXOnly;
    mContinuousSFX = {};
    mContinuousSFX[AMBIENCE_FIRELOOP].mGroup = sAmbience_FireLoop;
    mContinuousSFX[AMBIENCE_RAINLOOP].mGroup = sAmbience_RainLoop;
    for (size_t i = 0; i < sources.size(); ++i) {
        Channel& c = mContinuousSFX[i];
        if (!c.mGroup) continue;
        // Each channel plays through a source of its own, so the variations of one loop never overlap; the
        // sources outlive the menu's rebuilds.
        if (!sources[i] && object())
            sources[i] = pf::Object::create("ambienceChannel", object())->addComponent<pf::AudioSource>();
        c.mAudioSource_SFXOnly = sources[i];
        if (c.mAudioSource_SFXOnly) c.mAudioSource_SFXOnly->setVolume(0.0f);
    }
    mHasChannels = true;
}

void cAudioAmbienceManagerBH::update() {
    updateGameLayer();
}

void cAudioAmbienceManagerBH::updateGameLayer() {
    if (!cCore::mAppState_QuickBool_IsInGame) return;
    if (cWeatherManager::mWeatherCurrentlyVisibleOnMapOrLevel && cGameSettings::WEATHER_ENABLED &&
        cWeatherManager::mInstance)
        volumePoints_Add(AMBIENCE_RAINLOOP, cWeatherManager::rainSeverity(),
                         1.0f - cFadeManager::mPercChanger.mCurrent);
    if (cUtil::isUniversalTimeActiveThisFrame_5000ms() &&
        (cUtil::isUniversalTimeActiveThisFrame_1000ms() || cGameTimer::mIsPausedOverall) &&
        cUtil::randomChance(0.036f)) {
        const cMapData* map = cMapManager::mCurrentMapData;
        if (map && map->mBaseType == DBMap::BASETYPE_DUNGEON)
            cAudioSFX::play(sAmbience_DungeonSounds, cUtil::randomFloat(0.1f, 1.0f));
    }
}

cAudioAmbienceManagerBH* cAudioAmbienceManagerBH::createInScene() {
    if (mInstance) return static_cast<cAudioAmbienceManagerBH*>(mInstance);
    pf::Object* o = pf::Object::create("AudioAmbienceManager");
    return o->addComponent<cAudioAmbienceManagerBH>();
}

void cAudioAmbienceManagerBH::resetAllForTest() {
    cAudioAmbienceManager::resetAllForTest();
}
