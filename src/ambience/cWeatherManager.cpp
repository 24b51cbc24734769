/*
 * Keeps one static weather state and turns it into severities for a rain and a snow item, which
 * drive the particle modules. Each change goes through state_SetWeather, and state_Sync_Sub
 * carries the state to the scene object. The per-frame update eases both items and counts down to
 * the next change unless a region has pinned the weather. The state outlives the scene object, so
 * a map load calls state_SyncFromMapOrLevelLoad to bring the two in line.
 */
#include "ambience/cWeatherManager.h"

#include "ambience/cAudioSFXBH.h"

#include <algorithm>
#include <string>

#include "ambience/cLightManager.h"
#include "ambience/cWeatherParticleSystemModule.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "platform/Time.h"

void cWeatherManager::state_SetWeather(int stateIn, float severityIn_0to1, bool changeGraphicsNow,
                                       bool transitionImmediately, bool wasSetByRegion, bool randomiseTimeLeftNow) {
    cUtil::log("state_SetWeather, state=" + std::to_string(stateIn) +
               ", from region=" + (wasSetByRegion ? std::string("True") : std::string("False")));
    mCurrentState_Static = stateIn;
    // Keeps emission at or below each module's maximum: a request of 1.4 is stored as 1.
    mCurrentState_TargetSeverity = std::clamp(severityIn_0to1, 0.0f, 1.0f);
    mCurrentState_WasSetByRegion = wasSetByRegion;
    // A pinned state does not count down, so its one second is only a short remainder for when the
    // pin is lifted. With neither flag set, the time left stays as it was.
    if (wasSetByRegion)
        mCurrentState_TimeLeft_Seconds = 1.0f;
    else if (randomiseTimeLeftNow)
        mCurrentState_TimeLeft_Seconds = cUtil::randomFloat(60.0f, 360.0f);
    if (changeGraphicsNow) state_Sync_Sub(transitionImmediately);
}

void cWeatherManager::state_RandomiseNow_NormalOrRainOnly(bool immediately, bool forceDifferentState,
                                                          bool isFromRegionClosing, bool forceDoThis) {
    // The pin has to go first, or the next line would return and the region's weather would stay
    // after the region closed. With forceDoThis the roll passes a standing pin, and
    // state_SetWeather then clears it through its false argument.
    if (isFromRegionClosing) mCurrentState_WasSetByRegion = false;
    if (mCurrentState_WasSetByRegion && !forceDoThis) return;
    int next;
    // A forced change swaps clear and rain, and turns snow into clear. Snow is not a result of
    // either branch, so it has to be asked for through state_SetWeather.
    if (forceDifferentState)
        next = mCurrentState_Static == STATE_NORMAL ? STATE_RAINING : STATE_NORMAL;
    else
        next = cUtil::randomFloat(0.0f, 1.0f) < 0.5f ? STATE_RAINING : STATE_NORMAL;
    // A severity is rolled for clear weather too, but state_Sync_Sub uses 0 for both items in that
    // state.
    state_SetWeather(next, cUtil::randomFloat(cGameSettings::WEATHER_SEVERITY_MIN, cGameSettings::WEATHER_SEVERITY_MAX),
                     true, immediately, false, true);
}

void cWeatherManager::state_SyncFromMapOrLevelLoad(bool weatherVisibleOnThisMapOrLevel) {
    mWeatherCurrentlyVisibleOnMapOrLevel = weatherVisibleOnThisMapOrLevel;
    if (cGameSettings::WEATHER_ENABLED && mInstance) {
        for (cWeatherParticleSystemModule* m : mInstance->mWeatherParticleModule_AsArrayList)
            if (m) m->setVisible(weatherVisibleOnThisMapOrLevel);
        if (weatherVisibleOnThisMapOrLevel) {
            cUtil::log("STOP SNNOWING!");
            // An emission of 0 with an immediate transition also removes the flakes still in the
            // air, so none are left over from the map before.
            if (mInstance->mWeatherParticleModule_Snow)
                mInstance->mWeatherParticleModule_Snow->particle_SetEmission(0, true);
            // A fresh roll that overrides any region pin; the region sync after the load pins again.
            state_RandomiseNow_NormalOrRainOnly(true, false, false, true);
        }
    }
    // Where no roll was made, on a map without weather or with weather switched off, this call
    // alone brings the items to the stored state. After a roll it repeats the same values.
    state_Sync_Sub(true);
}

