#include "ambience/cAudioMusic.h"

#include "ambience/cAudioClipGroup.h"
#include "platform/Log.h"
#include "story/DBPOI.h"

namespace {
void logNowPlaying(const cAudioClipGroup* groupIn) {
    pf::logInfo("Music now: {}", groupIn && !groupIn->mClipPaths.empty() ? groupIn->mClipPaths.front() : "none");
}
} // namespace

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
    // The region the players stand in keeps its own music after the fight.
    const cPOIData* region = DBPOI::mCurrentlyInsideRegion;
    if (region && region->mBehaviour_MusicOverrideEnabled)
        mCurrentMusic = region->mBehaviour_MusicOverride;
    else
        mCurrentMusic = mRequestedMusic ? mRequestedMusic : mMapDefaultMusic;
    mRequestedMusic = nullptr;
}

void cAudioMusic::overrideRequest(cAudioClipGroup* groupIn, bool) {
    if (!groupIn) return;
    if (mDeath_HasJustPlayedDeathMusic_IgnoreAllRequestsUntilCleared ||
        mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared || mMapLoadInProgress) {
        mRequestedMusic = groupIn;
        return;
    }
    if (mCurrentMusic == groupIn) return;
    mCurrentMusic = groupIn;
    logNowPlaying(mCurrentMusic);
}

void cAudioMusic::overrideRequest_Default() {
    mRequestedMusic = nullptr;
    if (mDeath_HasJustPlayedDeathMusic_IgnoreAllRequestsUntilCleared ||
        mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared || mCurrentMusic == mMapDefaultMusic)
        return;
    mCurrentMusic = mMapDefaultMusic;
    logNowPlaying(mCurrentMusic);
}

// LATER(ambience): music fades
// The streams and their fades go through the platform's music player once the music table has tracks.
void cAudioMusic::fade_RequestFadeToSilent(bool, float) {}

void cAudioMusic::fade_RequestFadeToMax(float) {}
