// Clouds and dungeon fog round the camera, and the ambience channels' volume points turned into their loops.
#include <gtest/gtest.h>

#include "support/SoundTables.h"

#include <memory>

#include "ambience/cAudioAmbienceManagerBH.h"
#include "ambience/cAudioClipGroup.h"
#include "ambience/cCloud_2DRPG.h"
#include "ambience/cWeatherManager.h"
#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "platform/Atlas.h"
#include "platform/AtlasWriter.h"
#include "platform/AudioSource.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "support/LogCapture.h"
#include "world/DBMap.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"
#include "world/cMapData.h"
#include "world/cMapManager.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"

namespace {

// Builds the atlas in memory, so no image files are needed. The fog sprites are present either
// way; withClouds false leaves out just the two cloud sprites, which lets a test make the cloud
// lookup fail while fog still loads.
std::unique_ptr<pf::Atlas> ambienceAtlas(bool withClouds) {
    pf::AtlasWriter w(12);
    w.addSolid("ambience_Fog_000", 4, 4, {255, 255, 255, 200});
    w.addSolid("ambience_Fog_001", 4, 4, {255, 255, 255, 150});
    if (withClouds) {
        w.addSolid("ambience_Cloud_000", 4, 4, {255, 255, 255, 255});
        w.addSolid("ambience_Cloud_001", 6, 4, {255, 255, 255, 255});
    }
    const pf::AtlasWriter::Output out = w.build("ambience.png");
    return pf::Atlas::fromMemory("test/ambience", out.json, out.png);
}

class Clouds : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    // The fixture owns the atlas, while cGameSettings holds a bare pointer to it. TearDown
    // therefore nulls that pointer before this member is destroyed.
    std::unique_ptr<pf::Atlas> atlas;
    void SetUp() override {
        cCloud_2DRPG::registerTemplate();
        cCore::mAppState_QuickBool_IsInGame = true;
        cUtil::mOrmetW = 20;
        cUtil::mOrmetH = 10;
        cCamera::mCurrentTransformPosition_AsVector2 = {100, 50};
    }
    // Stands in for a map load and may run several times in one test. The new atlas frees the old
    // one, so the setting is repointed straight after, and the clouds are cleared before the new
    // behaviour is set up.
    void load(bool withClouds, int behaviourIn) {
        atlas = ambienceAtlas(withClouds);
        cGameSettings::mSpriteAtlas_GameAmbience = atlas.get();
        cCloud_2DRPG::container_ClearAll();
        cCloud_2DRPG::initFromMapLoad(behaviourIn);
    }
    void TearDown() override {
        cCore::mAppState_QuickBool_IsInGame = false;
        cGameSettings::mSpriteAtlas_GameAmbience = nullptr;
        cCamera::mCurrentTransformPosition_AsVector2 = {};
        cUtil::mOrmetW = cUtil::mOrmetH = 1;
        pf::Object::destroyAllNow();
    }
    // Walks every cloud made so far, hidden ones included, and adds up their active flags. The
    // total can therefore stay at 10 while this returns 0.
    static int active() {
        int n = 0;
        for (int i = 0; i < cCloud_2DRPG::mStaticArrayTotal; ++i)
            n += cCloud_2DRPG::mStaticArray[static_cast<size_t>(i)]->mIsActive;
        return n;
    }
};

