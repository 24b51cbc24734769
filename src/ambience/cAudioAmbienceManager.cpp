/*
 * Turns the points gathered during a frame into sound. The volumePoints_Add overloads go through
 * channel and addFirst to build up a channel's points, and syncAll later hands each channel to
 * syncVolume, which plays, adjusts or stops it. mAmbienceSpecific_JustBeenSynced links the two
 * halves: a sync sets it, the next add clears it, and a sync that finds it still set knows nothing
 * asked. The channels are static and outlive the manager, so mHasChannels guards them.
 */
#include "ambience/cAudioAmbienceManager.h"

#include <algorithm>
#include <cmath>

#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioSFX.h"
#include "core/cGameSettings.h"
#include "platform/AudioSource.h"
#include "platform/Object.h"
#include "world/cCamera.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"

// A duplicate turned away by onCreate also ends here and must leave the running manager's channels
// alone.
cAudioAmbienceManager::~cAudioAmbienceManager() {
    if (mInstance != this) return;
    mInstance = nullptr;
    // The channels' sources are this object's children and go with it; the next manager makes its own.
    for (Channel& c : mContinuousSFX)
        c.mAudioSource_SFXOnly = nullptr;
    mHasChannels = false;
}

void cAudioAmbienceManager::onCreate() {
    if (mInstance && mInstance != this) {
        pf::Object::destroy(object());
        return;
    }
    mInstance = this;
    object()->setKeepAcrossScenes(true);
}

// Null means no points can be added. On a hidden map this refuses every source, so running loops
// stop at a following sync.
cAudioAmbienceManager::Channel* cAudioAmbienceManager::channel(int ambienceType) {
    if (!mHasChannels || ambienceType < 0 || ambienceType >= AMBIENCE_MAXCONTINUOUSSOUNDS) return nullptr;
    Channel& c = mContinuousSFX[static_cast<size_t>(ambienceType)];
    if (!c.mGroup || cMapPresenter::mIsHidden) return nullptr;
    return &c;
}

bool cAudioAmbienceManager::addFirst(Channel& c) {
    // The first point of a frame starts the frame's count afresh.
    if (c.mAmbienceSpecific_JustBeenSynced) {
        c.mAmbienceSpecific_JustBeenSynced = false;
        c.mAmbienceSpecific_VolumePoints = 0.0f;
    }
    // A full channel takes no more, which spares later sources the distance work. Adding 0.7 and
    // then 0.6 is capped at 1, and a third source is turned away.
    return c.mAmbienceSpecific_VolumePoints < 1.0f;
}

void cAudioAmbienceManager::volumePoints_Add(int ambienceType, const cMapPosition& mapPositionIn, float multIn) {
    Channel* c = channel(ambienceType);
    if (!c || !addFirst(*c)) return;
    const pf::Vec2 cam = cCamera::mCurrentTransformPosition_AsVector2;
    const pf::Vec2 at = mapPositionIn.getOrmetPosition();
    const float d = std::hypot(at.x - cam.x, at.y - cam.y);
    // At half the hearing distance the first factor is 0.5, beyond it 0. A source out of range
    // adds nothing but has already cleared the flag, so the channel still counts as asked for.
    c->mAmbienceSpecific_VolumePoints +=
        (1.0f - std::min(d / cGameSettings::AUDIO_MAXHEARINGDISTANCE_ORMETUNITS_AMBIENCE_CALCMULT, 1.0f)) *
        cGameSettings::AUDIO_AMBIENCE_VOLUMEMUTBASE * c->mGroup->mAmbienceOnly_VolumePointsMult * multIn;
    c->mAmbienceSpecific_VolumePoints = std::min(c->mAmbienceSpecific_VolumePoints, 1.0f);
}

void cAudioAmbienceManager::volumePoints_Add(int ambienceType, float manualAmount, float multIn) {
    Channel* c = channel(ambienceType);
    if (!c || !addFirst(*c)) return;
    c->mAmbienceSpecific_VolumePoints = std::min(c->mAmbienceSpecific_VolumePoints + manualAmount * multIn, 1.0f);
}

