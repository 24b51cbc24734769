// The weather: the automatic alternation, region pins and map loads, the severity easing in world time, the
// particle modules' emission and camera wrap, the thunder's conditions, and the rain feeding the world light.
#include <gtest/gtest.h>

#include "ambience/cAudioClipGroup.h"
#include "ambience/cLightManager.h"
#include "ambience/cTimeOfDayManager.h"
#include "ambience/cWeatherManager.h"
#include "ambience/cWeatherParticleSystemModule.h"
#include "app/cCore.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "minigames/cards/cCardGameManager.h"
#include "platform/Lights.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "support/LogCapture.h"
#include "world/cMapData.h"
#include "world/cMapManager.h"

namespace {

using W = cWeatherManager;

// Gives each test a weather manager in an otherwise bare scene. The state and its countdown are
// static, while the eased severities live in the instance, so a test can see the decision and the
// visible weather apart. The log capture is a member and therefore running before SetUp creates
// the manager.
class Weather : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    cWeatherManager* weather = nullptr;
    void SetUp() override { weather = W::createInScene(nullptr); }
    // The timer multiplier is static and one test sets it to 0; put back here, it is restored even
    // when an assertion ends that test early.
    void TearDown() override {
        cGameTimer::mTimerMult_Generic = 1;
        pf::Object::destroyAllNow();
    }
    // Reads the eased value that the graphics follow, not the target. After a gradual change the
    // two differ until enough updates have run.
    float rain() const { return weather->mWeather_Rain.mCurrentSeverity.mCurrent; }
    float snow() const { return weather->mWeather_Snow.mCurrentSeverity.mCurrent; }
};

// Starts from clear weather and forces eight automatic changes in a row. Each must leave the
// current state and none may choose snow, so clear and rain take turns.
TEST_F(Weather, AutomaticChangesAlternate) {
    W::state_SetWeather(W::STATE_NORMAL, 0, true, true, false, true);
    int previous = W::mCurrentState_Static;
    for (int i = 0; i < 8; ++i) {
        // Puts the countdown well below the shortest allowed one. Without this, the value from the
        // previous round would already lie in 60 to 360 and a missing restart would go unnoticed.
        W::mCurrentState_TimeLeft_Seconds = 0.5f;
        W::state_RandomiseNow_NormalOrRainOnly(false, true, false, false);
        EXPECT_NE(W::mCurrentState_Static, previous);
        EXPECT_NE(W::mCurrentState_Static, W::STATE_SNOWING);
        EXPECT_GE(W::mCurrentState_TimeLeft_Seconds, 60.0f);
        EXPECT_LE(W::mCurrentState_TimeLeft_Seconds, 360.0f);
        // The target severity has this floor on clear turns too, so it can't be used to tell
        // whether it is raining.
        EXPECT_GE(W::mCurrentState_TargetSeverity, 0.3f);
        previous = W::mCurrentState_Static;
    }
    // One line from the opening call and one from each of the eight rolls: 1 + 8 = 9. A roll that
    // set the weather twice would show here.
    EXPECT_EQ(log.countHolding("state_SetWeather, state="), 9u);
}

// The fifth argument marks the weather as set by a region. Such a pin blocks automatic rolls until
// a roll is made with the leaving flag, the third argument of the randomise call.
TEST_F(Weather, ARegionPinHoldsTheCountdownUntilLeft) {
    W::state_SetWeather(W::STATE_SNOWING, 0.6f, true, true, true, false);
    EXPECT_EQ(log.countHolding("state_SetWeather, state=2, from region=True"), 1u);
    // A pinned state has a countdown of 1 second in place of the usual 60 to 360.
    EXPECT_FLOAT_EQ(W::mCurrentState_TimeLeft_Seconds, 1.0f);
    // The severity is at its target without an update, because the fourth argument asks for the
    // change at once. Snow and rain have separate severities, and the one not in use is 0.
    EXPECT_FLOAT_EQ(snow(), 0.6f);
    EXPECT_FLOAT_EQ(rain(), 0.0f);
    // An automatic roll is refused while pinned.
    W::state_RandomiseNow_NormalOrRainOnly(true, true, false, false);
    EXPECT_EQ(W::mCurrentState_Static, W::STATE_SNOWING);
    // Leaving the region rolls clear or rain with a fresh countdown.
    W::state_RandomiseNow_NormalOrRainOnly(true, false, true, false);
    // The pin has to be gone after the roll, or the next automatic change would be refused as the
    // one above was.
    EXPECT_FALSE(W::mCurrentState_WasSetByRegion);
    EXPECT_NE(W::mCurrentState_Static, W::STATE_SNOWING);
    EXPECT_GE(W::mCurrentState_TimeLeft_Seconds, 60.0f);
    EXPECT_FLOAT_EQ(snow(), 0.0f);
}

