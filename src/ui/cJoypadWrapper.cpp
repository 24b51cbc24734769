/*
 * Feeds a seat's pad into its movement and combat vectors and keeps the hotbar hold flags and the
 * menu cursor's state. updateButtons polls the pad and derives the hold flags from it, while the
 * stick readers can be called on their own. Scene changes and leaving joypad use both go through
 * guiNav_SetActive, which drops the cursor's focus.
 */
#include "ui/cJoypadWrapper.h"

#include "core/cGameSettings.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"

bool cJoypadWrapper::getMovement_AddToVector(pf::Vec2& v) const {
    if (!mJoypadDevice) return false;
    const pf::Vec2 stick{mJoypadDevice->readAxis_MovementX(), mJoypadDevice->readAxis_MovementY()};
    // The boost scales only the pad's share, so whatever v already holds from other input is kept
    // as it is.
    const pf::Vec2 add = stick * cGameSettings::INPUT_JOYPAD_PLAYERMOVEMENTSPEEDBOOSTCOMPENSATION;
    v += add;
    return add.sqrLength() > 0.0f;
}

bool cJoypadWrapper::getCombat_AddToVector(pf::Vec2& v) const {
    // Unlike movement, the combat stick counts only while the joypad is the latest input method;
    // otherwise v stays untouched.
    if (!mJoypadDevice || !mLinkedInputManager ||
        mLinkedInputManager->mMostRecentlyUsedInputMethod != cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD)
        return false;
    const pf::Vec2 stick{mJoypadDevice->readAxis_CombatX(), mJoypadDevice->readAxis_CombatY()};
    v += stick;
    return stick.sqrLength() > 0.0f;
}

// The joypad cursor walks the focused window's buttons; until windows offer a focus order there is
// no focused button, so no joypad click is made here.
bool cJoypadWrapper::guiNav_CheckForClicks(cClickInfo* /*clickInfoIn*/) {
    if (!mGUINav_Active || !mGUINav_CurrentButton) return false;
    return false;
}

void cJoypadWrapper::guiNav_ProcessComeIntoScope_ForceLookForNew(bool /*forceIn*/) {
    mGUINav_CurrentWindow = nullptr;
    mGUINav_CurrentButton = nullptr;
}

void cJoypadWrapper::guiNav_SetActive(bool valIn) {
    mGUINav_Active = valIn;
    // Window and button are cleared together, so an inactive cursor keeps no pointer to a window
    // that may close meanwhile.
    if (!valIn) {
        mGUINav_CurrentWindow = nullptr;
        mGUINav_CurrentButton = nullptr;
    }
}

// LATER(ui): joypad GUI navigation and hotbar clicks
void cJoypadWrapper::guiNav_Update() {}

void cJoypadWrapper::hotbar_HandleClicked(int /*slotIn*/, bool /*l2In*/, bool /*r2In*/) {}

void cJoypadWrapper::resetAll_(bool /*isFromDeath*/) {
    if (mJoypadDevice) mJoypadDevice->allButtons_Reset();
    mHotbar_IsHoldingBindButton_L2 = false;
    mHotbar_IsHoldingBindButton_R2 = false;
}

void cJoypadWrapper::sceneChange_PrepareForSceneChange() {
    guiNav_SetActive(false);
}

void cJoypadWrapper::sceneChange_ResyncFromSceneChange() {
    guiNav_SetActive(false);
}

void cJoypadWrapper::setIsUsingJoypad(bool valIn) {
    // This comes before the unchanged check, so a repeated call with true still marks the joypad
    // as the latest method, which getCombat_AddToVector depends on.
    if (valIn && mLinkedInputManager) mLinkedInputManager->setMostRecentlyUsedInputMethod_Joypad();
    if (valIn == mIsUsingJoypad) return;
    mIsUsingJoypad = valIn;
    if (!valIn) guiNav_SetActive(false);
}

void cJoypadWrapper::updateButtons() {
    if (!mJoypadDevice || !cGameSettings::INPUT_JOYPAD_ENABLED) return;
    mJoypadDevice->allButtons_Update();
    // Without an input manager, or while it forbids expanding, both flags turn false even if the
    // buttons are still held.
    const bool canExpand = mLinkedInputManager && mLinkedInputManager->mControl_Joypad_CanExpandHotbars;
    mHotbar_IsHoldingBindButton_L2 = canExpand && mJoypadDevice->mButton_L2_->mIsHeldDown;
    mHotbar_IsHoldingBindButton_R2 = canExpand && mJoypadDevice->mButton_R2_->mIsHeldDown;
}
