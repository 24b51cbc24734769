#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioMusic.h"
#include "ambience/cAudioMusicBH.h"
#include "core/cGameSettings.h"
#include "minigames/cards/cCardGameManager.h"
#include "platform/Audio.h"
#include "platform/Music.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "story/DBPOI.h"
#include "story/cPOIData.h"
#include "support/LogCapture.h"

namespace {

// The real music table over the resource pack's tracks (four seconds each), the music stream on the game clock
// and the player's own frame step: each case is a script of calls and frames, read back as the track the stream
// plays. Run with and without the mixer open: the answers must match.
class MusicPlayer : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        pf::Time::reset();
        if (GetParam()) {
            ASSERT_TRUE(pf::Audio::init());
        }
        pf::Music::reset();
        cAudioClipGroup::random().seed(11);
        cAudioMusicBH::resetAllForTest();
        cAudioMusicBH::init();
    }
    void TearDown() override {
        cAudioMusicBH::resetAllForTest();
        pf::Music::reset();
        pf::Audio::shutdown();
        cCardGameManager::mState_Current = cCardGameManager::STATE_INACTIVE;
        cGameSettings::AUDIO_VOLUMEMULT_MUSIC = 0.85f;
    }
    // Frames of the game clock with the player's frame step.
    static void run(float secondsIn) {
        for (int i = 0; i < static_cast<int>(secondsIn * 60 + 0.5f); i++) {
            pf::Time::beginFrame(1.0f / 60);
            cAudioMusic::frameStep(1.0f / 60);
        }
    }
    // Runs until the stream starts its next track (at most a minute).
    static void nextTrack() {
        const uint64_t before = pf::Music::playCount();
        for (int i = 0; i < 3600 && pf::Music::playCount() == before; i++)
            run(1.0f / 60);
    }
    // Past the end of the track playing now.
    static void pastTheEnd() { run(pf::Music::lengthSeconds() + 0.1f); }
    static std::string track() {
        const pf::Audio::MusicReport m = pf::Audio::reportMusic();
        return m.playing ? m.path : "silence";
    }
    static bool in(const cAudioClipGroup* g, const std::string& pathIn) {
        for (int i = 0; i < g->mTotal; i++)
            if (g->mClip[static_cast<size_t>(i)]->resourceName() == pathIn) return true;
        return false;
    }
    static void mapLoad(cAudioClipGroup* musicIn) {
        cAudioMusic::clearAndSetDefaultMapOrLevelMusic(musicIn);
        cAudioMusic::playDefaultOrRequestedMusicNowFromMapLoad();
    }
};

TEST_P(MusicPlayer, ATrackStartsAtOnceAtFullVolumeWhenNothingPlays) {
    mapLoad(cAudioMusicBH::mMusic_Overworld);
    EXPECT_TRUE(in(cAudioMusicBH::mMusic_Overworld, track())) << track();
    EXPECT_FLOAT_EQ(pf::Audio::reportMusic().volume, cGameSettings::AUDIO_VOLUMEMULT_MUSIC);
    EXPECT_TRUE(cAudioMusic::mMusicCurrent.mIsActive);
}

TEST_P(MusicPlayer, ReRequestingThePlayingMusicRestartsItAfterTheDelayWithANewVariation) {
    testsupport::LogCapture log;
    mapLoad(cAudioMusicBH::mMusic_Overworld);
    const std::string first = track();
    cAudioMusic::overrideRequest(cAudioMusicBH::mMusic_Overworld, false);
    run(2.4f);
    EXPECT_EQ(track(), first);
    EXPECT_EQ(log.countHolding("MUSIC - fading to queue"), 0u);
    run(0.2f);
    EXPECT_EQ(log.countHolding("MUSIC - fading to queue"), 1u);
    EXPECT_LT(pf::Audio::reportMusic().volume, cGameSettings::AUDIO_VOLUMEMULT_MUSIC);
    run(1.0f); // a one-second fade, then the queued music
    EXPECT_NE(track(), first);
    EXPECT_TRUE(in(cAudioMusicBH::mMusic_Overworld, track())) << track();
    EXPECT_FLOAT_EQ(pf::Audio::reportMusic().volume, cGameSettings::AUDIO_VOLUMEMULT_MUSIC);
}

TEST_P(MusicPlayer, APlaceTakesOverAfterTheDelayAndOneLeftWithinItNeverBreaksTheMusic) {
    mapLoad(cAudioMusicBH::mMusic_Overworld);
    cAudioMusic::overrideRequest(cAudioMusicBH::rSettlement_Ashwick, false);
    run(2.4f);
    EXPECT_TRUE(in(cAudioMusicBH::mMusic_Overworld, track())) << track();
    run(1.2f); // the delay, then a one-second fade
    EXPECT_EQ(track(), "Audio/Music/01_Town_Ashwick_Town04");
    // Out of the town and back within the delay: the map's request is dropped, the town's track plays on.
    cAudioMusic::overrideRequest_Default();
    EXPECT_TRUE(cAudioMusic::mMusicOverrideRequest.mIsActive);
    run(1.0f);
    cAudioMusic::overrideRequest(cAudioMusicBH::rSettlement_Ashwick, false);
    EXPECT_FALSE(cAudioMusic::mMusicOverrideRequest.mIsActive);
    run(1.6f);
    EXPECT_FLOAT_EQ(cAudioMusic::mPercChanger_Fade.mCurrent, 1);
    EXPECT_EQ(track(), "Audio/Music/01_Town_Ashwick_Town04");
}

