#include "ambience/cAudioSFX.h"

#include <algorithm>
#include <cmath>

#include "ambience/cAudioClipGroup.h"
#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Object.h"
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
    mSources.clear();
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
    if (mInstance == nullptr || clipGroupIn == nullptr) return nullptr;
    auto it = mInstance->mSources.find(clipGroupIn);
    if (it != mInstance->mSources.end()) return it->second;
    // One source per group, so the variations of a group share one channel of bookkeeping.
    pf::AudioSource* source = mInstance->object()->addComponent<pf::AudioSource>();
    mInstance->mSources.emplace(clipGroupIn, source);
    return source;
}

void cAudioSFX::play(cAudioClipGroup* clipGroupIn, float volumeMultIn) {
    if (clipGroupIn == nullptr || !cCore::mWindowHasFocus) return;
    if (clipGroupIn->mSFX_CanPlayAgain_ProtectionEnabled &&
        clipGroupIn->mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current < 1)
        return;
    const int variation = clipGroupIn->getClip();
    if (variation < 0) return;
    if (clipGroupIn->mSFX_CanPlayAgain_ProtectionEnabled) {
        clipGroupIn->mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current--;
        if (mSFX_CanPlayAgainArray_Total >= static_cast<int>(mSFX_CanPlayAgainArray.size()))
            mSFX_CanPlayAgainArray.resize(mSFX_CanPlayAgainArray.size() + 20, nullptr);
        mSFX_CanPlayAgainArray[static_cast<size_t>(mSFX_CanPlayAgainArray_Total++)] = clipGroupIn;
    }
    std::shared_ptr<pf::AudioClip> clip = clipGroupIn->getOrmetAudioClip_Store(variation);
    pf::AudioSource* source = audioSource_Get(clipGroupIn);
    if (!clip || source == nullptr) return;
    // A one-shot leaves the source's own clip alone, so plays of one group overlap.
    source->playOneShot(clip, clipGroupIn->mVolume * volumeMultIn * cGameSettings::AUDIO_VOLUMEMULT_SFX *
                                  cGameSettings::AUDIO_VOLUMEMULT_SFX_EXTRA);
}

namespace {
// The distance from the camera to the position, in engine units.
float distanceFromCamera(const cMapPosition* posIn) {
    const pf::Vec2 p = posIn->getOrmetPosition();
    const pf::Vec2 c = cCamera::mCurrentTransformPosition_AsVector2;
    return std::hypot(p.x - c.x, p.y - c.y);
}

float fallOff(float distanceIn, float hearingIn) {
    if (hearingIn <= 0) return 0;
    return 1.0f - std::clamp(distanceIn / hearingIn, 0.0f, 1.0f);
}
} // namespace

void cAudioSFX::playFromDistance(cAudioClipGroup* clipGroupIn, const cMapPosition* posIn, float volumeMultIn) {
    if (posIn == nullptr) return;
    const float f = fallOff(distanceFromCamera(posIn), cGameSettings::AUDIO_MAXHEARINGDISTANCE_ORMETUNITS);
    if (f <= 0.05f) return;
    play(clipGroupIn, std::min(f, 1.0f) * volumeMultIn);
}

void cAudioSFX::playFromDistance_OnlyIfVeryNear(cAudioClipGroup* clipGroupIn, const cMapPosition* posIn,
                                                float volumeMultIn) {
    if (posIn == nullptr) return;
    const float f =
        fallOff(distanceFromCamera(posIn), cGameSettings::AUDIO_MAXHEARINGDISTANCE_ORMETUNITS_VERYNEAR) * 1.2f;
    if (f <= 0.1f) return;
    play(clipGroupIn, std::min(f, 1.0f) * volumeMultIn);
}

void cAudioSFX::resetAllForTest() {
    mCanPlayAgainTimeLeft = CANPLAYAGAIN_DELAY;
    mSFX_CanPlayAgainArray_Total = 0;
    mSFX_CanPlayAgainArray.assign(20, nullptr);
    sSlowMo_Start = sSlowMo_End = nullptr;
}
