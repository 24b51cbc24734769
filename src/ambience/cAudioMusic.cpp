/*
 * Runs the game's single music stream as a small state machine held in static fields. Each frame,
 * frameStep notices a track that ended, moves the fade and counts down a pending override.
 * Requests for new music pass through play_MainFunction, which either starts it through
 * playNow_MainFunction___FINAL or queues it behind a fade. When a track ends or the fade reaches
 * silence, musicStopped_Handle decides what follows. A map load is bracketed by
 * clearAndSetDefaultMapOrLevelMusic and playDefaultOrRequestedMusicNowFromMapLoad, in that order.
 */
#include "ambience/cAudioMusic.h"

#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioMusicBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "minigames/cards/cCardGameManager.h"
#include "platform/Music.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "story/DBPOI.h"
#include "ui/hud/cWindow_BossHP.h"
#include "world/cFadeManager.h"

void cAudioMusic::onCreate() {
    // A scene that carries its own copy keeps the first one.
    if (mInstance != nullptr && mInstance != this && !mInstance->isDestroyed()) {
        pf::Object::destroyComponent(this);
        return;
    }
    mInstance = this;
    object()->setKeepAcrossScenes(true);
}

void cAudioMusic::onDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void cAudioMusic::update() {
    // The state is static, so a second copy stepping it would run the fade and the countdown twice
    // per frame.
    if (mInstance != this) return;
    frameStep(pf::Time::unscaledDeltaTime());
}

void cAudioMusic::frameStep(float dTimeIn) {
    bool playing = pf::Music::isPlaying();
    if (!playing && mIsPlaying_Previous) {
        mIsPlaying_Previous = false;
        musicStopped_Handle(true);
        // Asked again because the stop handling may just have started a track, whose end must be
        // noticed too.
        playing = pf::Music::isPlaying();
    }
    mIsPlaying_Previous = playing;
    // Only a frame in which the level moved applies it, so silence runs the stop handling once.
    if (mPercChanger_Fade.updateLinear(dTimeIn)) syncVolume();
    if (mMusicOverrideRequest.mIsActive) overrideRequest_Update_AlreadyCheckedEnabled(dTimeIn);
}

void cAudioMusic::play_MainFunction(cAudioClipGroup* clipGroupIn, bool autoPlayActive,
                                    bool overrideQueueAndPlayImmediately, bool isFromMusicFinished) {
    if (overrideQueueAndPlayImmediately || !mMusicCurrent.mIsActive || mPercChanger_Fade.mCurrent == 0) {
        playNow_MainFunction___FINAL(clipGroupIn, autoPlayActive, isFromMusicFinished);
        return;
    }
    cUtil::log("MUSIC - fading to queue");
    // Passing true also turns auto-play on for the current track; without it, one started with
    // auto-play off, such as the death music, would fade into lasting silence and not hand over to
    // the queue.
    fade_RequestFadeToSilent(true, 1);
    // There is one queue place: a later request during the same fade replaces this one.
    mMusicQueued.setData(clipGroupIn, autoPlayActive);
    mMusicQueued.setActive(true);
}

void cAudioMusic::play_MainFunction(const cAudioMusic_Item& musicItem, bool isFromMusicFinished) {
    // A copy: starting the item rewrites the current one, which may be the item itself.
    const cAudioMusic_Item item = musicItem;
    play_MainFunction(item.mAudioClipGroup, item.mAutoPlay_Active, false, isFromMusicFinished);
}

namespace {
// Sets how many fillers follow the coming track: with a maximum of 2 the draw gives 0 or 1, and
// below 2 it is always 1.
void gapFiller_Reset(cAudioClipGroup* g) {
    g->mMusicGapFiller_NumberOfTimesToPlay_CurrentLeft =
        g->mMusicGapFiller_NumberOfTimesToPlay_Max < 2
            ? 1
            : cAudioClipGroup::random().range(0, g->mMusicGapFiller_NumberOfTimesToPlay_Max);
}
} // namespace

