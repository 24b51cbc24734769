/*
 * Runs the screen fade as a small state machine held in static fields. The request methods and
 * init set the state, the target darkness and the actions to run; updateManualWithDelta then moves
 * the darkness, adds the dimming for critical windows and hands the sum to applyImage. When a fade
 * arrives, the update picks the next state and runs the stored action. An object must have
 * registered through onCreate before anything shows, though states and actions advance without
 * one.
 */
#include "world/cFadeManager.h"

#include <algorithm>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Object.h"
#include "platform/ScreenTint.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "ui/cGUIManager.h"

void cFadeManager::onCreate() {
    mInstance = this;
    mImage = object();
}

void cFadeManager::onDestroy() {
    // Another instance may have registered itself since; only the current one may clear the
    // pointers, or the newer one would lose its image.
    if (mInstance == this) {
        mInstance = nullptr;
        mImage = nullptr;
    }
}

void cFadeManager::applyImage(bool show, bool applyColour) {
    mImageShown = show;
    // The shown flag above is kept even without an image, because request_FadeToBlack reads it.
    if (mImage == nullptr) return;
    if (auto* tint = mImage->getComponent<pf::ScreenTint>()) {
        if (applyColour) tint->setColor(mWorkingColor.mColor.toColor32());
        tint->setEnabled(show);
    }
}

void cFadeManager::init() {
    // Every map or stage change starts with the fade to black, so that fade is what marks one running.
    cUtil::mIsChangingMapOrStage_FromFade = &cFadeManager::isCurrentlyFadingToBlack;
    // The image is a tint over the camera's whole view, so it covers the screen at any size or zoom without being
    // scaled to it.
    if (mInstance != nullptr && mImage != nullptr) applyImage(true, true);
    // A new scene never inherits an action meant for the last one.
    mAction_OnFadedToBlackComplete.reset();
    mAction_OnFadedFromBlackComplete.reset();
    // Every scene starts by fading in from black.
    mCurrentState = STATE_FADE_FROMBLACK;
    mPercChanger.setCurrentAndTarget(1, 0);
    mIsActive = true;
}

void cFadeManager::request_FadeToBlack(float speedMultIn, std::shared_ptr<cAction> action_OnFadeToBlackComplete,
                                       std::shared_ptr<cAction> action_OnFadeFromBlackComplete,
                                       bool DONOTAUTOFADEFROMBLACKIn) {
    mIsActive = true;
    // Actions still waiting from an earlier fade are dropped here without running.
    mAction_OnFadedToBlackComplete = std::move(action_OnFadeToBlackComplete);
    mAction_OnFadedFromBlackComplete = std::move(action_OnFadeFromBlackComplete);
    mDONOTAUTOFADEFROMBLACK = DONOTAUTOFADEFROMBLACKIn;
    mPercChanger.mSpeed = cGameSettings::GUI_FADEMANAGER_BASESPEED * speedMultIn;
    // An image already on show, such as window dimming, gets -1, so its first step is not hidden
    // and the screen does not flash clear.
    mFadeFromClearRequestFrame = mImageShown ? -1 : pf::Time::frameCount();
    mCurrentState = STATE_FADE_TOBLACK;
    // Only the target changes, so a fade-in cut short at 0.6 darkens again from 0.6.
    mPercChanger.setTarget(1);
}

void cFadeManager::request_FadeFromBlack_AsssumedAlreadyBlack(float speedMultIn,
                                                              std::shared_ptr<cAction> action_OnFadeFromBlackComplete,
                                                              bool setCurrentToBlack) {
    mIsActive = true;
    mAction_OnFadedToBlackComplete.reset();
    mAction_OnFadedFromBlackComplete = std::move(action_OnFadeFromBlackComplete);
    mPercChanger.mSpeed = cGameSettings::GUI_FADEMANAGER_BASESPEED * speedMultIn;
    mCurrentState = STATE_FADE_FROMBLACK;
    // Without this the fade starts from the current darkness, which is already 1 after a fade that
    // was told to stay black.
    if (setCurrentToBlack) mPercChanger.setCurrent(1);
    mPercChanger.setTarget(0);
}

void cFadeManager::request_ForcedBlack_WaitingForFurtherInstruction() {
    mCurrentState = STATE_FORCEDBLACK_WAITINGFORFURTHERINSTRUCTION;
    // Current and target both become 1, so a later fade from black starts fully dark even without
    // setCurrentToBlack.
    mPercChanger.setCurrentAndTarget_AsSame(1);
    mIsActive = true;
    mWorkingColor.setA(1);
    applyImage(true, true);
}