TEST_F(Clouds, TenCloudsInTheBoxThenNoneOnAPlainMap) {
    load(true, cCloud_2DRPG::BEHAVIOUR_CLOUDS);
    EXPECT_EQ(active(), 10);
    // With the view set to 20 by 10 the half sizes are 15.5 and 11.5. Round the camera at (100,
    // 50) the box runs from 84.5 to 115.5 across and from 38.5 to 61.5 up.
    EXPECT_FLOAT_EQ(cCloud_2DRPG::mBoundariesHalf.x, 20 * 1.55f / 2);
    EXPECT_FLOAT_EQ(cCloud_2DRPG::mBoundariesHalf.y, 10 * 2.3f / 2);
    for (int i = 0; i < 10; ++i) {
        cCloud_2DRPG* c = cCloud_2DRPG::mStaticArray[static_cast<size_t>(i)];
        EXPECT_LE(std::abs(c->mBasePos.x - 100), cCloud_2DRPG::mBoundariesHalf.x);
        EXPECT_TRUE(c->mSpriteRenderer_Cloud->enabled());
        EXPECT_EQ(c->mSpriteRenderer_Shadow->sortingLayer(), cGameSettings::SORTINGORDER_ID_CLOUD);
        // Each cloud is one sprite drawn by two renderers. Sprite and alpha must agree, or the
        // shadow would show another outline or strength than its cloud.
        EXPECT_EQ(c->mSpriteRenderer_Cloud->sprite(), c->mSpriteRenderer_Shadow->sprite());
        EXPECT_EQ(c->mSpriteRenderer_Shadow->color().a, c->mSpriteRenderer_Cloud->color().a);
    }
    load(true, cCloud_2DRPG::BEHAVIOUR_NONE);
    EXPECT_EQ(active(), 0);
    // The next cloudy map reuses the same ten.
    load(true, cCloud_2DRPG::BEHAVIOUR_DUNGEONFOG);
    EXPECT_EQ(active(), 10);
    EXPECT_EQ(cCloud_2DRPG::mStaticArrayTotal, 10);
    // Fog uses the shadow renderer alone, on its own sorting layer. These objects had their cloud
    // renderer enabled by the first load, so reuse has to switch it off again.
    EXPECT_FALSE(cCloud_2DRPG::mStaticArray[0]->mSpriteRenderer_Cloud->enabled());
    EXPECT_EQ(cCloud_2DRPG::mStaticArray[0]->mSpriteRenderer_Shadow->sortingLayer(),
              cGameSettings::SORTINGORDER_ID_DUNGEONFOG);
}

TEST_F(Clouds, AMissingCloudSpriteShowsNoneWithOneLine) {
    load(false, cCloud_2DRPG::BEHAVIOUR_CLOUDS);
    EXPECT_EQ(active(), 0);
    EXPECT_GT(cCloud_2DRPG::mBoundariesHalf.x, 0) << "the box is still set";
    // One line for the whole load, not one for each of the ten clouds that wanted the sprite.
    EXPECT_EQ(log.countHolding("ambience_Cloud_000"), 1u);
}

TEST_F(Clouds, ACloudLeavingTheBoxComesBackOppositeOnceRerolled) {
    load(true, cCloud_2DRPG::BEHAVIOUR_CLOUDS);
    cCloud_2DRPG* c = cCloud_2DRPG::mStaticArray[0];
    const float hw = cCloud_2DRPG::mBoundariesHalf.x;
    // Three box widths beyond the right edge in one frame (the camera jumped): shifted back, rolled once.
    c->mBasePos = {100 + hw + 6 * hw + 0.5f, 50};
    // No wind and a zero time step leave wrapping as the one thing that can move the cloud.
    cCloud_2DRPG::mWindVelocity = {0, 0};
    c->updateManual_(0.0f);
    // The half width is 15.5, so the cloud starts at 209 and the box is 31 wide. Wrapping goes
    // 209, 178, 147, 116, 85; 116 is still past the edge at 115.5, so a fourth shift is needed.
    // Keeping the 0.5 overshoot shows that x is shifted and not rolled anew.
    EXPECT_NEAR(c->mBasePos.x, 100 - hw + 0.5f, 1e-3f);
    // The height is the rerolled part, so just its range can be checked.
    EXPECT_LE(std::abs(c->mBasePos.y - 50), cCloud_2DRPG::mBoundariesHalf.y);
    EXPECT_FLOAT_EQ(c->object()->position().x, c->mBasePos.x);
}