// A request made "immediately" has no countdown to run out: it waits for the next map-load call. While a map loads,
// asking again for the music that plays drops the other pending request and stands itself, so the load fulfils it.
TEST_P(MusicPlayer, AnImmediateRequestWaitsForTheMapLoadAndALoadKeepsTheRequestForThePlayingMusic) {
    mapLoad(cAudioMusicBH::mMusic_Overworld);
    const std::string first = track();
    cAudioMusic::overrideRequest(cAudioMusicBH::rSettlement_Firlun, true);
    run(6.0f);
    EXPECT_EQ(track(), first);
    EXPECT_TRUE(cAudioMusic::mMusicOverrideRequest.mIsActive);
    cAudioMusic::playDefaultOrRequestedMusicNowFromMapLoad();
    EXPECT_FALSE(cAudioMusic::mMusicOverrideRequest.mIsActive);
    run(1.05f); // the old track fades out, then the town's starts
    EXPECT_EQ(track(), "Audio/Music/14_Town-02-003");

    cAudioMusic::overrideRequest(cAudioMusicBH::mMusic_Snow, false);
    cAudioMusic::clearAndSetDefaultMapOrLevelMusic(cAudioMusicBH::mMusic_Overworld);
    EXPECT_FALSE(cAudioMusic::mMusicOverrideRequest.mIsActive) << "a map load starts with no request";
    cAudioMusic::overrideRequest(cAudioMusicBH::mMusic_Snow, false);
    cAudioMusic::overrideRequest(cAudioMusicBH::rSettlement_Firlun, false);
    EXPECT_TRUE(cAudioMusic::mMusicOverrideRequest.mIsActive);
    EXPECT_EQ(cAudioMusic::mMusicOverrideRequest.mAudioClipGroup, cAudioMusicBH::rSettlement_Firlun);
    EXPECT_FLOAT_EQ(cAudioMusic::mMusicOverrideRequest.mTimeUntilFulfilRequest,
                    cGameSettings::AUDIO_MUSICOVERRIDE_REQUESTDELAY);
    cAudioMusic::playDefaultOrRequestedMusicNowFromMapLoad();
    EXPECT_FALSE(cAudioMusic::mIsLoadingMapRightNow);
    EXPECT_EQ(cAudioMusic::mMusicQueued.mAudioClipGroup, cAudioMusicBH::rSettlement_Firlun);
}

