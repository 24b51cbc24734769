#include <gtest/gtest.h>

#include "ambience/cAudioAmbienceManagerBH.h"
#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioMusic.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "support/LogCapture.h"
#include "support/SoundTables.h"
#include "world/cCamera.h"
#include "world/cMapPosition.h"

namespace {

// The sound player on a scene object, groups with their own sources from the real template, the real mixer
// under the dummy driver and the resource pack's clips. What sounds is read from the mixer's report.
class SoundEffect : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::soundPlayerOverTheMixer();
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0.16f;
        cGameSettings::AUDIO_MAXHEARINGDISTANCE_ORMETUNITS = 2.0f;
        cGameSettings::AUDIO_MAXHEARINGDISTANCE_ORMETUNITS_VERYNEAR = 0.8f;
        cCamera::mCurrentTransformPosition_AsVector2 = {0, 0};
        cAudioSFX::resetAllForTest();
    }
    void TearDown() override {
        mGroup.reset();
        testsupport::soundPlayerOverTheMixerReset();
        cGameSettings::AUDIO_VOLUMEMULT_SFX = 0.85f;
        cCore::mWindowHasFocus = true;
    }
    // A group of the pack's small-hurt variations with the given protection.
    cAudioClipGroup& hurtGroup(int protectionIn, int variationsIn = 17) {
        mGroup = std::make_unique<cAudioClipGroup>();
        mGroup->sfx_Set("hit_S_", 0.5f, variationsIn, 0, false, 1, protectionIn);
        return *mGroup;
    }
    // The voices the mixer plays for the group's source.
    static std::vector<pf::Audio::VoiceReport> voices(const cAudioClipGroup& g) {
        std::vector<pf::Audio::VoiceReport> out;
        for (const pf::Audio::VoiceReport& v : pf::Audio::reportVoices())
            if (g.mAudioSource_SFXOnly && v.source == g.mAudioSource_SFXOnly) out.push_back(v);
        return out;
    }
    std::unique_ptr<cAudioClipGroup> mGroup;
};

TEST_F(SoundEffect, APlayReachesTheMixerOnTheGroupsOwnSourceAtTheProductOfItsVolumes) {
    cAudioClipGroup& g = hurtGroup(1);
    ASSERT_NE(g.mAudioSource_SFXOnly, nullptr);
    EXPECT_TRUE(g.mAudioSource_SFXOnly->object()->keepAcrossScenes());
    cAudioSFX::play(&g, 0.8f);
    const std::vector<pf::Audio::VoiceReport> v = voices(g);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].path.rfind("Audio/SFX/hit_S_", 0), 0u) << v[0].path;
    EXPECT_FALSE(v[0].loop);
    EXPECT_FLOAT_EQ(v[0].volume, 0.5f * 0.8f * cGameSettings::AUDIO_VOLUMEMULT_SFX * 0.7f);
    EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 0);
}

// Plays in a frame see the counts earlier plays left; the window restarts at exactly 0.18 s.
TEST_F(SoundEffect, TheProtectionWindowLimitsPlaysAndRestartsAfterItsDelay) {
    struct Case {
        int protection;
        int plays;
        int sounding;
        int listed;
    };
    // Protection 4 played six times sounds four times; switched off, every play sounds and nothing is listed.
    const Case cases[] = {{1, 1, 1, 1}, {1, 3, 1, 1}, {4, 6, 4, 4}, {4, 2, 2, 2}, {-1, 5, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "protection " << c.protection << ", plays " << c.plays);
        cAudioSFX::resetAllForTest();
        cAudioClipGroup& g = hurtGroup(c.protection);
        for (int i = 0; i < c.plays; i++)
            cAudioSFX::play(&g, 1.0f);
        EXPECT_EQ(static_cast<int>(voices(g).size()), c.sounding);
        EXPECT_EQ(cAudioSFX::mSFX_CanPlayAgainArray_Total, c.listed);
        cAudioSFX::protectionWindow_Advance(1.0f / 60);
        EXPECT_EQ(cAudioSFX::mSFX_CanPlayAgainArray_Total, c.listed);
        cAudioSFX::protectionWindow_Advance(cAudioSFX::CANPLAYAGAIN_DELAY);
        EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, c.protection);
        EXPECT_EQ(cAudioSFX::mSFX_CanPlayAgainArray_Total, 0);
        EXPECT_FLOAT_EQ(cAudioSFX::mCanPlayAgainTimeLeft, cAudioSFX::CANPLAYAGAIN_DELAY);
        // After the reset the group can sound its full count again.
        for (int i = 0; i < c.plays; i++)
            cAudioSFX::play(&g, 1.0f);
        EXPECT_EQ(static_cast<int>(voices(g).size()), 2 * c.sounding);
    }
}

