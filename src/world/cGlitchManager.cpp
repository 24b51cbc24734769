// The glitch shakes the game camera, so its code lives with the world; its state stays in core for every reader.
#include "core/cGlitchManager.h"

#include "platform/Time.h"
#include "world/cCamera.h"

void cGlitchManager::setActive(bool valIn, bool doCamShake) {
    if (valIn == mIsActive) return;
    mIsActive = valIn;
    if (mIsActive && doCamShake) cCamera::shake_Request(2);
}

void cGlitchManager::requestGlitch(float durationIn, bool doCamShake) {
    mTimeLeft = durationIn;
    setActive(true, doCamShake);
}

void cGlitchManager::updateManualWithDelta(float dt) {
    if (mTimeLeft > 0) {
        mTimeLeft -= dt;
        if (mTimeLeft <= 0) setActive(false, true);
    }
}

void cGlitchManager::updateManual() {
    updateManualWithDelta(pf::Time::deltaTime());
}

void cGlitchManager::resetAllFromGameExit() {
    mTimeLeft = 0;
    setActive(false, false);
}
