#include "ambience/cAudioMusic.h"

void cAudioMusic::clearAndSetDefaultMapOrLevelMusic(cAudioClipGroup* groupIn) {
    mRequestedMusic = nullptr;
    mMapLoadInProgress = true;
    mMapDefaultMusic = groupIn;
    mAutoPlay = true;
}

void cAudioMusic::playDefaultOrRequestedMusicNowFromMapLoad() {
    mMapLoadInProgress = false;
    if (mRequestedMusic) {
        mCurrentMusic = mRequestedMusic;
        mRequestedMusic = nullptr;
        return;
    }
    mCurrentMusic = mMapDefaultMusic;
}

void cAudioMusic::playTitleMusic() {
    mRequestedMusic = nullptr;
    mDeath_HasJustPlayedDeathMusic_IgnoreAllRequestsUntilCleared = false;
    mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared = false;
    mCurrentMusic = mTitleMusic;
}

void cAudioMusic::playDeathMusic() {
    mRequestedMusic = nullptr;
    mDeath_HasJustPlayedDeathMusic_IgnoreAllRequestsUntilCleared = true;
    mCurrentMusic = mDeathMusic;
}

void cAudioMusic::playBossMusic() {
    mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared = true;
    mCurrentMusic = mBossMusic;
}

void cAudioMusic::stopPlayingBossMusic(bool dontPlayNextMusic) {
    mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared = false;
    if (mCurrentMusic == mBossMusic) mCurrentMusic = nullptr;
    if (dontPlayNextMusic) return;
    mCurrentMusic = mRequestedMusic ? mRequestedMusic : mMapDefaultMusic;
    mRequestedMusic = nullptr;
}

// LATER(ambience): music fades
// The streams and their fades go through the platform's music player once the music table has tracks.
void cAudioMusic::fade_RequestFadeToSilent(bool, float) {}

void cAudioMusic::fade_RequestFadeToMax(float) {}
