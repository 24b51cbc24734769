// The world light: the darkness for overworld and dungeon maps from the clock, the rain and the region, the easing
// and its first immediate colour, and the two light behaviours' flicker within their ranges.
#include <gtest/gtest.h>

#include "ambience/cLightManager.h"
#include "ambience/cLight_Behaviour_Fire.h"
#include "ambience/cLight_Behaviour_FlickerMagical.h"
#include "ambience/cTimeOfDayManager.h"
#include "ambience/cWeatherManager.h"
#include "app/cCore.h"
#include "platform/Lights.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "story/DBPOI.h"
#include "world/cMapData.h"
#include "world/cMapManager.h"

namespace {

// Compares channel by channel, so a failure names the one that is off. The tolerance allows for
// rounding in products such as 0.458 * 0.76.
void expectColour(const pf::ColorF& got, const cColor& want) {
    EXPECT_NEAR(got.r, want.r(), 1e-4f);
    EXPECT_NEAR(got.g, want.g(), 1e-4f);
    EXPECT_NEAR(got.b, want.b(), 1e-4f);
    EXPECT_NEAR(got.a, want.a(), 1e-4f);
}

// Sets up what the light's colour is worked out from: an overlay to write to, a weather manager
// for the rain, a current map and the in-game flag. Tests change single inputs and then call for a
// sync.
class WorldLight : public ::testing::Test {
protected:
    cMapData map;
    pf::LightOverlay* overlay = nullptr;
    cWeatherManager* weather = nullptr;
    void SetUp() override {
        overlay = pf::Object::create("lighting")->addComponent<pf::LightOverlay>();
        weather = cWeatherManager::createInScene(nullptr);
        cMapManager::mCurrentMapData = &map;
        cCore::mAppState_QuickBool_IsInGame = true;
    }
    // The current-map pointer refers to a member of this fixture, so it is cleared before the
    // fixture goes. The region's darkness is static too and would otherwise darken the next test.
    void TearDown() override {
        cMapManager::mCurrentMapData = nullptr;
        cCore::mAppState_QuickBool_IsInGame = false;
        DBPOI::mDarknessValFromRegion_0IsNone = 0;
        pf::Object::destroyAllNow();
    }
    // Sets the current value along with the target, so the light reads the full severity without a
    // weather update.
    void rain(float severityIn) { weather->mWeather_Rain.mCurrentSeverity.setCurrentAndTarget_AsSame(severityIn); }
};

// Rain at full adds 0.48 of darkness, and the region's value is added to it. The hour's colour is
// multiplied by one minus the sum, and 0.6 of the sum is added to the hour's alpha. At 19 with
// half rain the sum is 0.24: the colour is scaled by 0.76 and the alpha is 0.4 + 0.144. At 22 with
// the sum at 1, the alpha of 0.7 + 0.6 stops at 1.
TEST_F(WorldLight, OverworldDarknessFromDaylightRainAndRegion) {
    const struct {
        int hour;
        float rain, region;
        cColor want;
    } cases[] = {
        {12, 0, 0, {1, 1, 1, 0}},
        {12, 1, 0, {0.52f, 0.52f, 0.52f, 0.288f}},
        // Region 0.8 plus rain 0.48 clamps at 1: black at the hour's alpha plus 0.6.
        {12, 1, 0.8f, {0, 0, 0, 0.6f}},
        {22, 1, 0.8f, {0, 0, 0, 1}},
        {22, 0, 0, {0, 0, 0, 0.7f}},
        {19, 0.5f, 0, {0.458f * 0.76f, 0.827f * 0.76f, 0.047f * 0.76f, 0.4f + 0.144f}},
    };
    for (const auto& c : cases) {
        // The hour is a plain field, so its colour has to be worked out by syncLightingColor
        // before the world light is synced. Rain and region are read in that last call and may be
        // set in any order before it.
        cTimeOfDayManager::mHour = c.hour;
        cTimeOfDayManager::syncLightingColor();
        rain(c.rain);
        DBPOI::mDarknessValFromRegion_0IsNone = c.region;
        cLightManager::syncColor_IfInGame(true);
        expectColour(overlay->darkness(), c.want);
    }
}

// Base type 1 takes its colour from the map. Noon, full rain and a dark region are all set on
// purpose: on an overworld map they would give a nearly black result, and here none of them may
// show.
TEST_F(WorldLight, DungeonsKeepTheirOwnColour) {
    map.mBaseType = 1;
    map.mLightingColor.set(0.1f, 0.05f, 0.2f, 0.8f);
    cTimeOfDayManager::mHour = 12;
    cTimeOfDayManager::syncLightingColor();
    rain(1);
    DBPOI::mDarknessValFromRegion_0IsNone = 0.5f;
    cLightManager::syncColor_IfInGame(true);
    expectColour(overlay->darkness(), {0.1f, 0.05f, 0.2f, 0.8f});
}

TEST_F(WorldLight, NothingOutsideTheGame) {
    cCore::mAppState_QuickBool_IsInGame = false;
    // Puts a known colour on the overlay first, so that an unchanged result can be told from one
    // the sync wrote.
    cLightManager::setColor(0.3f, 0.3f, 0.3f, 0.3f, false);
    cLightManager::syncColor_IfInGame(true);
    expectColour(overlay->darkness(), {0.3f, 0.3f, 0.3f, 0.3f});
}

TEST_F(WorldLight, FirstColourIsImmediateThenEasesAtItsSpeed) {
    // The changer remembers whether it has had a colour. The first one is applied at once even
    // when easing is asked for, as there is nothing meaningful to ease from.
    EXPECT_FALSE(cLightManager::mColorChanger.mHasBeenSetYet);
    EXPECT_TRUE(cLightManager::setColor(0, 0, 0, 0, true));
    expectColour(overlay->darkness(), {0, 0, 0, 0});
    cLightManager::setSpeed(0.2f);
    cLightManager::setColor(0, 0, 0, 0.7f, true);
    // The second colour only sets a target; the overlay stays as it was until an update runs.
    expectColour(overlay->darkness(), {0, 0, 0, 0});
    // 0 to 0.7 at 0.2 per second takes 3.5 seconds.
    for (int i = 0; i < 34; ++i)
        cLightManager::updateManualWithDelta(0.1f);
    // 34 steps reach 0.68. Step 35 lands on 0.7 only up to rounding, so two more are run, and the
    // value must stop at the target instead of going on to 0.72.
    EXPECT_LT(overlay->darkness().a, 0.7f);
    cLightManager::updateManualWithDelta(0.1f);
    cLightManager::updateManualWithDelta(0.1f);
    EXPECT_NEAR(overlay->darkness().a, 0.7f, 1e-5f);
}

// Uses no fixture, because the fixture would create the overlay whose absence is tested. A refused
// colour must not count as the first one, so the next accepted colour is still applied at once.
// The update at the end has to cope without an overlay.
TEST(WorldLightWithoutOverlay, SetColorRefusesAndNothingIsWritten) {
    EXPECT_EQ(pf::LightOverlay::instance(), nullptr);
    EXPECT_FALSE(cLightManager::setColor(0, 0, 0, 0.5f, false));
    EXPECT_FALSE(cLightManager::mColorChanger.mHasBeenSetYet);
    cLightManager::updateManualWithDelta(1.0f);
}

TEST(Flicker, FireWobblesInsideItsRanges) {
    // A fixed seed makes the flicker repeat from run to run, so the measured extremes don't vary.
    pf::Random::global().seed(7);
    pf::Object* o = pf::Object::create("torch");
    auto* light = o->addComponent<pf::Light2D>();
    // The behaviour multiplies the light's own alpha and scale, so the limits below derive from
    // these values: alpha from 0.72 to 0.8 and scale from 1.92 to 2.06.
    light->color = {1, 0.6f, 0.2f, 0.8f};
    light->offsetScale = {2, 2};
    auto* fire = o->addComponent<cLight_Behaviour_Fire>();
    // The alpha factor starts at the light's own alpha and climbs into 0.9..1 first.
    for (int i = 0; i < 600; ++i)
        fire->updateWithDelta(1.0f / 60.0f);
    // The extremes start outside the expected ranges on the far side, so the first sample replaces
    // them.
    float lowA = 1, highA = 0, lowS = 10, highS = 0;
    for (int i = 0; i < 3000; ++i) {
        fire->updateWithDelta(1.0f / 60.0f);
        lowA = std::min(lowA, light->color.a);
        highA = std::max(highA, light->color.a);
        lowS = std::min(lowS, light->offsetScale.x);
        highS = std::max(highS, light->offsetScale.x);
    }
    EXPECT_GE(lowA, 0.8f * 0.9f - 1e-4f);
    EXPECT_LE(highA, 0.8f + 1e-4f);
    // The range checks alone would pass for a light that never changes; this and the scale check
    // below require movement.
    EXPECT_LT(lowA, highA);
    EXPECT_GE(lowS, 2 * 0.96f - 1e-4f);
    EXPECT_LE(highS, 2 * 1.03f + 1e-4f);
    EXPECT_LT(lowS, highS);
    pf::Object::destroyAllNow();
}

TEST(Flicker, MagicLightWandersBetweenItsColours) {
    pf::Random::global().seed(11);
    pf::Object* o = pf::Object::create("magic");
    auto* light = o->addComponent<pf::Light2D>();
    auto* magic = o->addComponent<cLight_Behaviour_FlickerMagical>();
    float lowA = 1, lowS = 10, highS = 0, lowR = 1, highR = 0;
    // 20000 steps of a thirtieth of a second are about 11 minutes of light time, long enough for a
    // slow random walk to visit both ends of its range.
    for (int i = 0; i < 20000; ++i) {
        magic->updateWithDelta(1.0f / 30.0f);
        lowA = std::min(lowA, light->color.a);
        lowS = std::min(lowS, light->offsetScale.x);
        highS = std::max(highS, light->offsetScale.x);
        lowR = std::min(lowR, light->color.r);
        highR = std::max(highR, light->color.r);
        // Asserted inside the loop, so the first value out of range ends the test instead of being
        // reported thousands of times.
        ASSERT_GE(light->color.a, 0.4f - 1e-4f);
        ASSERT_LE(light->color.r, 0.541f + 1e-4f);
        ASSERT_LE(light->color.g, 0.6784f + 1e-4f);
    }
    EXPECT_LT(lowA, 0.9f);
    EXPECT_GE(lowS, 0.5f - 1e-4f);
    EXPECT_LE(highS, 1.5f + 1e-4f);
    // Red has to fall below 0.1 and rise above 0.5 within the run, which shows that the light
    // travels between distinct colours and doesn't hover around one.
    EXPECT_LT(lowR, 0.1f);
    EXPECT_GT(highR, 0.5f);
    pf::Object::destroyAllNow();
}

} // namespace