// Each track ends by itself on the game clock; the next comes from the group or its gap filler.
TEST_P(MusicPlayer, GapFillersPlayBetweenTracksByTheirCounts) {
    struct Case {
        cAudioClipGroup** group;
        cAudioClipGroup** filler;
        std::vector<bool> fromFiller; // the first tracks, in order
    };
    const Case cases[] = {
        {&cAudioMusicBH::mMusic_Title, &cAudioMusicBH::mMusic_Overworld_Atmos, {false, true, false, true, false}},
        {&cAudioMusicBH::mMusic_Dungeon, &cAudioMusicBH::mMusic_Dungeon_Atmos, {false, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(in(*c.group, "Audio/Music/00_MainTheme") ? "title" : "dungeon");
        cAudioMusic::play_MainFunction(*c.group, true, true, false);
        for (size_t i = 0; i < c.fromFiller.size(); i++) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(in(c.fromFiller[i] ? *c.filler : *c.group, track())) << track();
            EXPECT_EQ(cAudioMusic::mMusicCurrent.mAudioClipGroup, *c.group) << "the filler plays for its group";
            nextTrack();
        }
    }
    // The dungeon's later counts are a fresh draw of zero or one.
    int fillers = 0, tracks = 0;
    for (int i = 0; i < 40; i++) {
        (in(cAudioMusicBH::mMusic_Dungeon_Atmos, track()) ? fillers : tracks)++;
        nextTrack();
    }
    EXPECT_GT(fillers, 0);
    EXPECT_LE(fillers, tracks + 1);
}

TEST_P(MusicPlayer, DeathMusicPlaysOnceHoldsOffPlacesAndTheRespawnsMapLoadBringsTheMapBack) {
    mapLoad(cAudioMusicBH::mMusic_Overworld);
    cAudioMusic::playDeathMusic();
    EXPECT_EQ(track(), "Audio/Music/Death");
    cAudioMusic::overrideRequest(cAudioMusicBH::rSettlement_Firlun, true);
    EXPECT_FALSE(cAudioMusic::mMusicOverrideRequest.mIsActive);
    pastTheEnd();
    EXPECT_EQ(track(), "silence");
    run(8.0f);
    EXPECT_EQ(track(), "silence");
    // The respawn clears the holds; its map load starts the map's music at once.
    cAudioMusic::mDeath_HasJustPlayedDeathMusic_IgnoreAllRequestsUntilCleared_ = false;
    cAudioMusic::mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared_ = false;
    mapLoad(cAudioMusicBH::mMusic_Overworld);
    EXPECT_TRUE(in(cAudioMusicBH::mMusic_Overworld, track())) << track();
}

TEST_P(MusicPlayer, BossMusicRepeatsUntilTheFightEndsThenThePlaceOrTheMapMusicReturns) {
    cPOIData town;
    town.behaviour_Set_MusicOverride(cAudioMusicBH::rSettlement_Elmson);
    for (bool inTown : {false, true}) {
        SCOPED_TRACE(inTown ? "in a town" : "on the open map");
        DBPOI::mCurrentlyInsideRegion = inTown ? &town : nullptr;
        mapLoad(cAudioMusicBH::mMusic_Overworld);
        cAudioMusic::playBossMusic();
        EXPECT_EQ(track(), "Audio/Music/21_Boss");
        cAudioMusic::overrideRequest(cAudioMusicBH::rSettlement_Firlun, false);
        EXPECT_FALSE(cAudioMusic::mMusicOverrideRequest.mIsActive) << "the boss hold blocks place requests";
        const uint64_t plays = pf::Music::playCount();
        nextTrack(); // the boss track ended and started again
        EXPECT_EQ(pf::Music::playCount(), plays + 1);
        EXPECT_EQ(track(), "Audio/Music/21_Boss");
        EXPECT_TRUE(cAudioMusic::mMusicCurrent.mIsActive);
        cAudioMusic::stopPlayingBossMusic(false);
        run(1.1f);
        if (inTown) {
            EXPECT_EQ(track(), "Audio/Music/21_Boss") << "the town's music waits for its delay";
            run(2.5f);
            EXPECT_EQ(track(), "Audio/Music/40_TownDead");
        } else {
            EXPECT_TRUE(in(cAudioMusicBH::mMusic_Overworld, track())) << track();
        }
    }
    DBPOI::mCurrentlyInsideRegion = nullptr;
}

TEST_P(MusicPlayer, TheCardGameFollowsEveryFinishedTrackAtOnce) {
    mapLoad(cAudioMusicBH::mMusic_Overworld);
    cCardGameManager::mState_Current = cCardGameManager::STATE_PLAY_GAME;
    cAudioMusic::playCardGameMusic();
    run(1.05f); // fade out the map music, then the queued card music
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(in(cAudioMusicBH::mMusic_Card, track()) || in(cAudioMusicBH::mMusic_Overworld_Atmos, track()))
            << track();
        nextTrack();
    }
    // Leaving the game asks for the map music the card game's own way.
    cCardGameManager::mState_Current = cCardGameManager::STATE_INACTIVE;
    cAudioMusic::playDefaultOrRequestedMusicNowFromMapLoad();
    run(1.05f);
    EXPECT_TRUE(in(cAudioMusicBH::mMusic_Overworld, track())) << track();
}

TEST_P(MusicPlayer, TheVolumeSliderAtZeroMutesWithoutStopping) {
    mapLoad(cAudioMusicBH::mMusic_Overworld);
    cGameSettings::AUDIO_VOLUMEMULT_MUSIC = 0;
    cAudioMusic::syncVolume();
    EXPECT_EQ(pf::Audio::reportMusic().volume, 0.0f);
    EXPECT_TRUE(pf::Audio::reportMusic().playing);
    EXPECT_TRUE(cAudioMusic::mMusicCurrent.mIsActive);
}

TEST_P(MusicPlayer, AMapWithoutMusicOrAnEmptyGroupLeavesTheOldTrackPlayingOut) {
    mapLoad(cAudioMusicBH::mMusic_Overworld);
    const std::string first = track();
    cAudioClipGroup empty;
    empty.music_SetSize(0);
    for (cAudioClipGroup* g : {static_cast<cAudioClipGroup*>(nullptr), &empty}) {
        cAudioMusic::play_MainFunction(g, true, true, false);
        EXPECT_FALSE(cAudioMusic::mMusicCurrent.mIsActive);
        EXPECT_EQ(track(), first);
    }
    pastTheEnd();
    EXPECT_EQ(track(), "silence");
}

TEST_P(MusicPlayer, AMissingTrackKeepsTheItemActiveAndSilentUntilTheNextChange) {
    testsupport::LogCapture log;
    cAudioClipGroup missing;
    missing.music_SetSize(1)->music_Add("no_such_track", 1);
    cAudioMusic::play_MainFunction(&missing, true, true, false);
    EXPECT_TRUE(cAudioMusic::mMusicCurrent.mIsActive);
    EXPECT_EQ(track(), "silence");
    EXPECT_EQ(log.count(pf::LogLevel::Warning), 1u) << log.text();
    cAudioMusic::play_MainFunction(cAudioMusicBH::mMusic_Overworld, true, false, false);
    run(1.05f);
    EXPECT_TRUE(in(cAudioMusicBH::mMusic_Overworld, track())) << track();
}

INSTANTIATE_TEST_SUITE_P(DeviceOrNot, MusicPlayer, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "DummyDevice" : "NoDevice"; });

} // namespace
