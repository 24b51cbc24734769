/*
 * Animates a colour by running one linear changer per channel and copying their values into the
 * inherited colour. setTarget() only sets the goal; the visible colour follows through
 * updateManual().
 */
#include "core/cColorChanger.h"

cColorChanger::cColorChanger(float speedIn)
    : cColor(1, 1, 1, 1), cPercChanger_R(1, speedIn, 0), cPercChanger_G(1, speedIn, 0), cPercChanger_B(1, speedIn, 0),
      cPercChanger_A(1, speedIn, 0) {}

void cColorChanger::setTarget(const cColor& c) {
    cPercChanger_R.setTarget(c.r());
    cPercChanger_G.setTarget(c.g());
    cPercChanger_B.setTarget(c.b());
    cPercChanger_A.setTarget(c.a());
}

// Writes current value, target and colour together, so no glide remains and the next update has
// nothing to undo.
void cColorChanger::setImmediate(const cColor& c) {
    mHasBeenSetYet = true;
    cPercChanger_R.setCurrentAndTarget_AsSame(c.r());
    cPercChanger_G.setCurrentAndTarget_AsSame(c.g());
    cPercChanger_B.setCurrentAndTarget_AsSame(c.b());
    cPercChanger_A.setCurrentAndTarget_AsSame(c.a());
    set(c.r(), c.g(), c.b(), c.a());
}

// Takes effect on a glide already under way, since only the speed changes.
void cColorChanger::setSpeed(float speedIn) {
    cPercChanger_R.mSpeed = speedIn;
    cPercChanger_G.mSpeed = speedIn;
    cPercChanger_B.mSpeed = speedIn;
    cPercChanger_A.mSpeed = speedIn;
}

bool cColorChanger::updateManual(float deltaTime) {
    // Every channel steps; none is skipped because an earlier one moved.
    bool r = cPercChanger_R.updateLinear(deltaTime);
    bool g = cPercChanger_G.updateLinear(deltaTime);
    bool b = cPercChanger_B.updateLinear(deltaTime);
    bool a = cPercChanger_A.updateLinear(deltaTime);
    // False means all four channels have come to rest.
    bool moved = r || g || b || a;
    if (moved) set(cPercChanger_R.mCurrent, cPercChanger_G.mCurrent, cPercChanger_B.mCurrent, cPercChanger_A.mCurrent);
    return moved;
}
