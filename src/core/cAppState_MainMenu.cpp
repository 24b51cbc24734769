#include "core/cAppState_MainMenu.h"

#include <memory>

#include "core/cASyncManager.h"
#include "core/cAppState_Game.h"
#include "core/cAppState_Splash.h"
#include "core/cCore.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cGlitchManager.h"
#include "core/cSceneChanger.h"
#include "core/cUtil.h"
#include "input/cWindow_GamepadRemap.h"
#include "input/cWindow_KeyboardRemap.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "ui/cGUIManager.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"

void cAppState_MainMenu::onCreate() {
    cCore::setIsInMainMenu();
}

void cAppState_MainMenu::onDestroy() {
    if (mInstance == this) mInstance = nullptr;
    if (cCore::mAppState_Current == this) cCore::mAppState_Current = nullptr;
}

void cAppState_MainMenu::update() {
    if (mTakenOver) return;
    mTakenOver = true;
    // Opened without the splash: everything must be loaded first.
    if (!cAppState_Splash::mHasSplashBeenInit) {
        cUtil::scene_Load(std::string(cGameSettings::SPLASH_SCENENAME));
        pf::Object::destroyComponent(this);
        return;
    }
    cCore::appState_SetCurrent(this);
    setHidden(true);
    init_BeforeCameraReady();
}

void cAppState_MainMenu::init_StartAndLoadNowEverythingIsReady() {
    cAppState_Game::mReturnToMainMenuRequested = false;
    cASyncManager::setState(cASyncManager::STATE_INACTIVE, 0);
    cUtil::log("cAppState_MainMenu - init_StartAndLoadNowEverythingIsReady()");
    setHidden(false);
    cFadeManager::init();
    cSceneChanger::load_ProcessJustLoaded();
    mInstance = this;
    cFadeManager::request_FadeFromBlack_AsssumedAlreadyBlack(1, nullptr, true);
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_APPSTATE_GOBACKTOMAINMENU, false);
    mStandInEnterButton = object() ? object()->findChild("EnterGameButton") : nullptr;
    // LATER(saves): the press-start screen of the main-menu window reads them when it first shows.
    // Each file is tried once per run, so coming back to the menu reads nothing again.
    if (cUtil::isPC()) cWindow_KeyboardRemap::loadRemap();
    if (cUtil::isPC() || cUtil::isMobile()) cWindow_GamepadRemap::loadRemap();
}

bool cAppState_MainMenu::standIn_EnterPressed() const {
    if (pf::Input::getKeyDown(pf::keys::Return)) return true;
    for (int slot = 0; slot < 8; slot++)
        if (pf::Input::getKeyDown(pf::keys::JoypadButtonBase + 20 * slot)) return true;
    if (pf::Input::getMouseButtonDown(0) && mStandInEnterButton && cCamera::mCameraComponent) {
        pf::Vec2 w = cCamera::mCameraComponent->screenToWorldPoint(pf::Input::mousePosition());
        pf::Vec2 c = mStandInEnterButton->position();
        pf::Vec2 s = mStandInEnterButton->lossyScale();
        if (w.x >= c.x - s.x * 0.5f && w.x <= c.x + s.x * 0.5f && w.y >= c.y - s.y * 0.5f && w.y <= c.y + s.y * 0.5f)
            return true;
    }
    return false;
}

void cAppState_MainMenu::updateManual() {
    if (isHidden()) return;
    cGlitchManager::updateManual();
    // The entry waits for the fade-in, so a press held over from the splash cannot skip the menu.
    if (!mEnterRequested && !cFadeManager::isCurrentlyFadingToBlack() && standIn_EnterPressed()) {
        mEnterRequested = true;
        auto enter = std::make_shared<cAction>(cActionManager::ACTION_GAMESTATE_MAINMENU_ENTERGAME, 0, 0.0f, nullptr, 0,
                                               1.0f, nullptr);
        cActionManager::processAction(enter.get(), nullptr, nullptr, nullptr, 1, nullptr, nullptr, nullptr);
    }
    cFadeManager::updateManual();
}

void cAppState_MainMenu::sceneChange_EnterGame() {
    cSceneChanger::unload_PrepareForUnloading();
    cCore::appState_SetCurrent(nullptr);
    setEnabled(false);
    cGUIManager::resetAllFromGameExit();
    cFadeManager::resetFromSceneChange();
    cUtil::scene_Load(std::string(cGameSettings::SCENENAME_GAME));
}
