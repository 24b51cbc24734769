/*
 * Shows the logo while the resources load, then opens the main menu. state_Set starts the work of
 * each state: fade from black, load, wait out the display delay, fade to black. The fades carry an
 * action that leads on to the next step, and the loading itself runs through cASyncManager.
 * updateManualWithDelta ends the delay, makes the final scene change and steps the fade.
 */
#include "app/cAppState_Splash.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>

#include "app/api/cASyncManager.h"
#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/messages/cGUIProgressBar.h"
#include "world/cFadeManager.h"

void cAppState_Splash::onCreate() {
    cCore::setIsInSplash();
    mSplashLogo = cUtil::gameObject_FindFromTag_SINGLE("SplashLogo");
    // Kept hidden until it has been scaled to the screen, so it does not show at the wrong size.
    if (mSplashLogo) mSplashLogo->setActive(false);
}

void cAppState_Splash::onDestroy() {
    // Cleared only while they still point to this instance.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (cCore::mAppState_Current == this) cCore::mAppState_Current = nullptr;
}

// The first frame: take over as the current state, hidden until the camera is ready.
void cAppState_Splash::update() {
    if (mTakenOver) return;
    mTakenOver = true;
    // Raised as soon as the splash takes over, not when loading ends. The menu and game states
    // check it and open the splash scene while it is false.
    cAppStatus::mHasSplashBeenInit = true;
    mSpecificClassInstance = this;
    cCore::appState_SetCurrent(this);
    setHidden(true);
    mSkipRequested = false;
    mCurrentState = STATE_WAINTINGFORCAMERA;
}

void cAppState_Splash::init_StartAndLoadNowEverythingIsReady() {
    cUtil::log("cAppState_Splash - init_StartAndLoadNowEverythingIsReady()");
    setHidden(false);
    cFadeManager::init();
    // Holds the screen black, which the fade requested by state_Set takes for granted.
    cFadeManager::request_ForcedBlack_WaitingForFurtherInstruction();
    // Started here, but its end is checked only in STATE_READYTOLOADMAINMENU, so the sounds have
    // the whole splash to load.
    cSpawnManager::loadAssetBundles_Async_SFX();
    cCore::loadAllAppResources_Ahead();
    mWaitingTimeout = cGameSettings::SPLASH_DELAYTIME;
    if (mSplashLogo) {
        if (auto* sr = mSplashLogo->getComponent<pf::SpriteRenderer>())
            cUtil::sprite_SetScaleToFillScreen(sr, true, 0.5f, true);
        mSplashLogo->setActive(true);
    }
    // This engine has no start-up splash of its own to wait for.
    init_AfterSplash();
}

void cAppState_Splash::init_AfterSplash() {
    // Tells updateManualWithDelta that the first fade has already been requested.
    mHasInitSinceSplash = true;
    state_Set(STATE_FADEFROMBLACK);
}

void cAppState_Splash::state_Set(int n) {
    // Entering the current state again does nothing, so a repeated call cannot restart a fade or
    // the stopwatch.
    if (n == mCurrentState) return;
    mCurrentState = n;
    switch (n) {
    case STATE_FADEFROMBLACK:
        cFadeManager::request_FadeFromBlack_AsssumedAlreadyBlack(
            cGameSettings::SPLASH_FADESPEEDMULT,
            std::make_shared<cAction>(cActionManager::ACTION_GAMESTATE_SPLASH_LOADRESOURCES, 0, 0.0f, nullptr, 0, 1.0f,
                                      nullptr),
            true);
        break;
    case STATE_LOADINGRESOURCES:
        mWaitingTimeout = cGameSettings::SPLASH_DELAYTIME;
        mStopwatchTimerForLoadingResource.reset();
        mStopwatchTimerForLoadingResource.start();
        mStopwatchStarted = true;
        cASyncManager::setState(cASyncManager::STATE_SPLASH_LOADINGRESOURCES, 0);
        break;
    case STATE_FINISHEDLOADINGRESOURCES_WAITFORDISPLAYDELAY:
        if (mStopwatchStarted) {
            mStopwatchTimerForLoadingResource.stop();
            // If the delay were 3 seconds, 1200 ms of loading would leave 1.8 seconds to wait,
            // while 5000 ms would give -2, which is clamped to 0.
            int64_t ms = mStopwatchTimerForLoadingResource.elapsedMs();
            // The splash shows for at least the delay time, loading and waiting together.
            mWaitingTimeout = std::clamp(cGameSettings::SPLASH_DELAYTIME - static_cast<float>(ms) * 0.001f, 0.0f,
                                         cGameSettings::SPLASH_DELAYTIME);
            cUtil::log(fmt::format("Resources loaded, time was = {}ms, new waiting time={}", ms,
                                   cUtil::floatToInvariantString(mWaitingTimeout)));
        }
        // The config is loaded only from here on, and the fade to black waits for it, so a slow
        // config load can keep the splash up longer than the delay.
        cASyncManager::setState(cASyncManager::STATE_SPLASH_LOADINGCONFIG, 0);
        break;
    case STATE_FADETOBLACK:
        cFadeManager::request_FadeToBlack(cGameSettings::SPLASH_FADESPEEDMULT,
                                          std::make_shared<cAction>(cActionManager::ACTION_GAMESTATE_SPLASH_COMPLETE, 0,
                                                                    0.0f, nullptr, 0, 1.0f, nullptr),
                                          nullptr, true);
        break;
    default:
        break;
    }
}