void cAudioAmbienceManager::syncVolume(Channel& c) {
    if (!c.mGroup || !c.mAudioSource_SFXOnly) return;
    pf::AudioSource* src = c.mAudioSource_SFXOnly;
    if (c.mAmbienceSpecific_JustBeenSynced) {
        // Nobody asked this frame: the loop stops at once, no fade.
        c.mAmbienceSpecific_VolumePoints = 0.0f;
        // One-shots are not cut off here; only their points are cleared.
        if (c.mGroup->mAmbienceOnly_IsLooped) {
            src->setVolume(0.0f);
            src->stop();
        }
        return;
    }
    c.mAmbienceSpecific_JustBeenSynced = true;
    // Only frames with a request flip the toggle. It starts false, so the first request acts at
    // once and the next one is skipped.
    c.mEveryOtherFrame = !c.mEveryOtherFrame;
    if (!c.mEveryOtherFrame) return;
    if (c.mGroup->mAmbienceOnly_IsLooped) {
        // Clip and multiplier are picked only while the source is silent, so a running loop keeps
        // its variation. Without a clip the multiplier is 0, which leads to the stop below.
        if (!src->isPlaying()) {
            c.mWorkingClip = c.mGroup->getClip();
            src->setLoop(true);
            c.mAmbienceSpecific_VolumePoints_MultFromAudioClip = c.mWorkingClip ? c.mWorkingClip->mVolumeMult : 0.0f;
        }
        const float v = cGameSettings::AUDIO_VOLUMEMULT_SFX * c.mAmbienceSpecific_VolumePoints_MultFromAudioClip *
                        std::clamp(c.mAmbienceSpecific_VolumePoints, 0.0f, 1.0f);
        src->setVolume(v);
        if (v <= 0.0f) {
            src->stop();
        } else if (!src->isPlaying() && c.mWorkingClip) {
            src->setClip(c.mWorkingClip->getOrmetAudioClip_Store());
            src->play();
        }
    } else if (c.mAmbienceSpecific_VolumePoints > 0.0f) {
        src->setVolume(1.0f);
        cAudioSFX::play(c.mGroup, c.mAmbienceSpecific_VolumePoints);
    }
}

void cAudioAmbienceManager::syncAll() {
    if (!mHasChannels) return;
    for (Channel& c : mContinuousSFX)
        syncVolume(c);
}

void cAudioAmbienceManager::resetAllFromGameExit() {
    if (!mHasChannels) return;
    for (Channel& c : mContinuousSFX) {
        if (!c.mGroup) continue;
        // Pretends nothing asked since the last sync, so syncVolume clears the points and stops
        // loops at once, whatever the toggle says.
        c.mAmbienceSpecific_JustBeenSynced = true;
        syncVolume(c);
    }
}

float cAudioAmbienceManager::channelVolume(int ambienceType) {
    if (ambienceType < 0 || ambienceType >= AMBIENCE_MAXCONTINUOUSSOUNDS) return 0.0f;
    const Channel& c = mContinuousSFX[static_cast<size_t>(ambienceType)];
    return c.mAudioSource_SFXOnly ? c.mAudioSource_SFXOnly->volume() : 0.0f;
}

bool cAudioAmbienceManager::channelPlaying(int ambienceType) {
    if (ambienceType < 0 || ambienceType >= AMBIENCE_MAXCONTINUOUSSOUNDS) return false;
    const Channel& c = mContinuousSFX[static_cast<size_t>(ambienceType)];
    return c.mAudioSource_SFXOnly && c.mAudioSource_SFXOnly->isPlaying();
}

void cAudioAmbienceManager::resetAllForTest() {
    // Forgets the sources without destroying them, and leaves mInstance as it is.
    mContinuousSFX = {};
    mHasChannels = false;
}
