/*
 * Turns a value and its maximum into a fraction from 0 to 1 and shows it by scaling a bar along
 * one axis. A plain set moves just the target; updateManual walks the shown value there and
 * redraws on change. While the override flag is on, a second changer runs the bar to full, and the
 * ordinary one then restarts from 0.
 */
#include "ui/messages/cGUIProgressBar.h"

#include <algorithm>

#include "platform/Object.h"
#include "platform/Time.h"

float cGUIProgressBar::fraction(float valueIn, float maxIn) {
    // A maximum of zero or less reads as an empty bar instead of dividing by zero; 5 of 20 gives
    // 0.25 and 30 of 20 is clamped to 1.
    if (maxIn <= 0.0f) return 0.0f;
    return std::clamp(valueIn / maxIn, 0.0f, 1.0f);
}

void cGUIProgressBar::init() {
    // The original scale may be read only once: draw overwrites it, so a second reading would take
    // a shrunken bar for the full size.
    if (mHasInit) return;
    mHasInit = true;
    mPercChanger.mSpeed = mTransitionSpeed;
    pf::Object* o = object();
    if (!o) return;
    mChildBar_Optional = o->children().empty() ? nullptr : o->children().front();
    pf::Object* scaled = mChildBar_Optional ? mChildBar_Optional : o;
    mOrigScaleX = scaled->localScale().x;
    mOrigScaleY = scaled->localScale().y;
}

void cGUIProgressBar::set(float valueIn, float maxIn) {
    mPercChanger.setTarget(fraction(valueIn, maxIn));
}

void cGUIProgressBar::setImmediate(float valueIn, float maxIn) {
    init();
    mPercChanger.setCurrentAndTarget_AsSame(fraction(valueIn, maxIn));
    draw(mPercChanger.mCurrent);
}

void cGUIProgressBar::setActive(bool valIn) {
    if (object()) object()->setActive(valIn);
}

void cGUIProgressBar::set_Override_GoToMaxThenBackToZero() {
    mOverrideGoToFullAndBackToZeroBeforeContinuing = true;
    mPercChanger_Override.setCurrentAndTarget(mPercChanger.mCurrent, 1.0f);
}

void cGUIProgressBar::cancel_Override_GoToMaxThenBackToZero(bool goBackToZeroNow) {
    if (!mOverrideGoToFullAndBackToZeroBeforeContinuing) return;
    mOverrideGoToFullAndBackToZeroBeforeContinuing = false;
    mPercChanger.setCurrent(goBackToZeroNow ? 0.0f : mPercChanger_Override.mCurrent);
}

float cGUIProgressBar::getShownValue() const {
    return mOverrideGoToFullAndBackToZeroBeforeContinuing ? mPercChanger_Override.mCurrent : mPercChanger.mCurrent;
}

void cGUIProgressBar::update() {
    updateManual(pf::Time::deltaTime());
}

void cGUIProgressBar::updateManual(float dtIn) {
    // The template's settings are in place by the first frame.
    init();
    cPercChanger& p = mOverrideGoToFullAndBackToZeroBeforeContinuing ? mPercChanger_Override : mPercChanger;
    const float before = p.mCurrent;
    if (mUseDampening) {
        const float smooth = &p == &mPercChanger ? 0.16f : 0.08f;
        p.updateDampening_WithDelta(smooth, dtIn);
        // Dampening alone closes in on the target by ever smaller steps; the snap lets the value
        // come to rest.
        if (cPercChanger::approximately(p.mCurrent, p.mTarget)) p.mCurrent = p.mTarget;
    } else {
        const float step = p.mSpeed * dtIn;
        if (p.mCurrent < p.mTarget)
            p.mCurrent = std::min(p.mTarget, p.mCurrent + step);
        else if (p.mCurrent > p.mTarget)
            p.mCurrent = std::max(p.mTarget, p.mCurrent - step);
    }
    // An unchanged value means the target is reached, which is also how the override below learns
    // that the bar is full.
    if (p.mCurrent != before) {
        draw(p.mCurrent);
        return;
    }
    if (mOverrideGoToFullAndBackToZeroBeforeContinuing) {
        mOverrideGoToFullAndBackToZeroBeforeContinuing = false;
        mPercChanger.setCurrent(0.0f);
    }
}

void cGUIProgressBar::draw(float v) {
    pf::Object* scaled = mChildBar_Optional ? mChildBar_Optional : object();
    if (!scaled) return;
    scaled->setLocalScale(mIsHorizontal ? pf::Vec2{v * mOrigScaleX, mOrigScaleY}
                                        : pf::Vec2{mOrigScaleX, v * mOrigScaleY});
}
