/*
 * Runs whichever state a requester has set, one step per update, and reports the outcome by moving
 * to a state the requester can poll with checkState. Most work hangs on the first-frame flag, so
 * it runs once per setState. The outcome states have no case in the switch and stay until someone
 * sets another state. The two flags written by setState work together to let one state start
 * another from inside the update.
 */
#include "app/api/cASyncManager.h"

#include <string>

#include "app/cAppState_Game.h"
#include "app/cAppState_Splash.h"
#include "app/cCore.h"
#include "core/cUtil.h"
#include "platform/Time.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "saves/cNewGameManager.h"
#include "saves/cPlatform.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"

void cASyncManager::setState(int stateIn, int subStateIn) {
    mCurrentState = stateIn;
    mSubState = subStateIn;
    // Set even when the same state is requested again, which makes that state's work run once
    // more.
    mState_IsFirstFrameSinceSet = true;
    mState_HasJustBeenSet = true;
    mTimeInThisState = 0;
}

void cASyncManager::resetToInactive() {
    setState(STATE_INACTIVE, 0);
}

void cASyncManager::updateWithDelta(float dt) {
    // Cleared before the switch, so at the end of the update it is true only if a state was set
    // during this very update.
    mState_HasJustBeenSet = false;
    // A suspended application does no work at all, and the first-frame flag waits for the resume.
    if (cPlatform::isSuspended()) return;
    if (mTimeInThisState < MAX_TIMEINTHISSTATE) mTimeInThisState += dt;
    cAppState_Splash* splash = cAppState_Splash::mSpecificClassInstance;
    switch (mCurrentState) {
    case STATE_SPLASH_LOADINGRESOURCES:
        if (mState_IsFirstFrameSinceSet) {
            // The first frame only notifies the splash, and loading begins on the next one. Any
            // sub-state passed by the requester is replaced here.
            mSubState = 1;
            if (splash) splash->notify_LoadingResources_Staggered();
        } else if (mSubState == 1) {
            bool completed = false;
            // One loading step per frame, with a notification after each, until the call sets
            // completed. The closing notification then waits for the frame after.
            cCore::loadAllAppResources_Next(completed);
            if (splash) splash->notify_LoadingResources_Staggered();
            if (completed) mSubState = 2;
        } else if (mSubState == 2) {
            // Moved on before the call, so it is made once, and a state set from inside it keeps
            // its own sub-state.
            mSubState = 3;
            if (splash) splash->notify_FinishedLoadingResources();
        }
        break;
    case STATE_SPLASH_LOADINGCONFIG:
        setState(STATE_SPLASH_LOADINGCONFIG_COMPLETE, 0);
        break;
    case STATE_MAINMENU_PRESSSTART_MAIN:
        // Only passes on to the header state, whose work starts on the next update.
        if (mState_IsFirstFrameSinceSet) setState(STATE_MAINMENU_PRESSSTART_LOADGAMESAVEHEADERS, 0);
        break;
    case STATE_MAINMENU_PRESSSTART_LOADGAMESAVEHEADERS:
        if (mState_IsFirstFrameSinceSet) {
            cUtil::log("Press start async, about to load game headers, preparing...");
            // Done before the slots are read, as the loop below fetches player entity 0 for the
            // buttons.
            cGameSaveManager::playerEntity_Reset_PrepareForGameLoad();
            cUtil::log("Press start async DONE PREP");
            // All four headers in the one frame.
            for (int slot = 0; slot < 4; slot++) {
                cUtil::log("loading game=" + std::to_string(slot));
                if (cGameSaveData* save = cGameSaveManager::getSafe(slot)) {
                    // A slot whose header is already loaded is neither read nor sent to its button
                    // again. The button is also skipped when the slot window does not exist.
                    if (!save->mHasHeaderBeenLoaded) {
                        cGameSaveManager::load_HeaderData(slot, true);
                        if (cWindow_MainMenu_GameSaveSlots* w = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance)
                            w->sync_GameSaveToGUIButton(w->mButton_GaveSaveSlot[static_cast<size_t>(slot)],
                                                        cGameSaveManager::playerEntity_GetSafe(0, false), save);
                    }
                }
                cUtil::log("loading game=" + std::to_string(slot) + "Done!");
            }
            setState(STATE_MAINMENU_PRESSSTART_COMPLETE, 0);
        }
        break;
    case STATE_MAINMENU_CHOSENGAME_LOADING:
        // The load finishes inside this one update, and its result picks the state the requester
        // will find.
        if (mState_IsFirstFrameSinceSet)
            setState(cGameSaveManager::load_CurrentGameFully() ? STATE_MAINMENU_CHOSENGAME_LOADING_COMPLETE
                                                               : STATE_MAINMENU_CHOSENGAME_LOADING_ERROR,
                     0);
        break;
    case STATE_MAINMENU_CHOSENGAME_CREATINGNEW:
        if (mState_IsFirstFrameSinceSet) {
            // Without a manager instance the creation is not attempted and counts as failed, which
            // leads to the error state.
            const bool created = cNewGameManager::mInstance &&
                                 cNewGameManager::mInstance->newGame_Create(cGameSaveManager::mCurrentGameSave, true);
            setState(created ? STATE_MAINMENU_CHOSENGAME_CREATINGNEW_COMPLETE
                             : STATE_MAINMENU_CHOSENGAME_CREATINGNEW_ERROR,
                     0);
        }
        break;
    case STATE_MAINMENU_DELETEGAME:
        if (mState_IsFirstFrameSinceSet) {
            cGameSaveManager::deleteCurrentGame();
            setState(STATE_MAINMENU_DELETEGAME_COMPLETE, 0);
        }
        break;
    case STATE_GAME_EXITTOMAINMENU:
        // Raises a request and stays in this state. As it is raised on the first frame only,
        // whoever handles it can clear it without seeing it come back.
        if (mState_IsFirstFrameSinceSet) cAppState_Game::mReturnToMainMenuRequested = true;
        break;
    default:
        break;
    }
    // A state set inside the switch must keep its first-frame flag for the next update, or its
    // work would never run. For example, the press-start state sets the header state in one
    // update, and the header state finds the flag still on in the next and reads the slots.
    if (!mState_HasJustBeenSet) mState_IsFirstFrameSinceSet = false;
}

void cASyncManager::update() {
    updateWithDelta(pf::Time::deltaTime());
}

// Unlike resetToInactive, this leaves both flags off, as they are when the program starts.
void cASyncManager::resetAllForTest() {
    mCurrentState = STATE_INACTIVE;
    mSubState = 0;
    mState_IsFirstFrameSinceSet = false;
    mState_HasJustBeenSet = false;
    mTimeInThisState = 0;
}
