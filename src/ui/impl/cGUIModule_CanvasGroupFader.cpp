/*
 * Fades a canvas group by moving one opacity value toward a target and copying it into the group's
 * alpha. The request methods choose speed, start and target; update() then drives step(), which
 * waits out any delay before it moves the value. Methods that jump the value also write the alpha
 * at once, so the old opacity does not linger until the next step.
 */
#include "ui/cGUIModule_CanvasGroupFader.h"

#include "core/cGameSettings.h"
#include "platform/CanvasGroup.h"
#include "platform/Object.h"
#include "platform/Time.h"

cGUIModule_CanvasGroupFader::cGUIModule_CanvasGroupFader()
    : mPercChanger_PageOpacity(1.0f, cGameSettings::GUI_CANVASFADER_DEFAULT_SPEED, 0.0f) {}

void cGUIModule_CanvasGroupFader::onCreate() {
    mCanvasGroup = object() ? object()->getComponent<pf::CanvasGroup>() : nullptr;
    if (mAutomaticallyRequestFadeOnInit) requestFade();
}

void cGUIModule_CanvasGroupFader::onEnable() {
    // The fade starts over each time the object is enabled, from 0.1 up to 1.
    if (mAutomaticallyRequestFadeOnInit) requestFade();
}

void cGUIModule_CanvasGroupFader::applyAlpha() {
    if (mCanvasGroup) mCanvasGroup->alpha = mPercChanger_PageOpacity.mCurrent;
}

void cGUIModule_CanvasGroupFader::requestFade() {
    requestFade(0.1f, 0.0f);
}

void cGUIModule_CanvasGroupFader::requestFade(float startValIn, float delayTimeBeforeShowing) {
    mPercChanger_PageOpacity.mSpeed = cGameSettings::GUI_CANVASFADER_DEFAULT_SPEED;
    mPercChanger_PageOpacity.setCurrentAndTarget(startValIn, 1.0f);
    applyAlpha();
    mDelayTime = delayTimeBeforeShowing;
}

void cGUIModule_CanvasGroupFader::requestFadeOutToInvisible(float startValIn, float speedMult) {
    mPercChanger_PageOpacity.mSpeed = cGameSettings::GUI_CANVASFADER_DEFAULT_SPEED * speedMult;
    mPercChanger_PageOpacity.setCurrentAndTarget(startValIn, 0.0f);
    applyAlpha();
    mDelayTime = 0.0f;
}

void cGUIModule_CanvasGroupFader::setTarget(float targetIn, float speedMult) {
    mPercChanger_PageOpacity.mSpeed = cGameSettings::GUI_CANVASFADER_DEFAULT_SPEED * speedMult;
    // Neither the current value nor a running delay is touched, so the fade carries on from where
    // it stands.
    mPercChanger_PageOpacity.setTarget(targetIn);
}

void cGUIModule_CanvasGroupFader::requestHidden(bool immediately, float speedMult) {
    mPercChanger_PageOpacity.mSpeed = cGameSettings::GUI_CANVASFADER_DEFAULT_SPEED * speedMult;
    if (immediately) {
        mPercChanger_PageOpacity.setCurrentAndTarget_AsSame(0.0f);
        applyAlpha();
    } else {
        mPercChanger_PageOpacity.setTarget(0.0f);
    }
}

void cGUIModule_CanvasGroupFader::requestVisible(bool immediately, float speedMult, float onlyAfterADelay) {
    if (immediately) {
        mPercChanger_PageOpacity.mSpeed = cGameSettings::GUI_CANVASFADER_DEFAULT_SPEED;
        mPercChanger_PageOpacity.setCurrentAndTarget_AsSame(1.0f);
        applyAlpha();
    } else {
        mPercChanger_PageOpacity.mSpeed = cGameSettings::GUI_CANVASFADER_DEFAULT_SPEED * speedMult;
        mPercChanger_PageOpacity.setTarget(1.0f);
    }
    mDelayTime = onlyAfterADelay;
}

void cGUIModule_CanvasGroupFader::step(float dt) {
    if (mDelayTime > 0.0f) {
        // The step that uses up the delay does not fade yet: with a delay of 0.1 and steps of 0.06
        // the value goes to 0.04, then -0.02, and the third step is the first to move the opacity.
        mDelayTime -= dt;
        return;
    }
    if (mCanvasGroup && mPercChanger_PageOpacity.updateLinear(dt)) applyAlpha();
}

void cGUIModule_CanvasGroupFader::update() {
    step(pf::Time::unscaledDeltaTime());
}