void cAudioMusic::playNow_MainFunction___FINAL(cAudioClipGroup* clipGroupIn, bool autoPlayActive,
                                               bool isFromMusicFinished) {
    // With 2 fillers left, the track ends, a filler plays (1 left), another plays (0 left), then
    // the group's own track returns with a new count. A start from elsewhere begins with the
    // group's own track and only renews a used-up count.
    cAudioClipGroup* supplier = clipGroupIn;
    if (clipGroupIn && clipGroupIn->mMusic_GapFiller) {
        if (isFromMusicFinished) {
            if (clipGroupIn->mMusicGapFiller_NumberOfTimesToPlay_CurrentLeft >= 1) {
                clipGroupIn->mMusicGapFiller_NumberOfTimesToPlay_CurrentLeft--;
                supplier = clipGroupIn->mMusic_GapFiller;
            } else {
                gapFiller_Reset(clipGroupIn);
            }
        } else if (clipGroupIn->mMusicGapFiller_NumberOfTimesToPlay_CurrentLeft < 1) {
            gapFiller_Reset(clipGroupIn);
        }
    }
    mMusicQueued.setActive(false);
    mMusicOverrideRequest.setActive(false);
    // The group itself is remembered, not its filler, so the next end of track comes back to this
    // group's count.
    mMusicCurrent.setData(clipGroupIn, autoPlayActive);
    mMusicCurrent.mCurrentAudioClip = supplier ? supplier->getClip() : nullptr;
    mMusicCurrent.mIsLoadingAssetBundle = false;
    if (!mMusicCurrent.mCurrentAudioClip) {
        // Nothing to play: the stream keeps whatever it was playing.
        mMusicCurrent.setActive(false);
        return;
    }
    // The new clip and the full level must be in place before syncVolume: it uses the clip's
    // factor, and with the fade still at 0 it would run the stop handling again. The volume is
    // then right before the track starts.
    mPercChanger_Fade.setCurrentAndTarget_AsSame(1);
    syncVolume();
    mMusicCurrent.setActive(true);
    const std::string name = mMusicCurrent.mCurrentAudioClip->resourceName();
    cUtil::log("Music now: " + name);
    pf::Music::play(name);
}

void cAudioMusic::musicStopped_Handle(bool isFromMusicFinished) {
    // The card music, with its gap filler, repeats for as long as the card game lasts.
    if (isFromMusicFinished && cCardGameManager::isActive() && !cFadeManager::isCurrentlyFadingToBlack()) {
        playNow_MainFunction___FINAL(mMusicCurrent.mAudioClipGroup, true, true);
        return;
    }
    // Clearing this first makes play_MainFunction start the next music at once instead of fading
    // out a track that is already over.
    mMusicCurrent.setActive(false);
    if (!mMusicCurrent.mAutoPlay_Active) return;
    // Queued music counts as a fresh start, so no gap filler is put before it.
    if (mMusicQueued.mIsActive)
        play_MainFunction(mMusicQueued, false);
    else
        play_MainFunction(mMusicCurrent, isFromMusicFinished);
}

void cAudioMusic::syncVolume() {
    const cAudioClip* clip = mMusicCurrent.mCurrentAudioClip;
    pf::Music::setVolume(cGameSettings::AUDIO_VOLUMEMULT_MUSIC * mPercChanger_Fade.mCurrent *
                         (clip ? clip->mVolumeMult : 1.0f));
    // Both values are checked so that a fade rising from 0 does not count as a stop.
    if (mPercChanger_Fade.mCurrent == 0 && mPercChanger_Fade.mTarget == 0) musicStopped_Handle(false);
}

void cAudioMusic::fade_RequestFadeToSilent(bool autoPlay_NextWhenFinished, float fadeSpeedMultIn) {
    mPercChanger_Fade.mTarget = 0;
    mPercChanger_Fade.mSpeed = fadeSpeedMultIn;
    mMusicCurrent.mAutoPlay_Active = autoPlay_NextWhenFinished;
}

void cAudioMusic::fade_RequestFadeToMax(float fadeSpeedMultIn) {
    mPercChanger_Fade.mTarget = 1;
    mPercChanger_Fade.mSpeed = fadeSpeedMultIn;
}

void cAudioMusic::fade_SetToImmediately(float volIn) {
    // A level of 0 counts as silence within this call, so with auto-play on the next track may
    // start right here at full level.
    mPercChanger_Fade.setCurrentAndTarget_AsSame(volIn);
    syncVolume();
}

void cAudioMusic::clearRequestsAndQueued() {
    mMusicQueued.setActive(false);
    mMusicOverrideRequest.setActive(false);
}

void cAudioMusic::overrideRequest(cAudioClipGroup* musicIn, bool immediately) {
    if (mDeath_HasJustPlayedDeathMusic_IgnoreAllRequestsUntilCleared_ ||
        mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared_)
        return;
    // Back in the music that plays before another's delay ran out: the other request is dropped.
    if (mMusicCurrent.mIsActive && mMusicCurrent.mAudioClipGroup == musicIn && mMusicOverrideRequest.mIsActive &&
        mMusicOverrideRequest.mAudioClipGroup != musicIn) {
        mMusicOverrideRequest.setActive(false);
        // During a map load the request is still stored, because
        // playDefaultOrRequestedMusicNowFromMapLoad would otherwise choose the map's default.
        if (!mIsLoadingMapRightNow) return;
    }
    mMusicOverrideRequest.setData(musicIn, true);
    mMusicOverrideRequest.setActive(true);
    mMusicOverrideRequest.mTimeUntilFulfilRequest = immediately ? 0 : cGameSettings::AUDIO_MUSICOVERRIDE_REQUESTDELAY;
}