TEST_F(Clouds, DriftUsesTheSpeedFactorTwiceAndNoBoxMeansNoWrap) {
    load(true, cCloud_2DRPG::BEHAVIOUR_CLOUDS);
    cCloud_2DRPG* c = cCloud_2DRPG::mStaticArray[0];
    c->mBasePos = {100, 50};
    c->mVelocity = {0.5f, 0.2f};
    cCloud_2DRPG::mWindVelocity = {1, -1};
    c->updateManual_(1.0f);
    // The velocity enters squared and the wind gives the direction: x gains 0.5 * 0.5 * 0.6 = 0.15
    // and y loses 0.2 * 0.2 * 0.6 = 0.024. Applying the factor once would put x at 100.3.
    EXPECT_NEAR(c->mBasePos.x, 100 + 0.5f * 0.5f * 0.6f, 1e-5f);
    EXPECT_NEAR(c->mBasePos.y, 50 - 0.2f * 0.2f * 0.6f, 1e-5f);
    // Before the camera is measured the box has no size; the cloud must not loop forever.
    cCloud_2DRPG::mBoundariesHalf = {0, 0};
    c->mBasePos = {500, 500};
    c->updateManual_(0.1f);
    // The wind still blows, so x should drift by about 0.015 from 500. A value above 499 shows the
    // cloud was not pulled back towards the camera at 100.
    EXPECT_GT(c->mBasePos.x, 499);
}

TEST_F(Clouds, FogScaleSettlesOnItsTarget) {
    load(false, cCloud_2DRPG::BEHAVIOUR_DUNGEONFOG);
    cCloud_2DRPG* c = cCloud_2DRPG::mStaticArray[0];
    // Both ends are set by hand, replacing whatever the load chose, and the sixty steps below add
    // up to one second, by which time the scale must have arrived.
    c->mPercChanger_Scale.mCurrent = 0.8f;
    c->mPercChanger_Scale.mTarget = 2.0f;
    for (int i = 0; i < 60; ++i)
        c->updateManual_(1.0f / 60.0f);
    EXPECT_NEAR(c->mPercChanger_Scale.mCurrent, 2.0f, 1e-3f);
    EXPECT_NEAR(c->object()->localScale().x, 2.0f, 1e-3f);
}

class Ambience : public ::testing::Test {
protected:
    cAudioAmbienceManagerBH* manager = nullptr;
    void SetUp() override {
        // The channels play the sound table's loops.
        testsupport::soundTablesWithSources();
        manager = cAudioAmbienceManagerBH::createInScene();
        manager->init();
        cCamera::mCurrentTransformPosition_AsVector2 = {0, 0};
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1;
    }
    void TearDown() override {
        cCore::mAppState_QuickBool_IsInGame = false;
        cWeatherManager::mWeatherCurrentlyVisibleOnMapOrLevel = false;
        // The rain test leaves the fade at 0.5, which would lower the rain's volume in a later
        // test.
        cFadeManager::mPercChanger.setCurrentAndTarget_AsSame(0);
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0;
        pf::Object::destroyAllNow();
    }
    // Reads the points gathered since the last syncAll, which uses them up. Channel 0 is the fire
    // loop and channel 4 the rain loop.
    static float points(int ch) {
        return cAudioAmbienceManager::mContinuousSFX[static_cast<size_t>(ch)].mAmbienceSpecific_VolumePoints;
    }
    static void torchAt(float x, float y) {
        cMapPosition p;
        p.setFromOrmetPosition({x, y});
        cAudioAmbienceManager::volumePoints_Add(cAudioAmbienceManager::AMBIENCE_FIRELOOP, p, 1.2f);
    }
};

TEST_F(Ambience, TorchPointsFallOffWithDistanceAndSaturate) {
    // The fall-off is a straight line: 0.156 at the camera, half of it at 0.8, nothing from 1.6 on
    // and never below zero. Torches add up, so six give 0.936; seven would give 1.092 and are held
    // at 1.
    const struct {
        int torches;
        float distance;
        float want;
    } cases[] = {{1, 0, 0.156f}, {1, 0.8f, 0.078f}, {1, 1.6f, 0}, {1, 3, 0}, {6, 0, 0.936f}, {7, 0, 1}, {12, 0, 1}};
    for (const auto& c : cases) {
        // Clears the points of the case before; without it the torches would pile up from case to
        // case.
        cAudioAmbienceManager::syncAll();
        for (int i = 0; i < c.torches; ++i)
            torchAt(c.distance, 0);
        EXPECT_NEAR(points(0), c.want, 1e-4f) << c.torches << " at " << c.distance;
    }
}

