/*
 * Keeps one shared GUI scale within MINSCALE and MAXSCALE and writes it to the live instance's
 * object. The value outlives the instance, so a new one starts with it.
 */
#include "ui/cGUI_UserScale.h"

#include <algorithm>

#include "platform/Object.h"

void cGUI_UserScale::onCreate() {
    mInstance = this;
    ensureAndSync();
}

void cGUI_UserScale::onDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void cGUI_UserScale::ensureAndSync() {
    mTargetScale = std::clamp(mTargetScale, MINSCALE, MAXSCALE);
    if (mInstance && mInstance->object()) mInstance->object()->setLocalScale({mTargetScale, mTargetScale});
}

void cGUI_UserScale::changeToNextTargetScale() {
    mTargetScale -= 0.05f;
    if (mTargetScale < MINSCALE) mTargetScale = MAXSCALE;
    ensureAndSync();
}

void cGUI_UserScale::setTargetScale(float valIn) {
    mTargetScale = valIn;
    ensureAndSync();
}

void cGUI_UserScale::resetAllForTest() {
    mTargetScale = 1.0f;
    mInstance = nullptr;
}

void cGUI_UserScale_Ignore::doTheThing() {
    const float t = cGUI_UserScale::mTargetScale;
    if (t == mLastsyncedScale || !cGUI_UserScale::mInstance || !object()) return;
    mLastsyncedScale = t;
    // The inverse cancels the scale inherited from the parent: at 0.8 this object gets 1.25, and
    // 0.8 * 1.25 = 1.
    object()->setLocalScale({1.0f / t, 1.0f / t});
}