// Loading a map that shows weather overrides a region's pin, unlike an automatic roll. The new
// state is random between clear and rain, so the test checks only what holds for both.
TEST_F(Weather, AMapShowingWeatherRerollsEvenInsideAPin) {
    W::state_SetWeather(W::STATE_SNOWING, 0.6f, true, true, true, false);
    W::state_SyncFromMapOrLevelLoad(true);
    EXPECT_TRUE(W::mWeatherCurrentlyVisibleOnMapOrLevel);
    EXPECT_FALSE(W::mCurrentState_WasSetByRegion);
    EXPECT_NE(W::mCurrentState_Static, W::STATE_SNOWING);
    // The search text has to match the logged text letter for letter, spelling included.
    EXPECT_EQ(log.countHolding("STOP SNNOWING!"), 1u);
    EXPECT_FLOAT_EQ(snow(), 0.0f);
    // The rain module is active whether the roll gave rain or clear: being active follows the map,
    // and how much falls follows the severity.
    EXPECT_TRUE(weather->mWeatherParticleModule_Rain->object()->activeSelf());
    // A map without weather hides the modules and keeps the state.
    const int state = W::mCurrentState_Static;
    W::state_SyncFromMapOrLevelLoad(false);
    EXPECT_EQ(W::mCurrentState_Static, state);
    EXPECT_FALSE(weather->mWeatherParticleModule_Rain->object()->activeSelf());
}

// The rate is 0.1 per second of world time, so 2.5 seconds give 0.25. With the multiplier at 0,
// five more seconds add nothing. The last 100 steps of 0.1 would add 1.0 to that 0.25, so the
// final value also shows the stop at the target.
TEST_F(Weather, SeverityMovesATenthPerWorldSecondAndStopsWhilePaused) {
    W::state_SetWeather(W::STATE_RAINING, 1.0f, true, false, false, false);
    weather->updateWithDelta(2.5f);
    EXPECT_NEAR(rain(), 0.25f, 1e-5f);
    cGameTimer::mTimerMult_Generic = 0;
    weather->updateWithDelta(5.0f);
    EXPECT_NEAR(rain(), 0.25f, 1e-5f);
    cGameTimer::mTimerMult_Generic = 1;
    for (int i = 0; i < 100; ++i)
        weather->updateWithDelta(0.1f);
    EXPECT_FLOAT_EQ(rain(), 1.0f);
}

// Only the static state goes back to clear. The countdown stays as it was and the visible rain
// stays at full until something applies the state to the graphics.
TEST_F(Weather, ResetToNewGameClearsWithoutANewCountdown) {
    W::state_SetWeather(W::STATE_RAINING, 1.0f, true, true, false, true);
    const float left = W::mCurrentState_TimeLeft_Seconds;
    W::resetToNewGame();
    EXPECT_EQ(W::mCurrentState_Static, W::STATE_NORMAL);
    EXPECT_FLOAT_EQ(W::mCurrentState_TimeLeft_Seconds, left);
    EXPECT_FLOAT_EQ(rain(), 1.0f) << "the graphics follow at the next load";
}

// Emission is a share of the module's maximum rate. Lowering it normally lets the drops in the air
// finish falling; an immediate and large enough reduction removes them as well.
TEST_F(Weather, EmissionFollowsSeverityAndAnImmediateDropClearsTheRain) {
    cWeatherParticleSystemModule* m = weather->mWeatherParticleModule_Rain;
    m->setVisible(true);
    m->particle_SetEmission(1.0f, true);
    EXPECT_FLOAT_EQ(m->mParticlesystem->emissionRate, m->mEmmissionRateMax);
    m->mParticlesystem->simulate(0.5f);
    // The cleared column means something only if there were particles to clear, so the test stops
    // here if simulation made none.
    ASSERT_GT(m->mParticlesystem->particleCount(), 0);
    const struct {
        float percent;
        bool immediately;
        bool cleared;
    } cases[] = {{0.5f, true, false}, {0.2f, false, false}, {0.3f, true, true}, {0.0f, true, true}};
    for (const auto& c : cases) {
        // Brings each case back to full emission with live drops, whatever the previous one left.
        // From there an immediate change to 0.5 keeps the drops and one to 0.3 removes them, while
        // a gradual change to 0.2 keeps them.
        m->particle_SetEmission(1.0f, true);
        m->mParticlesystem->simulate(0.3f);
        m->particle_SetEmission(c.percent, c.immediately);
        EXPECT_EQ(m->mParticlesystem->particleCount() == 0, c.cleared) << c.percent;
        // The flag depends on the share alone: 0.3 removes the live drops but the module goes on
        // emitting, and only 0 turns it off.
        EXPECT_EQ(m->mIsCurrentlyEmitting, c.percent > 0);
    }
}

