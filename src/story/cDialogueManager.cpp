#include "story/cDialogueManager.h"

#include "core/cGameTimer.h"

void cDialogueManager::choice_Clear(bool) {
    mChoice_IsActive = false;
}

void cDialogueManager::dia_Request() {
    mState = STATE_REQUESTED;
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_DIALOGUEOPEN, true);
}

void cDialogueManager::dia_HandleComplete() {
    mState = STATE_INACTIVE;
    mChoice_IsActive = false;
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_DIALOGUEOPEN, false);
}

void cDialogueManager::resetAllFromGameExit() {
    mState = STATE_INACTIVE;
    mChoice_IsActive = false;
}
