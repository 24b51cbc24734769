#include <gtest/gtest.h>

#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "support/LogCapture.h"
#include "world/cCamera.h"
#include "world/cMapPosition.h"

namespace {

// The sound player on a scene object, the real mixer under the dummy driver and the resource pack's clips.
class SoundEffect : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        pf::App::initHeadlessForTest();
        pf::Audio::init();
        pf::Object::create("sound player")->addComponent<cAudioSFX>();
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0.16f;
        cGameSettings::AUDIO_MAXHEARINGDISTANCE_ORMETUNITS = 2.0f;
        cGameSettings::AUDIO_MAXHEARINGDISTANCE_ORMETUNITS_VERYNEAR = 0.8f;
        cCamera::mCurrentTransformPosition_AsVector2 = {0, 0};
    }
    void TearDown() override {
        pf::App::shutdownForTest();
        pf::Audio::shutdown();
        pf::Audio::clearCache();
        cGameSettings::AUDIO_VOLUMEMULT_SFX = 0.85f;
        cCore::mWindowHasFocus = true;
    }
    // A group of the pack's three small-hurt variations with the given protection.
    cAudioClipGroup& hurtGroup(int protectionIn) {
        mGroup = cAudioClipGroup({"Audio/SFX/hit_S_00", "Audio/SFX/hit_S_01", "Audio/SFX/hit_S_02"});
        mGroup.sfx_SetProtection(protectionIn);
        return mGroup;
    }
    static bool sounding(const cAudioClipGroup& g) {
        pf::AudioSource* s = cAudioSFX::audioSource_Get(&g);
        return s != nullptr && s->isPlaying();
    }
    cAudioClipGroup mGroup;
};

TEST_F(SoundEffect, APlaySoundsThroughTheGroupsOwnSource) {
    cAudioClipGroup& g = hurtGroup(1);
    EXPECT_FALSE(sounding(g));
    cAudioSFX::play(&g, 1.0f);
    EXPECT_TRUE(sounding(g));
    EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 0);
}

TEST_F(SoundEffect, TheProtectionWindowLimitsPlaysAndRestartsAfterItsDelay) {
    struct Case {
        int protection;
        int plays;
        int leftAfter;
        int listed;
    };
    // Protection 4 played six times sounds four times; switched off, every play sounds and nothing is listed.
    const Case cases[] = {{1, 1, 0, 1}, {1, 3, 0, 1}, {4, 6, 0, 4}, {4, 2, 2, 2}, {-1, 5, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "protection " << c.protection << ", plays " << c.plays);
        cAudioSFX::resetAllForTest();
        cAudioClipGroup& g = hurtGroup(c.protection);
        for (int i = 0; i < c.plays; i++)
            cAudioSFX::play(&g, 1.0f);
        EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, c.leftAfter);
        EXPECT_EQ(cAudioSFX::mSFX_CanPlayAgainArray_Total, c.listed);
        // One frame later the window is still running; at 0.18 s it restarts and the count is back.
        cAudioSFX::protectionWindow_Advance(1.0f / 60);
        EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, c.leftAfter);
        cAudioSFX::protectionWindow_Advance(cAudioSFX::CANPLAYAGAIN_DELAY);
        EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, c.protection);
        EXPECT_EQ(cAudioSFX::mSFX_CanPlayAgainArray_Total, 0);
        EXPECT_FLOAT_EQ(cAudioSFX::mCanPlayAgainTimeLeft, cAudioSFX::CANPLAYAGAIN_DELAY);
    }
}

TEST_F(SoundEffect, TheInstanceRestartsTheWindowInTheFrameLoop) {
    cAudioClipGroup& g = hurtGroup(1);
    cAudioSFX::play(&g, 1.0f);
    cAudioSFX::play(&g, 1.0f);
    EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 0);
    pf::App::runFrames(12); // 0.2 s at 1/60 s a frame
    EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 1);
}