void cWeatherManager::state_Sync_Sub(bool transitionImmediately) {
    if (!mInstance) return;
    float rain, snow;
    switch (mCurrentState_Static) {
    case STATE_NORMAL:
        rain = snow = 0.0f;
        break;
    case STATE_RAINING:
        rain = mCurrentState_TargetSeverity;
        snow = 0.0f;
        break;
    case STATE_SNOWING:
        rain = 0.0f;
        snow = mCurrentState_TargetSeverity;
        break;
    // An unknown state leaves both items as they were.
    default:
        return;
    }
    // Both items are set on each change, so the old weather fades out while the new one fades in.
    // Rain at 0.6 followed by snow at 0.4 gives rain the target 0 and snow the target 0.4.
    mInstance->mWeather_Rain.setSeverity(rain, transitionImmediately);
    mInstance->mWeather_Snow.setSeverity(snow, transitionImmediately);
}

// Uses the eased severity and not the target, so the darkness grows and fades with the visible
// rain: halfway to full rain gives half the maximum.
float cWeatherManager::getCurrentWeatherDarkness_0IsNone() {
    if (!mInstance || !cGameSettings::WEATHER_ENABLED) return 0.0f;
    return mInstance->mWeather_Rain.mCurrentSeverity.mCurrent * cGameSettings::WEATHER_RAIN_MAX_DARKNESS;
}

float cWeatherManager::rainSeverity() {
    return mInstance ? mInstance->mWeather_Rain.mCurrentSeverity.mCurrent : 0.0f;
}

void cWeatherManager::sizeSync_Apply() {
    if (!mInstance) return;
    for (cWeatherParticleSystemModule* m : mInstance->mWeatherParticleModule_AsArrayList)
        if (m) m->sizeSync_Apply();
}

// Only the stored state changes, since changeGraphicsNow is false: the items keep their severities
// until the next sync, such as a map load. A region pin is dropped and the time left is kept.
void cWeatherManager::resetToNewGame() {
    state_SetWeather(STATE_NORMAL, 0.0f, false, true, false, false);
}

void cWeatherManager::setWeatherEnabled_Gracefully_Confg(bool valIn) {
    // Written before the light sync, so that getCurrentWeatherDarkness_0IsNone already answers
    // with the new setting.
    cGameSettings::WEATHER_ENABLED = valIn;
    if (mInstance)
        for (cWeatherParticleSystemModule* m : mInstance->mWeatherParticleModule_AsArrayList)
            if (m) m->setVisible(valIn && mWeatherCurrentlyVisibleOnMapOrLevel);
    cLightManager::syncColor_IfInGame(false);
}

// The lists copy the pointers, so this has to run again whenever a module pointer is set. Rain
// drives drops and splashes with one severity, each against its own maximum: with maxima of 200
// and 60, severity 0.5 gives 100 drops and 30 splashes per second.
void cWeatherManager::linkModules() {
    mWeatherParticleModule_AsArrayList = {mWeatherParticleModule_Rain, mWeatherParticleModule_RainSplats,
                                          mWeatherParticleModule_Snow};
    mWeather_Rain.mLinkedWeatherParticleSystemModules = {mWeatherParticleModule_Rain,
                                                         mWeatherParticleModule_RainSplats};
    mWeather_Snow.mLinkedWeatherParticleSystemModules = {mWeatherParticleModule_Snow};
}

void cWeatherManager::onCreate() {
    // The first manager stays the instance. onDestroy clears the pointer only for that same
    // object, so removing another one does not detach it.
    if (!mInstance) mInstance = this;
    linkModules();
    mWeather_Rain.setAudioAmbienceToPlayEveryNowAndThen(
        cAudioSFXBH::sAmbience_RainThunder, cGameSettings::WEATHER_AUDIO_PLAYTHUNDERONLYIFRAINSEVERITYABOVE);
}

void cWeatherManager::onDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void cWeatherManager::update() {
    updateWithDelta(pf::Time::deltaTime());
}

