#include "saves/cWindow_MainMenu_GameSaveSlots.h"

#include <memory>
#include <string>

#include "core/cASyncManager.h"
#include "core/cResetManager.h"
#include "core/cUtil.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "saves/cGameSaveManager.h"
#include "ui/cGUITemplates.h"

cWindow_MainMenu_GameSaveSlots::cWindow_MainMenu_GameSaveSlots() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
}

cWindow_MainMenu_GameSaveSlots* cWindow_MainMenu_GameSaveSlots::createInScene() {
    if (mSpecificClassInstance) return mSpecificClassInstance;
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    auto* w = pf::Object::create("Window_MainMenu_GameSaveSlots", parent)->addComponent<cWindow_MainMenu_GameSaveSlots>();
    // LATER(saves): the slot list's layout. Until it has one there is nothing to show, and as a critical
    // window it would dim the menu's own entry behind it.
    w->mWindowType = WINDOWTYPE_PASSIVE;
    return w;
}

cWindow_MainMenu_GameSaveSlots::~cWindow_MainMenu_GameSaveSlots() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_MainMenu_GameSaveSlots::state_Set(int stateIn) {
    mCurrentState = stateIn;
    mFramesInState = 0;
    setActive(true, true);
}

// LATER(saves): save-slot buttons
void cWindow_MainMenu_GameSaveSlots::sync_GameSaveToGUIButton(cGUIButton*, cEntity*, cGameSaveData*) {}

void cWindow_MainMenu_GameSaveSlots::joypad_NotifyMainPlayerJoined(cPlayer* p, cJoypadDevice*) {
    if (mFramesInState == 0) return;
    mLinkedPlayer = p;
}

void cWindow_MainMenu_GameSaveSlots::joypad_RequestJoin(cJoypadDevice*) {
    pf::logWarning("cWindow_MainMenu_GameSaveSlots::joypad_RequestJoin");
}

void cWindow_MainMenu_GameSaveSlots::currentGame_Delete(bool createNewImmediatelyAfter) {
    cASyncManager::setState(cASyncManager::STATE_MAINMENU_DELETEGAME, 0);
    mCurrentGame_Pending = createNewImmediatelyAfter;
}

void cWindow_MainMenu_GameSaveSlots::currentGame_Set(int slotIn) {
    mCurrentGame_HasFailed = false;
    cGameSaveManager::setCurrentGameSaveIndex(slotIn);
    cGameSaveData* save = cGameSaveManager::getSafe(slotIn);
    if (!save) {
        mCurrentGame_HasFailed = true;
        return;
    }
    cGameSaveManager::load_HeaderData(slotIn, false);
    if (save->isCorrupt() || (save->isValid() && save->mPermaDeath_Complete)) {
        cUtil::log("Save slot " + std::to_string(slotIn) + " cannot be played and is left as it is");
        mCurrentGame_HasFailed = true;
        return;
    }
    mCurrentGame_Pending = true;
    cASyncManager::setState(save->isValid() ? cASyncManager::STATE_MAINMENU_CHOSENGAME_LOADING
                                            : cASyncManager::STATE_MAINMENU_CHOSENGAME_CREATINGNEW,
                            0);
}

void cWindow_MainMenu_GameSaveSlots::updateManual2() {
    mFramesInState++;
    if (!mCurrentGame_Pending) return;
    const int s = cASyncManager::mCurrentState;
    if (s == cASyncManager::STATE_MAINMENU_DELETEGAME_COMPLETE) {
        mCurrentGame_Pending = false;
        cASyncManager::setState(cASyncManager::STATE_MAINMENU_CHOSENGAME_CREATINGNEW, 0);
        mCurrentGame_Pending = true;
    } else if (s == cASyncManager::STATE_MAINMENU_CHOSENGAME_LOADING_COMPLETE ||
               s == cASyncManager::STATE_MAINMENU_CHOSENGAME_CREATINGNEW_COMPLETE) {
        mCurrentGame_Pending = false;
        cASyncManager::setState(cASyncManager::STATE_INACTIVE, 0);
        auto enter = std::make_shared<cAction>(cActionManager::ACTION_GAMESTATE_MAINMENU_ENTERGAME, 0, 0.0f, nullptr,
                                               0, 1.0f, nullptr);
        cActionManager::processAction(enter.get(), nullptr, nullptr, nullptr, 1, nullptr, nullptr, nullptr);
    } else if (s == cASyncManager::STATE_MAINMENU_CHOSENGAME_LOADING_ERROR ||
               s == cASyncManager::STATE_MAINMENU_CHOSENGAME_CREATINGNEW_ERROR) {
        // A game that did not load in full is never played: back to the slots with every table reset.
        mCurrentGame_Pending = false;
        mCurrentGame_HasFailed = true;
        cASyncManager::setState(cASyncManager::STATE_INACTIVE, 0);
        cResetManager::reset_PrepareForNewGame();
        cGameSaveManager::setAllHeadersHaveBeenLoaded_False();
        mCurrentState = STATE_CHOOSESAVE;
    }
}