// A group with protection 1 played in two consecutive frames sounds once without a reset between them, twice
// with one; the instance runs the window in the frame loop.
TEST_F(SoundEffect, TwoFramesInARowSoundOnceOrTwiceByWhetherTheWindowRestartedBetween) {
    for (bool resetBetween : {false, true}) {
        SCOPED_TRACE(resetBetween ? "a reset between" : "no reset between");
        cAudioSFX::resetAllForTest();
        cAudioClipGroup& g = hurtGroup(1);
        cAudioSFX::mCanPlayAgainTimeLeft = resetBetween ? 1.0f / 120 : cAudioSFX::CANPLAYAGAIN_DELAY;
        cAudioSFX::play(&g, 1.0f);
        pf::App::runFrames(1);
        cAudioSFX::play(&g, 1.0f);
        EXPECT_EQ(voices(g).size(), resetBetween ? 2u : 1u);
    }
}

TEST_F(SoundEffect, RefusedPlaysSpendNothingAndSoundNothing) {
    cAudioClipGroup& g = hurtGroup(1);
    cAudioClipGroup neverSetUp;
    cAudioClipGroup empty;
    empty.sfx_Set("hit_S_", 1, 0, 0, false, 1, 1);
    cAudioSFX::play(nullptr, 1.0f);
    cAudioSFX::play(&neverSetUp, 1.0f);
    cAudioSFX::play(&empty, 1.0f);
    EXPECT_EQ(empty.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 1);
    EXPECT_NE(empty.mAudioSource_SFXOnly, nullptr) << "every set-up makes its source, also an empty one";
    // Without the window's focus nothing sounds.
    cCore::mWindowHasFocus = false;
    cAudioSFX::play(&g, 1.0f);
    EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 1);
    EXPECT_EQ(cAudioSFX::mSFX_CanPlayAgainArray_Total, 0);
    EXPECT_TRUE(pf::Audio::reportVoices().empty());
}

TEST_F(SoundEffect, AtZeroVolumeAPlayStillHappensAndSpendsItsCount) {
    cGameSettings::AUDIO_VOLUMEMULT_SFX = 0;
    cAudioClipGroup& g = hurtGroup(1);
    cAudioSFX::play(&g, 1.0f);
    EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 0);
    ASSERT_EQ(voices(g).size(), 1u);
    EXPECT_EQ(voices(g)[0].volume, 0.0f);
}

TEST_F(SoundEffect, AMissingFileIsReportedOnceAndPlaysNothing) {
    testsupport::LogCapture log;
    cAudioClipGroup g;
    g.sfx_Set("no_such_sound", 1, 1, 0, false, 1, -1);
    for (int i = 0; i < 3; i++)
        cAudioSFX::play(&g, 1.0f);
    EXPECT_TRUE(voices(g).empty());
    EXPECT_EQ(log.countHolding("no_such_sound"), 1u) << log.text();
    EXPECT_EQ(g.mClip[0]->mStoredAudioClip, nullptr) << "nothing stored, so a later play asks again";
}

TEST_F(SoundEffect, DistanceDecidesWhetherAndHowLoudAPlayHappens) {
    // Positions along y in tiles: one tile is 0.16 engine units, the hearing distance 2 units (12.5 tiles) and
    // the very-near distance 0.8 units (5 tiles).
    struct Case {
        float tilesFromCamera;
        bool veryNear;
        float factor; // 0: not played
    };
    const Case cases[] = {
        {0.0f, false, 1.0f},          {12.5f * 0.5f, false, 0.5f}, {12.5f * 0.94f, false, 0.06f},
        {12.5f * 0.95f, false, 0.0f}, {20.0f, false, 0.0f},        {0.0f, true, 1.0f},
        {5.0f / 6, true, 1.0f},       {2.5f, true, 0.6f},          {5.0f * 11 / 12.0f, true, 0.0f},
        {8.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tilesFromCamera << " tiles, very near " << c.veryNear);
        cAudioSFX::resetAllForTest();
        cAudioClipGroup& g = hurtGroup(1);
        cMapPosition pos(0, c.tilesFromCamera, 0);
        if (c.veryNear)
            cAudioSFX::playFromDistance_OnlyIfVeryNear(&g, &pos, 1.0f);
        else
            cAudioSFX::playFromDistance(&g, &pos, 1.0f);
        const std::vector<pf::Audio::VoiceReport> v = voices(g);
        if (c.factor == 0) {
            EXPECT_TRUE(v.empty());
            EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 1) << "a skipped play spends nothing";
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_NEAR(v[0].volume, 0.5f * c.factor * cGameSettings::AUDIO_VOLUMEMULT_SFX * 0.7f, 1e-3f);
    }
    cAudioClipGroup& g = hurtGroup(1);
    cAudioSFX::playFromDistance(&g, nullptr, 1.0f);
    cAudioSFX::playFromDistance_OnlyIfVeryNear(&g, nullptr, 1.0f);
    EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 1);
}

