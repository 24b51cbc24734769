/*
 * Runs the main menu from taking over the scene to handing it to the game. update() does its work
 * once: it makes this object the current state, hides it and starts the base class's preparation.
 * init_StartAndLoadNowEverythingIsReady() then shows it and looks up the save-slot window and the
 * entry button. From then on updateManual() drives the menu each time it is called and turns one
 * press into one entry request. sceneChange_EnterGame() is the way out, and its cleanup has to
 * come before the scene load.
 */
#include "core/cAppState_MainMenu.h"

#include <memory>

#include "ambience/cAudioAmbienceManager.h"
#include "ambience/cAudioMusic.h"
#include "ambience/cLightManager.h"
#include "core/cASyncManager.h"
#include "core/cAppState_Game.h"
#include "core/cAppState_Splash.h"
#include "core/cCore.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cGlitchManager.h"
#include "core/cSceneChanger.h"
#include "core/cStepTrace.h"
#include "core/cUtil.h"
#include "input/cWindow_GamepadRemap.h"
#include "input/cWindow_KeyboardRemap.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "saves/cGameSaveManager.h"
#include "saves/cMainMenu_Background.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "saves/cWindow_SaveAnimation.h"
#include "ui/cGUIManager.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"

void cAppState_MainMenu::onCreate() {
    cCore::setIsInMainMenu();
}

// Each shared pointer is cleared only if it still points at this object, so a state that has
// already replaced this one stays registered.
void cAppState_MainMenu::onDestroy() {
    if (mInstance == this) mInstance = nullptr;
    if (cCore::mAppState_Current == this) cCore::mAppState_Current = nullptr;
}

void cAppState_MainMenu::update() {
    if (mTakenOver) return;
    // Set before any other work, so later calls return at once, including calls that arrive after
    // the component has been marked for destruction below.
    mTakenOver = true;
    // Opened without the splash: everything must be loaded first.
    if (!cAppState_Splash::mHasSplashBeenInit) {
        cUtil::scene_Load(std::string(cGameSettings::SPLASH_SCENENAME));
        pf::Object::destroyComponent(this);
        return;
    }
    cCore::appState_SetCurrent(this);
    // Hidden until init_StartAndLoadNowEverythingIsReady() shows it; updateManual() returns early
    // in the meantime, so nothing uses the window or button pointers before they are looked up.
    setHidden(true);
    init_BeforeCameraReady();
}

void cAppState_MainMenu::init_StartAndLoadNowEverythingIsReady() {
    cStepTrace::step("menu:return request and step machine");
    // A request to return to the menu has been fulfilled by now; left set, it would still be
    // standing when the next game starts.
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
    mInstance = this;
    cStepTrace::step("menu:save headers and background");
    // The headers are marked as not loaded before the window enters its press-start state further
    // down.
    cGameSaveManager::setAllHeadersHaveBeenLoaded_False();
    cMainMenu_Background::fullyInit();
    cStepTrace::step("menu:fade from black");
    cFadeManager::request_FadeFromBlack_AsssumedAlreadyBlack(1, nullptr, true);
    cStepTrace::step("menu:save-slot window");
    // May be null. updateManual() then enters the game through an action instead of through the
    // window.
    mWindowGameSaveSlots = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
    if (mWindowGameSaveSlots) mWindowGameSaveSlots->state_Set(cWindow_MainMenu_GameSaveSlots::STATE_PRESSSTART);
    cStepTrace::step("menu:leave pause");
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_APPSTATE_GOBACKTOMAINMENU, false);
    // A missing button is allowed: clicks are then ignored, while the keyboard and pad entries
    // keep working.
    mStandInEnterButton = object() ? object()->findChild("EnterGameButton") : nullptr;
    // LATER(saves): the press-start screen of the main-menu window reads them when it first shows.
    // Each file is tried once per run, so coming back to the menu reads nothing again.
    if (cUtil::isPC()) cWindow_KeyboardRemap::loadRemap();
    // PC loads both remaps, mobile only this one, and other platforms neither.
    if (cUtil::isPC() || cUtil::isMobile()) cWindow_GamepadRemap::loadRemap();
}