TEST_F(SoundEffect, RefusedPlaysSpendNothingAndSoundNothing) {
    cAudioClipGroup& g = hurtGroup(1);
    cAudioClipGroup neverSetUp({"Audio/SFX/hit_S_00"});
    cAudioClipGroup empty;
    empty.sfx_SetProtection(1);
    cAudioSFX::play(nullptr, 1.0f);
    cAudioSFX::play(&neverSetUp, 1.0f);
    cAudioSFX::play(&empty, 1.0f);
    cCore::mWindowHasFocus = false;
    cAudioSFX::play(&g, 1.0f);
    EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 1);
    EXPECT_EQ(cAudioSFX::mSFX_CanPlayAgainArray_Total, 0);
    EXPECT_FALSE(sounding(g));
    EXPECT_FALSE(sounding(neverSetUp));
}

TEST_F(SoundEffect, AtZeroVolumeAPlayStillHappensAndSpendsItsCount) {
    cGameSettings::AUDIO_VOLUMEMULT_SFX = 0;
    cAudioClipGroup& g = hurtGroup(1);
    cAudioSFX::play(&g, 1.0f);
    EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 0);
    EXPECT_TRUE(sounding(g));
}

TEST_F(SoundEffect, AMissingClipIsReportedOnceAndPlaysNothing) {
    testsupport::LogCapture log;
    cAudioClipGroup g({"Audio/SFX/no_such_sound"});
    g.sfx_SetProtection(-1);
    for (int i = 0; i < 3; i++)
        cAudioSFX::play(&g, 1.0f);
    EXPECT_FALSE(sounding(g));
    EXPECT_EQ(log.count(pf::LogLevel::Warning), 1u);
}

TEST_F(SoundEffect, DistanceDecidesWhetherAPlayHappens) {
    // Positions along x in tiles: one tile is 0.16 engine units, the hearing distance 2 units (12.5 tiles) and
    // the very-near distance 0.8 units (5 tiles).
    struct Case {
        float tilesFromCamera;
        bool veryNear;
        bool plays;
    };
    const Case cases[] = {
        {0.0f, false, true}, {12.5f * 0.94f, false, true}, {12.5f * 0.96f, false, false},    {20.0f, false, false},
        {0.0f, true, true},  {5.0f * 0.9f, true, true},    {5.0f * 11 / 12.0f, true, false}, {8.0f, true, false},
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
        EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current == 0, c.plays);
    }
    cAudioClipGroup& g = hurtGroup(1);
    cAudioSFX::playFromDistance(&g, nullptr, 1.0f);
    cAudioSFX::playFromDistance_OnlyIfVeryNear(&g, nullptr, 1.0f);
    EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 1);
}

TEST_F(SoundEffect, VariationsNeverRepeatBackToBack) {
    pf::Random::global().seed(5);
    cAudioClipGroup two({"a", "b"});
    int last = two.getClip();
    for (int i = 0; i < 20; i++) {
        const int next = two.getClip();
        EXPECT_EQ(next, 1 - last);
        last = next;
    }
    cAudioClipGroup one({"a"});
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(one.getClip(), 0);
    EXPECT_EQ(cAudioClipGroup().getClip(), -1);
}

TEST_F(SoundEffect, TheSoundTableSetsProtectionByKind) {
    cAudioSFXBH::init();
    EXPECT_FALSE(cAudioSFXBH::sFootsteps_Grass->mSFX_CanPlayAgain_ProtectionEnabled);
    EXPECT_EQ(cAudioSFXBH::hit_S->mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Max, 4);
    EXPECT_EQ(cAudioSFXBH::hit_L->mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Max, 3);
    EXPECT_EQ(cAudioSFXBH::sGUI_ButtonClick->mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Max, 1);
    cAudioSFX::play(cAudioSFXBH::sGUI_ButtonClick, 1.0f);
    EXPECT_TRUE(sounding(*cAudioSFXBH::sGUI_ButtonClick));
}

} // namespace