// Drops that leave the view on one side come back on the other, so a moving camera stays inside
// the rain without new drops having to fall into view.
TEST_F(Weather, LiveRainWrapsAroundTheCamera) {
    cWeatherParticleSystemModule* m = weather->mWeatherParticleModule_Rain;
    m->setVisible(true);
    m->particle_SetEmission(1.0f, true);
    pf::ParticleSystem* ps = m->mParticlesystem;
    // Starts from exactly four particles, so that indexes 0 to 3 are the ones placed below.
    ps->clear();
    ps->emit(4);
    std::vector<pf::ParticleSystem::Particle> p;
    ps->getParticles(p);
    // Half screen 10 x 5 round (0, 0): beyond 13 or 6.5 a particle jumps 25 or 12.5 back.
    p[0].position = {14, 0};
    // Both axes wrap independently: -14 + 25 = 11 and 7 - 12.5 = -5.5. The limits are 1.3 times
    // the half screen and the jumps 2.5 times, so a moved drop lands inside the limits and the
    // second call finds nothing to do.
    p[1].position = {-14, 7};
    p[2].position = {3, -7};
    p[3].position = {1, 1};
    ps->setParticles(p, 4);
    EXPECT_TRUE(m->wrapAroundCamera({0, 0}, 10, 5));
    const std::vector<pf::ParticleSystem::Particle>& got = ps->particles();
    EXPECT_FLOAT_EQ(got[0].position.x, -11);
    EXPECT_FLOAT_EQ(got[1].position.x, 11);
    EXPECT_FLOAT_EQ(got[1].position.y, -5.5f);
    EXPECT_FLOAT_EQ(got[2].position.y, 5.5f);
    EXPECT_FLOAT_EQ(got[3].position.x, 1);
    EXPECT_FALSE(m->wrapAroundCamera({0, 0}, 10, 5)) << "nothing left to move";
    m->mPerformCameraWrapping = false;
    // Writes the first positions back, since the wrapped ones would give false with the switch on
    // as well.
    ps->setParticles(p, 4);
    EXPECT_FALSE(m->wrapAroundCamera({0, 0}, 10, 5));
}

// The first row meets every condition at the lowest severity that counts, 0.5. Each later row
// breaks exactly one of them, so a failure points to the condition that was lost.
TEST_F(Weather, ThunderNeedsHeavyRainOnAShownMapOutsidePausesAndCards) {
    cAudioClipGroup thunder;
    weather->mWeather_Rain.setAudioAmbienceToPlayEveryNowAndThen(&thunder, 0.5f);
    const struct {
        float severity;
        bool shown, paused, cards, want;
    } cases[] = {{0.5f, true, false, false, true},
                 {0.49f, true, false, false, false},
                 {1.0f, false, false, false, false},
                 {1.0f, true, true, false, false},
                 {1.0f, true, false, true, false}};
    for (const auto& c : cases) {
        // Sets current and target together, so the severity counts at once and no update is needed
        // between the rows.
        weather->mWeather_Rain.mCurrentSeverity.setCurrentAndTarget_AsSame(c.severity);
        cGameTimer::mIsPausedOverall = c.paused;
        cCardGameManager::mState_Current =
            c.cards ? cCardGameManager::STATE_PLAY_GAME : cCardGameManager::STATE_INACTIVE;
        EXPECT_EQ(weather->mWeather_Rain.mayPlayOccasionalSound(c.shown), c.want) << c.severity;
    }
    // The fixture doesn't restore these two statics, so they are put back here for the tests that
    // follow.
    cGameTimer::mIsPausedOverall = false;
    cCardGameManager::mState_Current = cCardGameManager::STATE_INACTIVE;
    // No occasional sound was given to the snow, so it refuses even on a shown map with nothing
    // paused.
    EXPECT_FALSE(weather->mWeather_Snow.mayPlayOccasionalSound(true));
}