void cWeatherManager::updateWithDelta(float dtIn) {
    mWeather_Rain.updateManualWithDelta(mWeatherCurrentlyVisibleOnMapOrLevel, dtIn);
    mWeather_Snow.updateManualWithDelta(mWeatherCurrentlyVisibleOnMapOrLevel, dtIn);
    // Easing above runs every frame, pinned or not; only the countdown stops for a pin. It drops
    // in whole steps of 1, so a roll of 60.4 ends on the 61st step.
    if (mCurrentState_WasSetByRegion || !cUtil::isUniversalTimeActiveThisFrame_1000ms()) return;
    mCurrentState_TimeLeft_Seconds -= 1.0f;
    // Forcing a different state makes clear and rain alternate, and the new weather eases in
    // because immediately is false.
    if (mCurrentState_TimeLeft_Seconds <= 0.0f) state_RandomiseNow_NormalOrRainOnly(false, true, false, false);
}

namespace {
cWeatherParticleSystemModule* module(pf::Object* parentIn, const char* nameIn, pf::Color32 colourIn, float sizeIn,
                                     pf::Vec2 velocityIn, float lifeIn, int maxIn, float rateMaxIn) {
    pf::Object* o = pf::Object::create(nameIn, parentIn);
    auto* ps = o->addComponent<pf::ParticleSystem>();
    ps->loop = true;
    ps->playOnAwake = true;
    ps->duration = 5.0f;
    ps->shape = pf::ParticleSystem::Shape::Box;
    ps->boxSize = {1.0f, 1.0f};
    ps->startSpeed = 0.0f;
    // The start speed is 0, so the movement comes from this value alone.
    ps->gravity = velocityIn;
    ps->startLifetime = lifeIn;
    ps->startSize = sizeIn;
    ps->startColor = colourIn;
    // The cap leaves room above the steady number of particles, which is rate times lifetime: rain
    // 200 * 0.8 = 160 of 400, splashes 60 * 0.25 = 15 of 120, snow 60 * 4 = 240 of 400.
    ps->maxParticles = maxIn;
    // Nothing is emitted until a weather item passes its severity through particle_SetEmission.
    ps->emissionRate = 0.0f;
    ps->setSortingLayer(cGameSettings::SORTINGORDER_ID_CLOUD);
    ps->setSortingOrder(100);
    auto* m = o->addComponent<cWeatherParticleSystemModule>();
    m->mParticleScaleToFitScreen = true;
    m->mEmmissionRateMax = rateMaxIn;
    return m;
}
} // namespace

cWeatherManager* cWeatherManager::createInScene(pf::Object* parentIn) {
    pf::Object* o = pf::Object::create("WeatherManager", parentIn);
    // The modules first, so the manager links them when it is made.
    auto* rain = module(o, "Rain", {170, 190, 230, 200}, 0.09f, {-3.0f, -40.0f}, 0.8f, 400, 200.0f);
    auto* splats = module(o, "RainSplats", {200, 215, 240, 170}, 0.07f, {0.0f, 0.0f}, 0.25f, 120, 60.0f);
    auto* snow = module(o, "Snow", {245, 245, 255, 230}, 0.1f, {0.4f, -2.0f}, 4.0f, 400, 60.0f);
    // Splashes stand still and last a quarter of a second, so they are left out of the wrapping
    // that keeps longer-lived particles near the camera.
    splats->mPerformCameraWrapping = false;
    auto* w = o->addComponent<cWeatherManager>();
    w->mWeatherParticleModule_Rain = rain;
    w->mWeatherParticleModule_RainSplats = splats;
    w->mWeatherParticleModule_Snow = snow;
    // The manager's three pointers were null until the lines above, so lists built earlier would
    // hold nulls.
    w->linkModules();
    return w;
}

// Resets the static state only; a scene object and its items keep their values.
void cWeatherManager::resetAllForTest() {
    mCurrentState_Static = STATE_NORMAL;
    mCurrentState_TargetSeverity = 0.0f;
    mCurrentState_TimeLeft_Seconds = 1.0f;
    mCurrentState_WasSetByRegion = false;
    mWeatherCurrentlyVisibleOnMapOrLevel = false;
}
