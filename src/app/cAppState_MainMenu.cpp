/*
 * Drives the main menu scene. The first update opens the splash scene if that has not run yet, or
 * else takes over while hidden; init_StartAndLoadNowEverythingIsReady then shows the menu, starts
 * the fade and puts the save-slot window on its first screen. updateManual steps the menu until
 * sceneChange_EnterGame detaches the state and loads the game scene.
 */
#include "app/cAppState_MainMenu.h"

#include "ambience/cAudioAmbienceManager.h"
#include "ambience/cAudioMusic.h"
#include "ambience/cLightManager.h"
#include "app/api/cASyncManager.h"
#include "app/cAppState_Game.h"
#include "app/cAppState_Splash.h"
#include "app/cCore.h"
#include "app/cSceneChanger.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cGlitchManager.h"
#include "core/cStepTrace.h"
#include "core/cUtil.h"
#include "platform/Object.h"
#include "saves/cGameSaveManager.h"
#include "saves/cMainMenu_Background.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "saves/cWindow_SaveAnimation.h"
#include "ui/cGUIManager.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cFadeManager.h"

void cAppState_MainMenu::onCreate() {
    cCore::setIsInMainMenu();
}

void cAppState_MainMenu::onDestroy() {
    // Cleared only while they point here, so a state that has registered since then keeps its
    // entry.
    if (mInstance == this) mInstance = nullptr;
    if (cCore::mAppState_Current == this) cCore::mAppState_Current = nullptr;
}

void cAppState_MainMenu::update() {
    if (mTakenOver) return;
    mTakenOver = true;
    // Opened without the splash: everything must be loaded first.
    if (!cAppStatus::mHasSplashBeenInit) {
        cUtil::scene_Load(std::string(cGameSettings::SPLASH_SCENENAME));
        pf::Object::destroyComponent(this);
        return;
    }
    cCore::appState_SetCurrent(this);
    setHidden(true);
    init_BeforeCameraReady();
}

void cAppState_MainMenu::init_StartAndLoadNowEverythingIsReady() {
    cStepTrace::step("menu:return request and step machine");
    // The request flag and the step machine's state are static and outlive the game scene; left as
    // they were, they would reach into the menu and the next game.
    cAppState_Game::mReturnToMainMenuRequested = false;
    cASyncManager::setState(cASyncManager::STATE_INACTIVE, 0);
    cStepTrace::step("menu:ambience and title music");
    if (cAudioAmbienceManager::mInstance) cAudioAmbienceManager::mInstance->init();
    cAudioMusic::playTitleMusic();
    cStepTrace::step("menu:light");
    cLightManager::setColor(cColor(cGameSettings::MAINMENU_LIGHTING_COLOR_PRESSTART), false);
    cLightManager::setSpeed(cGameSettings::LIGHTING_SOFTTRANSITIONSPEED_MAINMENU);
    cStepTrace::step("menu:log and show");
    cUtil::log("cAppState_MainMenu - init_StartAndLoadNowEverythingIsReady()");
    setHidden(false);
    cStepTrace::step("menu:fade and scene change");
    cFadeManager::init();
    cSceneChanger::load_ProcessJustLoaded();
    // Set only now and not in update, so a menu still waiting for the camera cannot be reached
    // through mInstance.
    mInstance = this;
    cStepTrace::step("menu:save headers and background");
    cGameSaveManager::setAllHeadersHaveBeenLoaded_False();
    cMainMenu_Background::fullyInit();
    cStepTrace::step("menu:fade from black");
    cFadeManager::request_FadeFromBlack_AsssumedAlreadyBlack(1, nullptr, true);
    cStepTrace::step("menu:save-slot window");
    // Null if the scene has no such window. updateManual and sceneChange_EnterGame use this copy
    // and check it each time.
    mWindowGameSaveSlots = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
    if (mWindowGameSaveSlots) mWindowGameSaveSlots->state_Set(cWindow_MainMenu_GameSaveSlots::STATE_PRESS_START);
    cStepTrace::step("menu:leave pause");
    // Lifted last, so a pause set for the way back holds until the menu is fully set up.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_APPSTATE_GOBACKTOMAINMENU, false);
}

void cAppState_MainMenu::updateManual() {
    if (isHidden()) return;
    cStepTrace::step("menu:cLightManager::updateManual");
    cLightManager::updateManual();
    cStepTrace::step("menu:cGlitchManager::updateManual");
    cGlitchManager::updateManual();
    cStepTrace::step("menu:cWindow_MainMenu_GameSaveSlots::updateManual2");
    if (mWindowGameSaveSlots) mWindowGameSaveSlots->updateManual2();
    cStepTrace::step("menu:cWindow_Message::updateManual2");
    if (cWindow_Message::mSpecificClassInstance) cWindow_Message::mSpecificClassInstance->updateManual2();
    cStepTrace::step("menu:cWindow_SaveAnimation::updateManual2");
    if (cWindow_SaveAnimation::mSpecificClassInstance) cWindow_SaveAnimation::mSpecificClassInstance->updateManual2();
    cStepTrace::step("menu:cFadeManager::updateManual");
    // Stepped after the windows, so an action run by the fade sees their state of this frame.
    cFadeManager::updateManual();
}

void cAppState_MainMenu::sceneChange_EnterGame() {
    // Off the stack before the windows are reset, so the game's first frame has no menu window holding input.
    if (mWindowGameSaveSlots) mWindowGameSaveSlots->setActive(false, false);
    // Runs while this state is still the current one; only then is it detached and disabled, so
    // that it gets no more ticks.
    cSceneChanger::unload_PrepareForUnloading();
    cCore::appState_SetCurrent(nullptr);
    setEnabled(false);
    cGUIManager::resetAllFromGameExit();
    // A fade still running here must not carry over, since the game state starts its own fade from
    // black.
    cFadeManager::resetFromSceneChange();
    cUtil::scene_Load(std::string(cGameSettings::SCENENAME_GAME));
}
