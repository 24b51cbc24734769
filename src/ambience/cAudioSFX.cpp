#include "ambience/cAudioSFX.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "ambience/cAudioClipGroup.h"
#include "app/api/cAppStatus.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Object.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "world/cCamera.h"
#include "world/cMapPosition.h"

void cAudioSFX::onCreate() {
    // A scene that carries its own copy keeps the first one.
    if (mInstance != nullptr && mInstance != this && !mInstance->isDestroyed()) {
        pf::Object::destroyComponent(this);
        return;
    }
    mInstance = this;
    object()->setKeepAcrossScenes(true);
}

void cAudioSFX::onDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void cAudioSFX::update() {
    if (mInstance != this) return;
    protectionWindow_Advance(pf::Time::unscaledDeltaTime());
}

void cAudioSFX::protectionWindow_Advance(float unscaledDeltaIn) {
    mCanPlayAgainTimeLeft -= unscaledDeltaIn;
    if (mCanPlayAgainTimeLeft > 0) return;
    for (int i = 0; i < mSFX_CanPlayAgainArray_Total; i++) {
        cAudioClipGroup* g = mSFX_CanPlayAgainArray[static_cast<size_t>(i)];
        g->mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current =
            g->mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Max;
        mSFX_CanPlayAgainArray[static_cast<size_t>(i)] = nullptr;
    }
    mSFX_CanPlayAgainArray_Total = 0;
    // The overshoot is not carried over.
    mCanPlayAgainTimeLeft = CANPLAYAGAIN_DELAY;
}

pf::AudioSource* cAudioSFX::audioSource_Get(const cAudioClipGroup* clipGroupIn) {
    return clipGroupIn ? clipGroupIn->mAudioSource_SFXOnly : nullptr;
}

void cAudioSFX::registerTemplate() {
    pf::Templates::registerTemplate(fmt::format("{}_AB_audioSourceSFX", cSpawnManager::RESOURCEPATH_MAPMISC), [] {
        pf::Object* o = pf::Object::create("_AB_audioSourceSFX");
        o->addComponent<pf::AudioSource>();
        return o;
    });
}

void cAudioSFX::play(cAudioClipGroup* clipGroupIn, float volumeMultIn) {
    if (clipGroupIn == nullptr || !cAppStatus::mWindowHasFocus) return;
    if (clipGroupIn->mSFX_CanPlayAgain_ProtectionEnabled &&
        clipGroupIn->mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current < 1)
        return;
    cAudioClip* clip = clipGroupIn->getClip();
    if (clip == nullptr) return;
    if (clipGroupIn->mSFX_CanPlayAgain_ProtectionEnabled) {
        clipGroupIn->mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current--;
        if (mSFX_CanPlayAgainArray_Total >= static_cast<int>(mSFX_CanPlayAgainArray.size()))
            mSFX_CanPlayAgainArray.resize(mSFX_CanPlayAgainArray.size() + 20, nullptr);
        mSFX_CanPlayAgainArray[static_cast<size_t>(mSFX_CanPlayAgainArray_Total++)] = clipGroupIn;
    }
    pf::AudioSource* source = clipGroupIn->mAudioSource_SFXOnly;
    if (source == nullptr) return;
    const std::shared_ptr<pf::AudioClip>& engineClip = clip->getOrmetAudioClip_Store();
    if (!engineClip) return;
    // A one-shot leaves the source's own clip alone, so plays of one group overlap and a loop plays on.
    source->playOneShot(engineClip, clip->mVolumeMult * volumeMultIn * cGameSettings::AUDIO_VOLUMEMULT_SFX *
                                        cGameSettings::AUDIO_VOLUMEMULT_SFX_EXTRA);
}

namespace {
// The distance from the camera to the position, in engine units.
float distanceFromCamera(const cMapPosition* posIn) {
    const pf::Vec2 p = posIn->getOrmetPosition();
    const pf::Vec2 c = cCamera::mCurrentTransformPosition_AsVector2;
    return std::hypot(p.x - c.x, p.y - c.y);
}

// The distance as a share of the hearing distance, 0 to 1.
float share(float distanceIn, float hearingIn) {
    if (hearingIn <= 0) return 1;
    return std::clamp(distanceIn / hearingIn, 0.0f, 1.0f);
}
} // namespace

// The cut-offs compare the share itself (f <= 0.05 is a share of 95 % or more; 1.2 x (1 - share) <= 0.1 is one of
// 11/12 or more), so a source at exactly the cut-off distance stays silent despite rounding.
void cAudioSFX::playFromDistance(cAudioClipGroup* clipGroupIn, const cMapPosition* posIn, float volumeMultIn) {
    if (posIn == nullptr) return;
    const float s = share(distanceFromCamera(posIn), cGameSettings::AUDIO_MAXHEARINGDISTANCE_ORMETUNITS);
    if (s >= 0.95f) return;
    play(clipGroupIn, std::min(1.0f - s, 1.0f) * volumeMultIn);
}

void cAudioSFX::playFromDistance_OnlyIfVeryNear(cAudioClipGroup* clipGroupIn, const cMapPosition* posIn,
                                                float volumeMultIn) {
    if (posIn == nullptr) return;
    const float s = share(distanceFromCamera(posIn), cGameSettings::AUDIO_MAXHEARINGDISTANCE_ORMETUNITS_VERYNEAR);
    if (s >= 11.0f / 12.0f) return;
    play(clipGroupIn, std::min((1.0f - s) * 1.2f, 1.0f) * volumeMultIn);
}

void cAudioSFX::resetAllForTest() {
    mCanPlayAgainTimeLeft = CANPLAYAGAIN_DELAY;
    mSFX_CanPlayAgainArray_Total = 0;
    mSFX_CanPlayAgainArray.assign(20, nullptr);
}