TEST_F(Ambience, EmptyChannelsAndAHiddenMapAddNothing) {
    // The calls with 5 and -1 just have to return. They are not read back below, because points()
    // uses its argument directly as an array index.
    for (int ch : {1, 2, 3, 5, -1})
        cAudioAmbienceManager::volumePoints_Add(ch, 1.0f, 1.0f);
    for (int ch : {1, 2, 3})
        EXPECT_FLOAT_EQ(points(ch), 0);
    // TearDown does not restore this flag, so it is put back right after the call.
    cMapPresenter::mIsHidden = true;
    cAudioAmbienceManager::volumePoints_Add(cAudioAmbienceManager::AMBIENCE_RAINLOOP, 0.5f, 1.0f);
    cMapPresenter::mIsHidden = false;
    EXPECT_FLOAT_EQ(points(4), 0);
}

TEST_F(Ambience, FireAndRainBothFollowTheirPoints) {
    cCore::mAppState_QuickBool_IsInGame = true;
    auto* weather = cWeatherManager::createInScene(nullptr);
    cWeatherManager::mWeatherCurrentlyVisibleOnMapOrLevel = true;
    weather->mWeather_Rain.mCurrentSeverity.setCurrentAndTarget_AsSame(0.5f);
    float rainVolume = 0, fireVolume = 0;
    for (int frame = 0; frame < 4; ++frame) {
        // Points last for one sync, so the torch is added again each frame, and both sources must
        // add theirs before syncAll. Keeping the highest volume of four frames makes the result
        // independent of which frames apply it.
        torchAt(0, 0);
        cAudioAmbienceManagerBH::updateGameLayer();
        cAudioAmbienceManager::syncAll();
        rainVolume = std::max(rainVolume, cAudioAmbienceManager::channelVolume(4));
        fireVolume = std::max(fireVolume, cAudioAmbienceManager::channelVolume(0));
    }
    EXPECT_NEAR(rainVolume, 0.85f * 0.3f * 0.5f, 1e-4f);
    EXPECT_NEAR(fireVolume, 0.85f * 0.156f, 1e-4f);
    // The rain falls with a fade to black.
    cFadeManager::mPercChanger.setCurrentAndTarget_AsSame(0.5f);
    for (int frame = 0; frame < 2; ++frame) {
        cAudioAmbienceManagerBH::updateGameLayer();
        cAudioAmbienceManager::syncAll();
    }
    // Severity 0.5 times the half left by the fade gives the 0.25, so the volume halves from
    // 0.1275 to 0.06375.
    EXPECT_NEAR(cAudioAmbienceManager::channelVolume(4), 0.85f * 0.3f * 0.25f, 1e-4f);
    // A frame with no torch: the fire loop stops at once.
    cAudioAmbienceManager::syncAll();
    EXPECT_FLOAT_EQ(cAudioAmbienceManager::channelVolume(0), 0);
    cAudioAmbienceManager::resetAllFromGameExit();
    EXPECT_FLOAT_EQ(cAudioAmbienceManager::channelVolume(4), 0);
}

} // namespace

