/*
 * Moves an alpha between hidden and shown at a multiple of a shared default speed. Requests set
 * the target and delay; updateManual() must then be called regularly to run them.
 */
#include "ui/cGUIModule_CanvasGroupFader.h"

#include "core/cGameSettings.h"

void cGUIModule_CanvasGroupFader::requestFadeOutToInvisible(float startIn, float speedMultIn) {
    mAlpha.setCurrentAndTarget(startIn, 0.0f);
    mAlpha.mSpeed = cGameSettings::GUI_CANVASFADER_DEFAULT_SPEED * speedMultIn;
    mDelay = 0.0f;
}

void cGUIModule_CanvasGroupFader::requestVisible(bool immediatelyIn, float speedMultIn, float delayIn) {
    mAlpha.mSpeed = cGameSettings::GUI_CANVASFADER_DEFAULT_SPEED * speedMultIn;
    if (immediatelyIn) {
        mAlpha.setCurrentAndTarget_AsSame(1.0f);
        mDelay = 0.0f;
        return;
    }
    mAlpha.setTarget(1.0f);
    mDelay = delayIn;
}

void cGUIModule_CanvasGroupFader::requestHidden(bool immediatelyIn, float speedMultIn) {
    mAlpha.mSpeed = cGameSettings::GUI_CANVASFADER_DEFAULT_SPEED * speedMultIn;
    // Drops a wait left by requestVisible(), which would otherwise hold back the hiding.
    mDelay = 0.0f;
    if (immediatelyIn)
        mAlpha.setCurrentAndTarget_AsSame(0.0f);
    else
        mAlpha.setTarget(0.0f);
}

// Keeps the speed of the last request.
void cGUIModule_CanvasGroupFader::requestFade() {
    mAlpha.setCurrentAndTarget(0.1f, 1.0f);
    mDelay = 0.0f;
}

void cGUIModule_CanvasGroupFader::updateManual(float dtIn) {
    if (mDelay > 0.0f) {
        // The step that uses up the delay does not move the alpha: 0.05 at 0.02 per call waits
        // three calls.
        mDelay -= dtIn;
        return;
    }
    mAlpha.updateLinear(dtIn);
}