// Both sides real: the rain's severity easing moves the world light on an overworld map.
TEST_F(Weather, RainEasesTheWorldLight) {
    pf::Object::create("lighting")->addComponent<pf::LightOverlay>();
    cMapData map;
    cMapManager::mCurrentMapData = &map;
    cCore::mAppState_QuickBool_IsInGame = true;
    cTimeOfDayManager::mHour = 12;
    cTimeOfDayManager::syncLightingColor();
    cLightManager::syncColor_IfInGame(true);
    // At 10 per second the light can move by 1.0 in each 0.1 second step, so it keeps up with the
    // rain and the final check measures the rain's easing alone.
    cLightManager::setSpeed(10.0f);
    W::state_SyncFromMapOrLevelLoad(true);
    W::state_SetWeather(W::STATE_RAINING, 1.0f, true, false, false, false);
    // The map load above rolls random weather and may already have brought rain at some severity.
    // Starting again from 0 makes the result exact.
    weather->mWeather_Rain.mCurrentSeverity.setCurrentAndTarget(0, 1);
    for (int i = 0; i < 50; ++i) {
        // The weather moves first and the light second, so the light sees the severity of the same
        // step.
        weather->updateWithDelta(0.1f);
        cLightManager::updateManualWithDelta(0.1f);
    }
    // 50 steps of 0.1 second at 0.1 per second give 0.5. Full rain darkens by 0.48, so half gives
    // 0.24, and the overlay's alpha takes 0.6 of that, 0.144, on top of noon's 0.
    EXPECT_NEAR(rain(), 0.5f, 1e-4f);
    EXPECT_NEAR(pf::LightOverlay::instance()->darkness().a, 0.6f * 0.24f, 1e-3f);
    EXPECT_NEAR(W::getCurrentWeatherDarkness_0IsNone(), 0.24f, 1e-4f);
    // The map is a local variable, so the static pointer has to be cleared before the function
    // returns.
    cMapManager::mCurrentMapData = nullptr;
    cCore::mAppState_QuickBool_IsInGame = false;
}

} // namespace

namespace {
// Fitting to the screen, as the game state does when it starts: a screen-sized module stretches its emitter over the
// view; one that keeps its shape is scaled as a whole by the view's width and moved with it.
TEST_F(Weather, ModulesFitTheScreenByTheirSizeMode) {
    // The view size is static and outlives the test, so the old values are kept and written back
    // at the end.
    const float w = cUtil::mOrmetW, h = cUtil::mOrmetH;
    cUtil::mOrmetW = 20;
    cUtil::mOrmetH = 12;
    cWeatherParticleSystemModule* fit = weather->mWeatherParticleModule_Rain;
    fit->mOriginalScale_GameObject = {2, 4};
    cWeatherParticleSystemModule* keep = weather->mWeatherParticleModule_Snow;
    keep->mParticleScaleToFitScreen = false;
    keep->mOriginalScale_GameObject = {2, 1};
    keep->mOriginalScale_ParticleShape = {3, 1.5f};
    keep->mOriginalLocalPosition = {0.3f, -0.6f};
    W::sizeSync_Apply();
    // The emitter is a child of the object's own scale, so the view is divided by it: 20 / 2 = 10
    // and 12 / 4 = 3. Multiplied back, they cover exactly 20 by 12.
    EXPECT_FLOAT_EQ(fit->mParticlesystem->shapeScale.x, 10);
    EXPECT_FLOAT_EQ(fit->mParticlesystem->shapeScale.y, 3);
    const float f = 20.0f / (3 * 2);
    // The factor is 20 / 6, about 3.33, so the shape becomes 10 by 5. Times the object's scale of
    // 2 that is the full width of 20, and the 2 to 1 proportion is kept. The offset grows by the
    // same factor, to 1 and -2.
    EXPECT_FLOAT_EQ(keep->mParticlesystem->shapeScale.x, 3 * f);
    EXPECT_FLOAT_EQ(keep->mParticlesystem->shapeScale.y, 1.5f * f);
    EXPECT_FLOAT_EQ(keep->object()->localPosition().x, 0.3f * f);
    EXPECT_FLOAT_EQ(keep->object()->localPosition().y, -0.6f * f);
    cUtil::mOrmetW = w;
    cUtil::mOrmetH = h;
}
} // namespace
