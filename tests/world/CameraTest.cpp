#include <gtest/gtest.h>

#include <cmath>

#include "core/cAppState.h"
#include "core/cCore.h"
#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/Object.h"
#include "platform/PixelPerfectCamera.h"
#include "world/cCamera.h"

TEST(CameraShake, StrengthIsClampedAndAWeakerShakeIsIgnored) {
    struct Case {
        float request, want;
    };
    for (auto c : {Case{0.1f, 0.0368f}, Case{5, 0.16f}, Case{0.5f, 0.08f}}) {
        cCamera::resetAllForTest();
        cCamera::shake_Request(c.request);
        EXPECT_NEAR(std::fabs(cCamera::mPercChanger_CameraShake.mTarget), c.want, 1e-6f) << c.request;
        EXPECT_TRUE(cCamera::mShake_IsActive);
    }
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
        cCore::appState_SetCurrent(&state);
        pf::Object* o = pf::Object::create("cam");
        o->addComponent<pf::Camera>();
        if (withPixelPerfect) o->addComponent<pf::PixelPerfectCamera>();
        auto* cam = o->addComponent<cCamera>();
        if (withPixelPerfect) {
            cCamera::mPixelPerfectCamera->refresh();
            cam->readyWait(1.0f / 60);
            EXPECT_EQ(state.readyCalls, cCamera::mPixelPerfectCamera->isViewReady() ? 1 : 0);
        } else {
            cam->readyWait(2.9f);
            EXPECT_EQ(state.readyCalls, 0);
            cam->readyWait(0.2f);
            EXPECT_EQ(state.readyCalls, 1);
        }
        cam->readyWait(1);
        EXPECT_LE(state.readyCalls, 1); // once per scene
        cCore::appState_SetCurrent(nullptr);
        pf::App::shutdownForTest();
        cCamera::resetAllForTest();
    }
}
