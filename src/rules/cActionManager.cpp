#include "rules/cActionManager.h"

#include "core/cASyncManager.h"
#include "core/cAppState_MainMenu.h"
#include "core/cAppState_Splash.h"
#include "core/cCore.h"
#include "core/cGameTimer.h"
#include "platform/Random.h"
#include "rules/cAction.h"
#include "rules/cCommandManager.h"
#include "saves/cGameSaveManager.h"
#include "ui/cGUIModule_OnScreenKeyboard.h"
#include "ui/cWindow_Message.h"
#include "world/cFadeManager.h"
#include "world/cMapManager.h"

#include <memory>

cActionManager::~cActionManager() {
    if (mInstance == this) mInstance = nullptr;
}

bool cActionManager::processAction(const cAction* actionIn, cEntity* entityIn, cPlayer* pIn, cCharacterData* cIn,
                                   float strengthMultIn, cEntity* sourceEntityIn, cItem* sourceItemIn,
                                   cItemData* sourceItemDataIn) {
    if (!actionIn || actionIn->mIndex == 0) return false;
    if (actionIn->mProbability < 1.0f && pf::Random::global().value() >= actionIn->mProbability) return false;
    if (actionIn->mChildAction)
        processAction(actionIn->mChildAction.get(), entityIn, pIn, cIn, strengthMultIn, sourceEntityIn, sourceItemIn,
                      sourceItemDataIn);

    // The console's line: the seat that typed it and the text its message box holds.
    if (actionIn->mIndex == ACTION_SYSTEM_COMMAND) {
        const cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
        cCommandManager::requestProcess(pIn, box && box->mOnScreenKeyboardModule
                                                 ? box->mOnScreenKeyboardModule->getCurrentString_Final()
                                                 : std::string());
        return true;
    }

    bool handled = false;
    bool result = processAction_Engine(actionIn, handled);
    if (handled) return result;
    if (!mInstance) return false;
    return mInstance->processAction_GameSpecific(actionIn, entityIn, pIn, cIn, strengthMultIn, sourceEntityIn,
                                                 sourceItemIn, sourceItemDataIn);
}

// The application-state actions: each reaches its state only when that state is the current one.
bool cActionManager::processAction_Engine(const cAction* actionIn, bool& handledOut) {
    handledOut = true;
    switch (actionIn->mIndex) {
    case ACTION_GAMESTATE_SPLASH_LOADRESOURCES:
        if (auto* s = dynamic_cast<cAppState_Splash*>(cCore::mAppState_Current)) s->notify_RequestLoadResources();
        return true;
    case ACTION_GAMESTATE_SPLASH_COMPLETE:
        if (auto* s = dynamic_cast<cAppState_Splash*>(cCore::mAppState_Current)) s->notify_Completed();
        return true;
    case ACTION_GAMESTATE_MAINMENU_ENTERGAME:
        if (auto* s = dynamic_cast<cAppState_MainMenu*>(cCore::mAppState_Current)) s->notify_EnterGame();
        return true;
    case ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU_REQUEST:
    case ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU_REQUEST_SLOWFADE: {
        // LATER(saves): save before leaving
        // Saving the game before leaving comes with the saves subsystem.
        cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_APPSTATE_GOBACKTOMAINMENU, true);
        float speed = actionIn->mIndex == ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU_REQUEST ? 1.0f : 0.34f;
        cFadeManager::request_FadeToBlack(
            speed,
            std::make_shared<cAction>(ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU, 0, 0.0f, nullptr, 0, 1.0f, nullptr),
            nullptr, true);
        return true;
    }
    case ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU:
        cASyncManager::setState(cASyncManager::STATE_GAME_EXITTOMAINMENU, 0);
        return true;
    case ACTION_SYSTEMBUTTON_EXITGAME:
        cCore::closeApplication_Request();
        return true;
    case GAME_SLOWMO_REQUEST:
        return cGameTimer::setSlowMo(static_cast<float>(actionIn->mCustomInt1) * 0.001f,
                                     static_cast<float>(actionIn->mCustomInt2) * 0.001f, actionIn->mCustomFloat1, true);
    default:
        handledOut = false;
        return false;
    }
}

bool cActionManager::processAction_GameSpecific(const cAction*, cEntity*, cPlayer*, cCharacterData*, float, cEntity*,
                                                cItem*, cItemData*) {
    return false;
}