void cFadeManager::resetFromSceneChange() {
    mIsActive = true;
    mCurrentState = STATE_CHANGINGSCENE;
    // Dimming left from the old scene would otherwise be added to the next scene's fade.
    mPercChanger_CriticalWindow.setCurrentAndTarget_AsSame(0);
}

void cFadeManager::notify_CriticalWindow_Open() {
    mPercChanger_CriticalWindow.setTarget(cGameSettings::GUI_FADEMANAGER_CRITICALWINDOW_ALPHA);
    mIsActive = true;
}

// An action runs once: it is taken out of its slot before it runs, so a fade requested by the action
// itself keeps its own new actions and an old action can never run a second time.
void cFadeManager::runAction(std::shared_ptr<cAction>& stored) {
    std::shared_ptr<cAction> action = std::move(stored);
    stored.reset();
    if (action) cActionManager::processAction(action.get(), nullptr, nullptr, nullptr, 1, nullptr, nullptr, nullptr);
}

void cFadeManager::updateManualWithDelta(float dt) {
    if (!mIsActive) return;
    // Held black returns before either changer advances, so passing time cannot end it; another
    // call has to set a new state.
    if (mCurrentState == STATE_FORCEDBLACK_WAITINGFORFURTHERINSTRUCTION) {
        mWorkingColor.setA(1);
        applyImage(true, true);
        return;
    }
    if (mCurrentState == STATE_CHANGINGSCENE) {
        mWorkingColor.setA(1);
        applyImage(true, false);
        return;
    }
    float alpha = 0;
    // Dimming that has reached its target stays there while a critical window is open, then heads
    // back to 0.
    if (!mPercChanger_CriticalWindow.updateLinear(dt) && mPercChanger_CriticalWindow.mCurrent > 0 &&
        !cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen)
        mPercChanger_CriticalWindow.setTarget(0);
    alpha = mPercChanger_CriticalWindow.mCurrent;

    if (!mPercChanger.updateLinear(dt)) {
        if (mCurrentState == STATE_FADE_FROMBLACK) {
            mCurrentState = STATE_NOTFADING_BUTPOTENTIALLYACTIVEFORGUI;
            runAction(mAction_OnFadedFromBlackComplete);
        } else if (mCurrentState == STATE_FADE_TOBLACK) {
            // With the flag set, the state goes idle but the changer stays at 1, so the sum below
            // keeps the screen black until another request.
            if (mDONOTAUTOFADEFROMBLACK) {
                mCurrentState = STATE_NOTFADING_BUTPOTENTIALLYACTIVEFORGUI;
            } else {
                mCurrentState = STATE_FADE_FROMBLACK;
                mPercChanger.setTarget(0);
            }
            // Runs after the next state and target are set, so a fade requested by the action
            // replaces them instead of being overwritten.
            runAction(mAction_OnFadedToBlackComplete);
        }
    }
    // Fade and dimming add up: 0.7 and 0.5 make 1.2, which is held to 1.
    alpha = std::clamp(alpha + mPercChanger.mCurrent, 0.0f, 1.0f);
    mWorkingColor.setA(alpha);
    // Only the update of the request's own frame, and only once.
    const bool firstStepUnshown = mCurrentState == STATE_FADE_TOBLACK &&
                                  mFadeFromClearRequestFrame == pf::Time::frameCount() &&
                                  alpha <= FIRSTSTEP_UNSHOWN_ALPHA_MAX;
    mFadeFromClearRequestFrame = -1;
    applyImage(alpha > 0 && !firstStepUnshown, true);
}

void cFadeManager::updateManual() {
    updateManualWithDelta(pf::Time::deltaTime());
}

// Leaves no registered object, so nothing is drawn until onCreate runs again.
void cFadeManager::resetAllForTest() {
    cUtil::mIsChangingMapOrStage_FromFade = &cFadeManager::isCurrentlyFadingToBlack;
    mCurrentState = STATE_NOTFADING_BUTPOTENTIALLYACTIVEFORGUI;
    mIsActive = false;
    mInstance = nullptr;
    mImage = nullptr;
    mPercChanger = cPercChanger(0, cGameSettings::GUI_FADEMANAGER_BASESPEED, 0);
    mPercChanger_CriticalWindow = cPercChanger(0, cGameSettings::GUI_FADEMANAGER_CRITICALWINDOW_SPEED, 0);
    mWorkingColor = cColor(0, 0, 0, 1);
    mDONOTAUTOFADEFROMBLACK = false;
    mAction_OnFadedToBlackComplete.reset();
    mAction_OnFadedFromBlackComplete.reset();
    mImageShown = false;
    mFadeFromClearRequestFrame = -1;
}