void cAppState_Splash::updateManualWithDelta(float dt) {
    if (isHidden()) return;
    // Starts the first fade if the state is shown without init_AfterSplash having run. Both ways
    // set the flag, so it is requested once.
    if (!mHasInitSinceSplash) {
        mHasInitSinceSplash = true;
        state_Set(STATE_FADEFROMBLACK);
        return;
    }
    if (mCurrentState == STATE_READYTOLOADMAINMENU) {
        if (cSpawnManager::loadAssetBundles_Async_SFX_IsDone()) {
            // Changed before the scene change so that it starts only once. While the sounds are
            // still loading, the state stays and asks again in the next frame.
            mCurrentState = STATE_LOADINGMAINMENU;
            sceneChange_EnterMainMenu();
            return;
        }
    }
    if (mCurrentState == STATE_FINISHEDLOADINGRESOURCES_WAITFORDISPLAYDELAY) {
        // A skip removes the remaining delay but not the wait for the config. The key is read
        // further down, so a press counts from the next frame on, and one made during loading is
        // remembered until this state is reached.
        if (mSkipRequested) {
            mWaitingTimeout = 0;
            if (cASyncManager::checkState(cASyncManager::STATE_SPLASH_LOADINGCONFIG_COMPLETE))
                state_Set(STATE_FADETOBLACK);
        } else {
            if (mWaitingTimeout > 0) mWaitingTimeout -= dt;
            if (mWaitingTimeout <= 0 && cASyncManager::checkState(cASyncManager::STATE_SPLASH_LOADINGCONFIG_COMPLETE))
                state_Set(STATE_FADETOBLACK);
        }
    }
    // A key press only shortens the display delay.
    if (pf::Input::anyKeyDown()) mSkipRequested = true;
    cFadeManager::updateManualWithDelta(dt);
    // While the logo fades in, the loading begun by loadAllAppResources_Ahead gets one call per
    // frame; the later states no longer make it.
    if (mCurrentState == STATE_FADEFROMBLACK) cCore::loadAllAppResources_GiveFrameToAhead();
}

void cAppState_Splash::updateManual() {
    updateManualWithDelta(pf::Time::deltaTime());
}

// Shows the progress while the current stage is below the maximum, for example 3 of 8. Once both
// are equal, 0 of 0 included, the display is faded out, or simply switched off when there is no
// fader.
void cAppState_Splash::loadingBar_Sync() {
    if (cCore::mLoadingResourcesStages_Current < cCore::mLoadingResourcesStages_Max) {
        if (mLoadingResources_ProgressBar) {
            mLoadingResources_ProgressBar->setActive(true);
            mLoadingResources_ProgressBar->setImmediate(static_cast<float>(cCore::mLoadingResourcesStages_Current),
                                                        static_cast<float>(cCore::mLoadingResourcesStages_Max));
        }
        if (mLoadingResources_Message && !mLoadingResources_Message->activeSelf())
            mLoadingResources_Message->setActive(true);
        return;
    }
    if (mLoadingResources_CanvasFader) {
        mLoadingResources_CanvasFader->requestFadeOutToInvisible(1, 1.3f);
        // Filled up first, so the bar fades out full and not at its last partial value.
        if (mLoadingResources_ProgressBar) mLoadingResources_ProgressBar->setImmediate(1, 1);
    } else {
        if (mLoadingResources_ProgressBar) mLoadingResources_ProgressBar->setActive(false);
        if (mLoadingResources_Message) mLoadingResources_Message->setActive(false);
    }
}

void cAppState_Splash::sceneChange_EnterMainMenu() {
    // Detached and disabled before the load, so this state is not ticked again.
    cCore::appState_SetCurrent(nullptr);
    setEnabled(false);
    cUtil::scene_Load(std::string(cGameSettings::SCENENAME_MAINMENU));
}

void cAppState_Splash::resetAllForTest() {
    // Only the static parts are reset. With the flag false, the menu and game states go through
    // the splash scene again.
    cAppStatus::mHasSplashBeenInit = false;
    mSpecificClassInstance = nullptr;
}