bool cAppState_MainMenu::standIn_EnterPressed() const {
    if (pf::Input::getKeyDown(pf::keys::Return)) return true;
    // Joypad key codes lie 20 apart per slot, so slot 0 tests the base code, slot 1 base + 20 and
    // slot 7 base + 140.
    for (int slot = 0; slot < 8; slot++)
        if (pf::Input::getKeyDown(pf::keys::JoypadButtonBase + 20 * slot)) return true;
    if (pf::Input::getMouseButtonDown(0) && mStandInEnterButton && cCamera::mCameraComponent) {
        pf::Vec2 w = cCamera::mCameraComponent->screenToWorldPoint(pf::Input::mousePosition());
        pf::Vec2 c = mStandInEnterButton->position();
        pf::Vec2 s = mStandInEnterButton->lossyScale();
        // The position is taken as the centre and the scale as the full size, edges included:
        // centre x 2 with scale 4 accepts x from 0 to 4.
        if (w.x >= c.x - s.x * 0.5f && w.x <= c.x + s.x * 0.5f && w.y >= c.y - s.y * 0.5f && w.y <= c.y + s.y * 0.5f)
            return true;
    }
    return false;
}

void cAppState_MainMenu::updateManual() {
    if (isHidden()) return;
    cStepTrace::step("menu:cLightManager::updateManual");
    cLightManager::updateManual();
    cStepTrace::step("menu:cGlitchManager::updateManual");
    cGlitchManager::updateManual();
    cStepTrace::step("menu:cWindow_MainMenu_GameSaveSlots::updateManual2");
    if (mWindowGameSaveSlots) mWindowGameSaveSlots->updateManual2();
    // The entry waits for the fade-in, so a press held over from the splash cannot skip the menu.
    if (mEnterRequested && mWindowGameSaveSlots && mWindowGameSaveSlots->mCurrentGame_HasFailed) {
        // The failure is consumed and the request released, so the player can press again; the
        // check just below may already accept a press in this same call.
        mWindowGameSaveSlots->mCurrentGame_HasFailed = false;
        mEnterRequested = false;
    }
    if (!mEnterRequested && !cFadeManager::isCurrentlyFadingToBlack() && standIn_EnterPressed()) {
        // Stays set after the first press, so holding or repeating it cannot start a second entry.
        // Only a failed game load clears it.
        mEnterRequested = true;
        if (mWindowGameSaveSlots) {
            // Slot 0 is loaded when it holds a game and created otherwise; the window enters when it is ready.
            mWindowGameSaveSlots->currentGame_Set(0);
        } else {
            // The shared pointer keeps the action alive for the length of the call, which receives
            // only the raw pointer.
            auto enter = std::make_shared<cAction>(cActionManager::ACTION_GAMESTATE_MAINMENU_ENTERGAME, 0, 0.0f,
                                                   nullptr, 0, 1.0f, nullptr);
            cActionManager::processAction(enter.get(), nullptr, nullptr, nullptr, 1, nullptr, nullptr, nullptr);
        }
    }
    cStepTrace::step("menu:cWindow_Message::updateManual2");
    if (cWindow_Message::mSpecificClassInstance) cWindow_Message::mSpecificClassInstance->updateManual2();
    cStepTrace::step("menu:cWindow_SaveAnimation::updateManual2");
    if (cWindow_SaveAnimation::mSpecificClassInstance) cWindow_SaveAnimation::mSpecificClassInstance->updateManual2();
    cStepTrace::step("menu:cFadeManager::updateManual");
    cFadeManager::updateManual();
}

void cAppState_MainMenu::sceneChange_EnterGame() {
    cSceneChanger::unload_PrepareForUnloading();
    // Cleared while this object still exists, so no caller finds the menu as the current state
    // during the scene change.
    cCore::appState_SetCurrent(nullptr);
    setEnabled(false);
    cGUIManager::resetAllFromGameExit();
    cFadeManager::resetFromSceneChange();
    // Requested last, once the interface and fade state belonging to the menu have been reset.
    cUtil::scene_Load(std::string(cGameSettings::SCENENAME_GAME));
}