void cAudioMusic::overrideRequest_Default() {
    overrideRequest(mMusicDefaultOnCurrentMapOrLevel.mAudioClipGroup, false);
}

void cAudioMusic::overrideRequest_Update_AlreadyCheckedEnabled(float dTimeIn) {
    // A request made immediately waits for the next map-load call instead.
    if (mMusicOverrideRequest.mTimeUntilFulfilRequest <= 0) return;
    mMusicOverrideRequest.mTimeUntilFulfilRequest -= dTimeIn;
    if (mMusicOverrideRequest.mTimeUntilFulfilRequest <= 0) overrideRequest_Fulfil();
}

void cAudioMusic::overrideRequest_Fulfil() {
    // This changes only the flag; the group set in the request is still read below. A request
    // without a group means the map's default.
    mMusicOverrideRequest.setActive(false);
    play_MainFunction(mMusicOverrideRequest.mAudioClipGroup ? mMusicOverrideRequest : mMusicDefaultOnCurrentMapOrLevel,
                      false);
}

void cAudioMusic::clearAndSetDefaultMapOrLevelMusic(cAudioClipGroup* music) {
    // Old requests go before the load, so whatever is pending at the end of it was asked for
    // during the load.
    clearRequestsAndQueued();
    mIsLoadingMapRightNow = true;
    mMusicDefaultOnCurrentMapOrLevel.setData(music, true);
}

void cAudioMusic::playDefaultOrRequestedMusicNowFromMapLoad() {
    mIsLoadingMapRightNow = false;
    // A stored request is carried out whatever time it has left.
    if (mMusicOverrideRequest.mIsActive && mMusicOverrideRequest.mAudioClipGroup) {
        overrideRequest_Fulfil();
        return;
    }
    clearRequestsAndQueued();
    play_MainFunction(mMusicDefaultOnCurrentMapOrLevel, false);
}

void cAudioMusic::playTitleMusic() {
    clearRequestsAndQueued();
    mDeath_HasJustPlayedDeathMusic_IgnoreAllRequestsUntilCleared_ = false;
    mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared_ = false;
    play_MainFunction(cAudioMusicBH::mMusic_Title, true, true, false);
}

void cAudioMusic::playDeathMusic() {
    // Closing the boss bar releases the boss hold without starting the next music.
    cWindow_BossHP::ensureResetAndClosed(false, true);
    clearRequestsAndQueued();
    mDeath_HasJustPlayedDeathMusic_IgnoreAllRequestsUntilCleared_ = true;
    // Without auto-play: it plays once and silence follows.
    play_MainFunction(cAudioMusicBH::mMusic_Death, false, true, false);
}

void cAudioMusic::playBossMusic() {
    clearRequestsAndQueued();
    // The hold stops overrideRequest only; direct calls to play_MainFunction still get through.
    mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared_ = true;
    play_MainFunction(cAudioMusicBH::mMusic_Boss, true, true, false);
}

void cAudioMusic::playCardGameMusic() {
    clearRequestsAndQueued();
    play_MainFunction(cAudioMusicBH::mMusic_Card, true, false, false);
}

void cAudioMusic::stopPlayingBossMusic(bool dontPlayNextMusic) {
    // Released first, since overrideRequest below returns at once while the hold is on.
    mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared_ = false;
    if (dontPlayNextMusic) return;
    const cPOIData* region = DBPOI::mCurrentlyInsideRegion;
    if (region && region->mBehaviour_MusicOverrideEnabled && region->mBehaviour_MusicOverride)
        overrideRequest(region->mBehaviour_MusicOverride, false);
    else
        play_MainFunction(mMusicDefaultOnCurrentMapOrLevel, false);
}

// Leaves mInstance and mHasBeenInit as they are.
void cAudioMusic::resetAllForTest() {
    mPercChanger_Fade = cPercChanger(1, 1, 0.5f);
    mIsPlaying_Previous = false;
    mMusicCurrent = mMusicQueued = mMusicOverrideRequest = mMusicDefaultOnCurrentMapOrLevel = cAudioMusic_Item{};
    mDeath_HasJustPlayedDeathMusic_IgnoreAllRequestsUntilCleared_ = false;
    mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared_ = false;
    mIsLoadingMapRightNow = false;
}
