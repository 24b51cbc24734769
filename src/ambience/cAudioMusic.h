#pragma once

#include "core/cPercChanger.h"
#include "platform/Component.h"

class cAudioClip;
class cAudioClipGroup;

// The music player: one stream, one track at a time and never looped; when a track ends the player chooses the
// next itself (another variation of the group, or a track of its gap filler). Changes are immediate or fade the
// current track out and start the queued music at silence. Places ask for their music through delayed override
// requests, each map has a default music, and the title, boss, death and card-game music take over. The scene
// object is a singleton that survives scene changes; its per-frame call runs on the engine's frame time, so the
// game's pause and slow motion do not touch it. Tracks play through pf::Music by resource name.
class cAudioMusic : public pf::Component {
public:
    // One music request: the playing track, the queued music, the pending override or the map's default.
    class cAudioMusic_Item;

    inline static cAudioMusic* mInstance = nullptr;
    inline static bool mHasBeenInit = false;
    // The fade level: 1 full, 0 silent; moves linearly at its speed per second.
    inline static cPercChanger mPercChanger_Fade{1, 1, 0.5f};
    inline static bool mIsPlaying_Previous = false;
    static cAudioMusic_Item mMusicCurrent;
    static cAudioMusic_Item mMusicQueued;
    static cAudioMusic_Item mMusicOverrideRequest;
    static cAudioMusic_Item mMusicDefaultOnCurrentMapOrLevel;
    inline static bool mDeath_HasJustPlayedDeathMusic_IgnoreAllRequestsUntilCleared_ = false;
    inline static bool mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared_ = false;
    inline static bool mIsLoadingMapRightNow = false;

    void onCreate() override;
    void onDestroy() override;
    void update() override;

    // Starts music now (asked to, nothing active, or silent) or after fading the current track out.
    static void play_MainFunction(cAudioClipGroup* clipGroupIn, bool autoPlayActive,
                                  bool overrideQueueAndPlayImmediately, bool isFromMusicFinished);
    // An item's group with the item's auto-play, not at once.
    static void play_MainFunction(const cAudioMusic_Item& musicItem, bool isFromMusicFinished);
    static void playNow_MainFunction___FINAL(cAudioClipGroup* clipGroupIn, bool autoPlayActive,
                                             bool isFromMusicFinished);
    // A track ended by itself (isFromMusicFinished) or a fade reached silence.
    static void musicStopped_Handle(bool isFromMusicFinished);
    // Music volume setting × fade level (× the track's own factor); at full silence the stop handling runs.
    static void syncVolume();
    static void fade_RequestFadeToSilent(bool autoPlay_NextWhenFinished, float fadeSpeedMultIn);
    static void fade_RequestFadeToMax(float fadeSpeedMultIn);
    static void fade_SetToImmediately(float volIn);
    static void clearRequestsAndQueued();
    // A place's own music, after the request delay unless immediately; ignored during the death and boss holds.
    static void overrideRequest(cAudioClipGroup* musicIn, bool immediately);
    static void overrideRequest_Default();
    static void overrideRequest_Update_AlreadyCheckedEnabled(float dTimeIn);
    static void overrideRequest_Fulfil();
    // The two map-load calls: before the place sync, and after it.
    static void clearAndSetDefaultMapOrLevelMusic(cAudioClipGroup* music);
    static void playDefaultOrRequestedMusicNowFromMapLoad();
    static void playTitleMusic();
    static void playDeathMusic();
    static void playBossMusic();
    static void playCardGameMusic();
    static void stopPlayingBossMusic(bool dontPlayNextMusic);

    // One frame of the player: the end-of-track edge, the fade, the override countdown.
    static void frameStep(float dTimeIn);
    static void resetAllForTest();
};

class cAudioMusic::cAudioMusic_Item {
public:
    cAudioClipGroup* mAudioClipGroup = nullptr;
    // The clip chosen when the item was started (the current item only).
    cAudioClip* mCurrentAudioClip = nullptr;
    bool mIsActive = false;
    // When the track ends or is faded out, something is started next.
    bool mAutoPlay_Active = false;
    bool mIsLoadingAssetBundle = false;
    float mTimeUntilFulfilRequest = 0;

    void setData(cAudioClipGroup* audioIn, bool autoPlayActive) {
        mAudioClipGroup = audioIn;
        mAutoPlay_Active = autoPlayActive;
    }
    void setActive(bool valIn) { mIsActive = valIn; }
};

inline cAudioMusic::cAudioMusic_Item cAudioMusic::mMusicCurrent{};
inline cAudioMusic::cAudioMusic_Item cAudioMusic::mMusicQueued{};
inline cAudioMusic::cAudioMusic_Item cAudioMusic::mMusicOverrideRequest{};
inline cAudioMusic::cAudioMusic_Item cAudioMusic::mMusicDefaultOnCurrentMapOrLevel{};