// A channel takes its points factor and whether it loops from its group as the sound table set it up.
TEST_F(Ambience, AChannelFollowsItsGroupsPointsFactorAndLoopFlag) {
    cAudioClipGroup* fire = cAudioSFXBH::sAmbience_FireLoop;
    cAudioClipGroup* rain = cAudioSFXBH::sAmbience_RainLoop;
    // The groups are reached through static pointers and TearDown leaves them alone, so the test
    // sets both fields back at its end.
    fire->mAmbienceOnly_VolumePointsMult = 0.5f;
    rain->mAmbienceOnly_IsLooped = false;
    cAudioAmbienceManager::syncAll();
    torchAt(0, 0);
    // One torch at the camera gives 0.156, halved by the group's factor.
    EXPECT_NEAR(points(0), 0.078f, 1e-4f);
    // A one-shot channel plays its points through the sound player at full source volume, no loop of its own.
    // Two frames, so one of them applies whatever the channel's every-other-frame toggle stood at.
    for (int frame = 0; frame < 2; ++frame) {
        cAudioAmbienceManager::volumePoints_Add(cAudioAmbienceManager::AMBIENCE_RAINLOOP, 0.5f, 1.0f);
        cAudioAmbienceManager::syncAll();
    }
    EXPECT_FLOAT_EQ(cAudioAmbienceManager::channelVolume(4), 1.0f);
    EXPECT_FALSE(cAudioAmbienceManager::channelPlaying(4));
    fire->mAmbienceOnly_VolumePointsMult = 1.0f;
    rain->mAmbienceOnly_IsLooped = true;
}

// The rare dungeon sound: rolled only on a five-second tick that meets the one-second tick (or falls in a pause),
// and heard only on a dungeon map, at a factor from 0.1 to 1.
TEST_F(Ambience, DungeonSoundsOnlyInDungeonsOnTheirTicks) {
    cCore::mAppState_QuickBool_IsInGame = true;
    // The fixed seed makes the counts below repeatable, and restoring the saved state at the end
    // keeps this test from changing the draws of later ones.
    const pf::Random::State saved = pf::Random::global().state();
    pf::Random::global().seed(3);
    cMapData map;
    // Points at a local, so it must be nulled before the test returns.
    cMapManager::mCurrentMapData = &map;
    cAudioClipGroup* dungeon = cAudioSFXBH::sAmbience_DungeonSounds;
    const struct {
        int baseType;
        bool tick5000, tick1000, paused;
        bool heard;
    } cases[] = {
        {DBMap::BASETYPE_DUNGEON, true, true, false, true},    {DBMap::BASETYPE_DUNGEON, true, false, true, true},
        {DBMap::BASETYPE_DUNGEON, true, false, false, false},  {DBMap::BASETYPE_DUNGEON, false, true, false, false},
        {DBMap::BASETYPE_OVERWORLD, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "base type " << c.baseType << ", ticks " << c.tick5000 << c.tick1000
                                        << ", paused " << c.paused);
        map.mBaseType = c.baseType;
        cGameTimer::mIsPausedOverall = c.paused;
        int plays = 0;
        for (int frame = 0; frame < 2000; ++frame) {
            // The tick flags are set by hand before every call, so in the cases that can be heard
            // each of the 2000 frames makes a roll.
            cUtil::mUniversalTimeLeft_ActiveThisFrame[cUtil::mUniversalTimeLeft_5000ms] = c.tick5000;
            cUtil::mUniversalTimeLeft_ActiveThisFrame[cUtil::mUniversalTimeLeft_1000ms] = c.tick1000;
            cAudioAmbienceManagerBH::updateGameLayer();
            // A counter at zero is taken as a play in this frame. Advancing the protection window
            // by the full delay then reopens the group; otherwise one play could be counted again
            // in the frames after it.
            if (dungeon->mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current == 0) ++plays;
            cAudioSFX::protectionWindow_Advance(cAudioSFX::CANPLAYAGAIN_DELAY);
        }
        if (c.heard) {
            // A chance of 0.036 a roll.
            EXPECT_GT(plays, 40);
            EXPECT_LT(plays, 110);
        } else {
            EXPECT_EQ(plays, 0);
        }
    }
    cUtil::mUniversalTimeLeft_ActiveThisFrame = {};
    cGameTimer::mIsPausedOverall = false;
    cMapManager::mCurrentMapData = nullptr;
    pf::Random::global().setState(saved);
}