// A warm group plays on its own source: one-shots overlap and leave the source's own loop alone.
TEST_F(SoundEffect, OneShotsOfALoopingGroupOverlapAndKeepTheLoop) {
    cAudioClipGroup& g = hurtGroup(-1);
    pf::AudioSource* src = g.mAudioSource_SFXOnly;
    src->setClip("Audio/SFX/fireloop");
    src->setLoop(true);
    src->setReservedChannel(0);
    src->play();
    for (int i = 0; i < 6; i++)
        cAudioSFX::play(&g, 1.0f);
    const std::vector<pf::Audio::VoiceReport> v = voices(g);
    ASSERT_EQ(v.size(), 7u);
    EXPECT_TRUE(v[0].loop);
    EXPECT_EQ(v[0].channel, 0);
    EXPECT_EQ(v[0].path, "Audio/SFX/fireloop");
}

} // namespace

namespace {
// The sound player, the music player and the ambience manager are single scene objects that outlive scene changes: a
// scene bringing its own copy gives it up and the first one keeps playing.
TEST_F(SoundEffect, ASecondSoundMusicOrAmbiencePlayerGivesItselfUp) {
    cAudioSFX* sfx = cAudioSFX::mInstance;
    ASSERT_NE(sfx, nullptr);
    cAudioSFX* sfxCopy = pf::Object::create("scene's sound player")->addComponent<cAudioSFX>();
    EXPECT_EQ(cAudioSFX::mInstance, sfx);
    EXPECT_TRUE(sfxCopy->isDestroyed());

    pf::Object* musicObject = pf::Object::create("music player");
    cAudioMusic* music = musicObject->addComponent<cAudioMusic>();
    EXPECT_EQ(cAudioMusic::mInstance, music);
    EXPECT_TRUE(musicObject->keepAcrossScenes());
    cAudioMusic* musicCopy = pf::Object::create("scene's music player")->addComponent<cAudioMusic>();
    EXPECT_EQ(cAudioMusic::mInstance, music);
    EXPECT_TRUE(musicCopy->isDestroyed());

    cAudioAmbienceManagerBH* ambience = cAudioAmbienceManagerBH::createInScene();
    EXPECT_TRUE(ambience->object()->keepAcrossScenes());
    pf::Object* ambienceCopy = pf::Object::create("scene's ambience");
    ambienceCopy->addComponent<cAudioAmbienceManagerBH>();
    EXPECT_EQ(cAudioAmbienceManager::mInstance, ambience);
    EXPECT_TRUE(ambienceCopy->isDestroyed());
    EXPECT_EQ(cAudioAmbienceManagerBH::createInScene(), ambience);
}
} // namespace

namespace {
// A burst of protected plays past the list's 20 slots grows it by 20; the list never shrinks and its slots are reused.
TEST_F(SoundEffect, TheProtectionListGrowsByTwentyAndKeepsItsSlots) {
    cAudioClipGroup& g = hurtGroup(30);
    for (int i = 0; i < 21; i++)
        cAudioSFX::play(&g, 1.0f);
    EXPECT_EQ(cAudioSFX::mSFX_CanPlayAgainArray_Total, 21);
    EXPECT_EQ(cAudioSFX::mSFX_CanPlayAgainArray.size(), 40u);
    cAudioSFX::protectionWindow_Advance(cAudioSFX::CANPLAYAGAIN_DELAY);
    EXPECT_EQ(cAudioSFX::mSFX_CanPlayAgainArray_Total, 0);
    EXPECT_EQ(cAudioSFX::mSFX_CanPlayAgainArray.size(), 40u);
    EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 30);
}
} // namespace
