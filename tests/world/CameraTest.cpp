/*
 * Drives the camera code frame by frame with a fixed step of 1/60 s and checks shake, zoom,
 * readiness, follow offsets and animation events by their results. Much of the state is static in
 * cCamera, cGameTimer and cGlitchManager, so it outlives a test body and several tests reset it by
 * hand. Tests that need objects and components start a headless app first and shut it down at the
 * end. Zoom is checked twice: on its own value, and through to the orthographic size after a
 * pixel-perfect refresh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/api/cAppState.h"
#include "app/cCore.h"
#include "core/cGameTimer.h"
#include "core/cGlitchManager.h"
#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/Object.h"
#include "platform/PixelPerfectCamera.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "world/cCamera.h"
#include "world/cCameraAffector.h"
#include "world/cCamera_FollowTargetExtra.h"

TEST(CameraShake, StrengthIsClampedAndAWeakerShakeIsIgnored) {
    struct Case {
        float request, want;
    };
    // The wanted values fit a strength held between 0.23 and 1, then multiplied by 0.16: 0.1 rises
    // to 0.23 and gives 0.0368, 5 drops to 1 and gives 0.16, and 0.5 passes unchanged as 0.08.
    for (auto c : {Case{0.1f, 0.0368f}, Case{5, 0.16f}, Case{0.5f, 0.08f}}) {
        cCamera::resetAllForTest();
        cCamera::shake_Request(c.request);
        // Only the size is compared, so the target may lie on either side of zero.
        EXPECT_NEAR(std::fabs(cCamera::mPercChanger_CameraShake.mTarget), c.want, 1e-6f) << c.request;
        EXPECT_TRUE(cCamera::mShake_IsActive);
    }
    // No reset here: the shake of 0.08 from the last case is still active, so a request worth
    // 0.0368 is the weaker one. The comparison keeps the sign, so the side must not change either.
    float strong = cCamera::mPercChanger_CameraShake.mTarget;
    cCamera::shake_Request(0.1f);
    EXPECT_EQ(cCamera::mPercChanger_CameraShake.mTarget, strong);
    // The shake goes out, comes back by 70 percent steps on the same side and ends.
    for (int i = 0; i < 5000 && cCamera::mShake_IsActive; i++)
        cCamera::shake_Update({0, 0}, 1.0f / 60);
    EXPECT_FALSE(cCamera::mShake_IsActive);
}

TEST(CameraZoom, AThrobGoesOutAndBack) {
    cCamera::zoom_RequestThrob(0.6f);
    float peak = 0;
    // 120 steps cover two seconds, enough for the throb to reach its peak and be back at exactly
    // zero.
    for (int i = 0; i < 120; i++) {
        cCamera::zoom_Update(1.0f / 60);
        peak = std::max(peak, cCamera::mPercChanger_CameraZoom_Throb.mCurrent);
    }
    EXPECT_NEAR(peak, 0.06f, 1e-6f);
    EXPECT_FLOAT_EQ(cCamera::mPercChanger_CameraZoom_Throb.mCurrent, 0);
}

namespace {
struct ReadyState : cAppState {
    int readyCalls = 0;
    void init_StartAndLoadNowEverythingIsReady() override { readyCalls++; }
};
} // namespace

TEST(CameraReady, ReportsReadyFromThePixelPerfectComponentOrAfterThreeSeconds) {
    for (bool withPixelPerfect : {true, false}) {
        pf::App::initHeadlessForTest();
        cCamera::resetAllForTest();
        ReadyState state;
        // The state lives on the stack of this pass, so the current state is set back to null
        // before the pass ends; otherwise the core would keep a dangling pointer.
        cCore::appState_SetCurrent(&state);
        pf::Object* o = pf::Object::create("cam");
        o->addComponent<pf::Camera>();
        if (withPixelPerfect) o->addComponent<pf::PixelPerfectCamera>();
        // Added last, after the components it works with; from here on the static
        // mPixelPerfectCamera is used by the test.
        auto* cam = o->addComponent<cCamera>();
        if (withPixelPerfect) {
            cCamera::mPixelPerfectCamera->refresh();
            cam->readyWait(1.0f / 60);
            EXPECT_EQ(state.readyCalls, cCamera::mPixelPerfectCamera->isViewReady() ? 1 : 0);
        } else {
            // Without the pixel-perfect component the waits add up: 2.9 s is still short of three
            // seconds, and 0.2 s more makes 3.1 s and triggers the call.
            cam->readyWait(2.9f);
            EXPECT_EQ(state.readyCalls, 0);
            cam->readyWait(0.2f);
            EXPECT_EQ(state.readyCalls, 1);
        }
        cam->readyWait(1);
        // An upper bound suits both passes, since the pixel-perfect one may have made no call yet
        // if its view was not ready.
        EXPECT_LE(state.readyCalls, 1); // once per scene
        cCore::appState_SetCurrent(nullptr);
        pf::App::shutdownForTest();
        cCamera::resetAllForTest();
    }
}

// The zoom offsets reach the orthographic size the screen is drawn with, on top of the pixel-perfect size.
TEST(CameraZoom, ThrobSlowMotionAndTimedZoomsReachTheDrawnView) {
    struct Case {
        const char* name;
        void (*request)();
        // Positive means zooming in: the half height shrinks by this amount.
        float peakOffset; // scene units off the half height at the peak
    };
    const Case cases[] = {
        {"throb", [] { cCamera::zoom_RequestThrob(1); }, cCamera::ZOOM_BASETHROBAMOUNT},
        {"slow motion", [] { cGameTimer::setSlowMo(0.5f, 0.5f, 2, false); }, cCamera::ZOOM_BASESLOWMOAMOUNT},
        {"timed", [] { cCamera::zoom_RequestForSeconds(0.5f, 0.4f); }, 0.4f},
    };
    for (const Case& c : cases) {
        pf::App::initHeadlessForTest();
        pf::Renderer::resize(1280, 720);
        cCamera::resetAllForTest();
        cGameTimer::resetAllForTest();
        pf::Object* o = pf::Object::create("cam");
        auto* camera = o->addComponent<pf::Camera>();
        auto* ppc = o->addComponent<pf::PixelPerfectCamera>();
        o->addComponent<cCamera>();
        ppc->refresh();
        // Taken after a refresh and before the request, so it is the pixel-perfect size with no
        // zoom in it.
        const float base = camera->orthographicSize();
        c.request();
        float smallest = base;
        // Six seconds of frames, so each zoom has time to peak and to return fully before the
        // final checks.
        for (int i = 0; i < 60 * 6; i++) {
            // The timer advances before the zoom, and the refresh comes last so that the size read
            // below includes this frame's offset.
            cGameTimer::updateManualWithDelta(1.0f / 60);
            cCamera::zoom_Update(1.0f / 60);
            ppc->refresh(); // as before each render
            smallest = std::min(smallest, camera->orthographicSize());
        }
        EXPECT_NEAR(smallest, base - c.peakOffset, 1e-4f) << c.name;
        EXPECT_NEAR(cCamera::mCameraSize_Ormet_HHalf, base, 1e-4f) << c.name << ": the published size follows back";
        EXPECT_NEAR(camera->orthographicSize(), base, 1e-4f) << c.name << ": back to the pixel-perfect size";
        // The zoom changes the orthographic size only; the whole-number pixel ratio for 1280x720
        // stays as it was.
        EXPECT_EQ(ppc->pixelRatio(), 4) << c.name;
        pf::App::shutdownForTest();
        cCamera::resetAllForTest();
        cGameTimer::resetAllForTest();
    }
}

TEST(CameraFollowTargetExtra, ValuesAreScaledAndClampedAndAnObjectClearsThem) {
    struct Case {
        float x, y, wantX, wantY;
    };
    // Each axis is multiplied by 0.45 and then limited to 0.3 either way: 0.2 gives 0.09, while 2
    // would give 0.9 and is cut to 0.3.
    for (Case c : {Case{0.2f, -0.4f, 0.09f, -0.18f}, Case{2, -5, 0.3f, -0.3f}, Case{0, 0, 0, 0}}) {
        cCamera_FollowTargetExtra extra(0.34f);
        EXPECT_FALSE(extra.mIsActive);
        extra.set(c.x, c.y);
        EXPECT_NEAR(extra.getX(), c.wantX, 1e-6f) << c.x;
        EXPECT_NEAR(extra.getY(), c.wantY, 1e-6f) << c.y;
    }
    pf::App::initHeadlessForTest();
    pf::Object* speaker = pf::Object::create("speaker");
    cCamera_FollowTargetExtra extra(0.34f);
    extra.set(speaker, true);
    EXPECT_TRUE(extra.mIsActive);
    EXPECT_EQ(extra.mFollowGameObject, speaker);
    // Setting plain values replaces the object as the source, so the pointer must be dropped.
    extra.set(0.5f, 0.5f);
    EXPECT_EQ(extra.mFollowGameObject, nullptr);
    extra.set(speaker, false);
    extra.setActive(false);
    EXPECT_EQ(extra.mFollowGameObject, nullptr) << "switching off forgets the object";
    pf::App::shutdownForTest();
}

// The affector's events draw from the game's generator whether or not anything shows; the glitch needs its
// chance and lasts 0.2 to 0.5 s without a shake.
TEST(CameraAffector, EventsDrawTheirChancesAndTheGlitchLastsItsRange) {
    cCameraAffector affector;
    int glitches = 0;
    for (int seed = 0; seed < 200; seed++) {
        pf::Random::global().seed(seed);
        // Cleared for each seed, or a glitch left from an earlier one would be counted again.
        cGlitchManager::mIsActive = false;
        cGlitchManager::mTimeLeft = 0;
        affector.onAnimationEvent("eventOrmetAnimation_ChanceOfGlitch");
        if (!cGlitchManager::mIsActive) continue;
        glitches++;
        EXPECT_GE(cGlitchManager::mTimeLeft, 0.2f);
        EXPECT_LE(cGlitchManager::mTimeLeft, 0.5f);
    }
    // Passing means 91 to 149 glitches in 200 seeds, about 46 to 74 percent. The seeds are fixed,
    // so the count is the same on each run unless the generator or the order of draws changes.
    EXPECT_GT(glitches, 90);
    EXPECT_LT(glitches, 150);
    // The blur draws one chance and, when it passes, one strength.
    pf::Random::global().seed(7);
    // A copy of the generator that stays where it was; if the event draws anything, the next
    // values of the two differ.
    pf::Random before = pf::Random::global();
    affector.onAnimationEvent("eventOrmetAnimation_ChanceOfBlur");
    EXPECT_NE(pf::Random::global().value(), before.value());
    cGlitchManager::mIsActive = false;
    cGlitchManager::mTimeLeft = 0;
}
