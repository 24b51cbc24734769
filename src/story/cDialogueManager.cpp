#include "story/cDialogueManager.h"

#include "core/cGameTimer.h"
#include "world/cCamera_FollowTargetExtra.h"

namespace {
cCamera_FollowTargetExtra gCameraFollowTarget(0.34f);
} // namespace

cCamera_FollowTargetExtra* cDialogueManager::mDialogue_CameraFollowTarget = &gCameraFollowTarget;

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
    // A speaker of the last game must not pull the camera in the next.
    mDialogue_CameraFollowTarget->setActive(false);
}
