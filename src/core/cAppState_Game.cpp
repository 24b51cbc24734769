/*
 * Runs the in-game state from its first update to the return to the main menu. The first update
 * claims the state and hides it, the init sequence shows it again, and from then on updateManual
 * ticks the managers in a fixed order. Leaving starts with Escape, which sends an action;
 * mReturnToMainMenuRequested then makes a later updateManual tear everything down.
 */
#include "core/cAppState_Game.h"

#include <memory>

#include "core/cAppState_Splash.h"
#include "core/cCore.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cGlitchManager.h"
#include "core/cResetManager.h"
#include "core/cSceneChanger.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "ui/cGUIManager.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"

namespace {
void step(const char* name) {
    if (cAppState_Game::mFrameStepObserver) cAppState_Game::mFrameStepObserver(name);
}
} // namespace

void cAppState_Game::onCreate() {
    cCore::setIsInGame();
}

void cAppState_Game::onDestroy() {
    // Both statics are compared first, so destroying this object does not clear a pointer that
    // already names another state.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (cCore::mAppState_Current == this) cCore::mAppState_Current = nullptr;
}

void cAppState_Game::update() {
    if (mTakenOver) return;
    // Makes the takeover run once; later updates return at the test above.
    mTakenOver = true;
    mReturnToMainMenuRequested = false;
    mSpecificClassInstance = this;
    if (!cAppState_Splash::mHasSplashBeenInit) {
        cUtil::scene_Load(std::string(cGameSettings::SPLASH_SCENENAME));
        pf::Object::destroyComponent(this);
        return;
    }
    mReturnToMainMenuRequested = false;
    cCore::appState_SetCurrent(this);
    // While hidden, updateManual returns at once, so no manager ticks before the init sequence has
    // shown the state again.
    setHidden(true);
    init_BeforeCameraReady();
}

// The enter-game sequence with the managers that exist so far.
void cAppState_Game::init_StartAndLoadNowEverythingIsReady() {
    cUtil::log("cAppState_Game - init_StartAndLoadNowEverythingIsReady()");
    setHidden(false);
    cFadeManager::init();
    cSceneChanger::load_ProcessJustLoaded();
    cFadeManager::request_FadeFromBlack_AsssumedAlreadyBlack(1, nullptr, true);
    cSceneChanger::load_ProcessJustLoaded();
    cCamera::followTargetEntity_ClearAll();
    for (int i = 0; i < cPlayer::mStaticContainer_TotalPlayers; i++) {
        cPlayer* p = cPlayer::mStaticContainer_Array[i];
        // Skips empty slots, inactive players and dead or missing entities, so the camera can end
        // up with no target.
        if (p && p->mIsActive_ && p->mCurrentlyControllingEntity && !p->mCurrentlyControllingEntity->mIsDead)
            cCamera::followTarget_Add(p->mCurrentlyControllingEntity);
    }
    cCamera::followTarget_TeleportToInstantly(false);
}

void cAppState_Game::updateManual() {
    if (isHidden()) return;
    if (mReturnToMainMenuRequested) {
        // Cleared before leaving so the scene change runs once. The return keeps the managers from
        // ticking after their reset.
        mReturnToMainMenuRequested = false;
        sceneChange_ReturnToMainMenu();
        return;
    }
    // Game timers first, so every later manager sees this frame's pause state and multipliers.
    step("cGameTimer::updateManual");
    cGameTimer::updateManual();
    step("cGlitchManager::updateManual");
    cGlitchManager::updateManual();
    standIn_CheckLeaveRequest();
    // The fade runs after the windows, so a fade's action sees their updated state.
    step("cFadeManager::updateManual");
    cFadeManager::updateManual();
}

void cAppState_Game::standIn_CheckLeaveRequest() {
    // One request is enough: mLeaveRequested blocks further key presses, and a fade to black
    // already under way blocks the first.
    if (mLeaveRequested || cFadeManager::isCurrentlyFadingToBlack()) return;
    if (!pf::Input::getKeyDown(pf::keys::Escape)) return;
    mLeaveRequested = true;
    auto leave = std::make_shared<cAction>(cActionManager::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU_REQUEST, 0, 0.0f,
                                           nullptr, 0, 1.0f, nullptr);
    cActionManager::processAction(leave.get(), nullptr, nullptr, nullptr, 1, nullptr, nullptr, nullptr);
}

void cAppState_Game::sceneChange_ReturnToMainMenu() {
    // The state is detached and disabled first, then the managers are reset, and the menu scene is
    // loaded last.
    cCore::appState_SetCurrent(nullptr);
    setEnabled(false);
    cResetManager::reset_PrepareExitGameAndReturnToMainMenu();
    cGUIManager::resetAllFromGameExit();
    cFadeManager::resetFromSceneChange();
    cUtil::scene_Load(std::string(cGameSettings::SCENENAME_MAINMENU));
}
