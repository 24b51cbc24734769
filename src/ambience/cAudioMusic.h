#pragma once

class cAudioClipGroup;

// Music: the map's default music, requests, locks after death and boss music, fades.
class cAudioMusic {
public:
    cAudioMusic() = delete;
    inline static cAudioClipGroup* mMapDefaultMusic = nullptr;
    inline static cAudioClipGroup* mRequestedMusic = nullptr;
    inline static cAudioClipGroup* mCurrentMusic = nullptr;
    inline static bool mMapLoadInProgress = false;
    inline static bool mAutoPlay = false;
    inline static bool mDeath_HasJustPlayedDeathMusic_IgnoreAllRequestsUntilCleared = false;
    inline static bool mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared = false;
    inline static cAudioClipGroup* mTitleMusic = nullptr;
    inline static cAudioClipGroup* mDeathMusic = nullptr;
    inline static cAudioClipGroup* mBossMusic = nullptr;

    static void clearAndSetDefaultMapOrLevelMusic(cAudioClipGroup* groupIn);
    static void playDefaultOrRequestedMusicNowFromMapLoad();
    static void playTitleMusic();
    static void playDeathMusic();
    // A boss fight's loop over whatever plays; later requests wait until the fight ends.
    static void playBossMusic();
    // Ends the boss loop; unless told not to, the map's (or the requested) music plays again.
    static void stopPlayingBossMusic(bool dontPlayNextMusic);
    // A region's own music over the map's: plays at once unless the death or boss music holds the player.
    static void overrideRequest(cAudioClipGroup* groupIn, bool immediately);
    // Back to the map's default music when a region with its own music is left.
    static void overrideRequest_Default();
    static void fade_RequestFadeToSilent(bool autoPlay_NextWhenFinished, float fadeSpeedMultIn);
    static void fade_RequestFadeToMax(float fadeSpeedMultIn);
    // The playing music takes the music volume setting; the music streams' volume comes with the
    // audio rules, so until then nothing changes. LATER(ambience)
    static void syncVolume() {}
};
