/*
 * Turns a finger's screen position into a stick vector and moves the knob to match.
 * setCurrentTouch binds or releases the finger, and updateManual then reads the bound touch again
 * on each call. Positions arrive in screen pixels and are divided by the GUI scale, so the radius
 * and the knob offset are in ring units. With floating sticks, the ring itself jumps to a new
 * finger unless it is a quick re-tap.
 */
#include "input/cGUIButton_Thumbpad.h"

#include "core/cGameSettings.h"
#include "input/cTouch.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "ui/cGUIManager.h"

cGUIButton_Thumbpad::cGUIButton_Thumbpad(cWindow* parentWindowIn, pf::Object* gameObjectIn, float radiusIn)
    : cGUIButton(parentWindowIn, gameObjectIn, AUDIOTYPE_NORMALCLICK),
      mRadius(radiusIn > 0 ? radiusIn : DEFAULT_RADIUS) {
    mImage_OuterRing = mImage;
    pf::Object* knob = gameObjectIn && !gameObjectIn->children().empty() ? gameObjectIn->children()[0] : nullptr;
    if (knob) {
        mImage_InnerRing = knob->getComponent<pf::Image>();
        if (auto* rt = knob->getComponent<pf::RectTransform>()) {
            // The radius must be read before the knob is centred, because its layout offset is the
            // only place that holds it.
            if (rt->localPosition().x > 0) mRadius = rt->localPosition().x;
            rt->setLocalPosition({});
        }
    }
    mKnobLocalPosition = {};
    // Gives a stick without an object its first hit box, at the screen origin until it is placed.
    if (!mGameObject) setRingScreenPosition({});
}

void cGUIButton_Thumbpad::setRingScreenPosition(pf::Vec2 p) {
    mRingScreenPosition = p;
    if (mRectTransform) {
        mRectTransform->setWorldPosition(p);
        return;
    }
    const float scale = cGameSettings::GUI_SUBSCALE * cGameSettings::GUI_SCREENSIZESCALE_1OVER;
    // The hit box reaches past the knob's travel: a radius of 80 gives 120 ring units, which are
    // then scaled to pixels.
    const float r = mRadius * 1.5f * scale;
    setHitBox_WithoutObject(p, {r, r});
}

void cGUIButton_Thumbpad::setKnobLocalPosition(pf::Vec2 p) {
    mKnobLocalPosition = p;
    if (mImage_InnerRing && mImage_InnerRing->object())
        if (auto* rt = mImage_InnerRing->object()->getComponent<pf::RectTransform>()) rt->setLocalPosition(p);
}

void cGUIButton_Thumbpad::setCurrentTouch(cTouch* touchIn) {
    const bool windowsOpen = cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen ||
                             cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen;
    // While a window is open, a new touch is handled like a release, so the stick cannot steer
    // behind it.
    if (touchIn && !windowsOpen) {
        if (cGameSettings::INPUT_TOUCH_FLOATINGTHUMBSTICKS) {
            const pf::Vec2 at = touchIn->mPosition_OrmetScreenPixels;
            // A re-tap soon after letting go, or on the very spot, keeps the ring where it was.
            if ((at - mJUSTUNASSIGNEDat).length() >= 0.5f && mTimeSinceUnassigned_ForDoubleClick <= 0.0f) {
                // The ring has to move before the value is computed below. The finger is then at
                // the centre and the vector starts at zero.
                setRingScreenPosition(at);
                setKnobLocalPosition({});
            }
        }
        setValueFromNewScreenPosition(touchIn->mPosition_OrmetScreenPixels);
        setActive(true);
        mCurrentTouch = touchIn;
        return;
    }
    // The re-tap time starts only when a finger was really held, so repeated null calls do not
    // extend it.
    if (mCurrentTouch) mTimeSinceUnassigned_ForDoubleClick = RETAP_TIME;
    setKnobLocalPosition({});
    if (cGameSettings::INPUT_TOUCH_FLOATINGTHUMBSTICKS) setActive(false);
    mCurrentTouch = nullptr;
}

void cGUIButton_Thumbpad::setValueFromNewScreenPosition(pf::Vec2 p) {
    // Written for every position of the held finger, so after a release it holds the last one,
    // which the re-tap test compares against.
    mJUSTUNASSIGNEDat = p;
    pf::Vec2 d = p - (mRectTransform ? mRectTransform->worldPosition() : mRingScreenPosition);
    d = d / (cGameSettings::GUI_SUBSCALE * cGameSettings::GUI_SCREENSIZESCALE_1OVER);
    d = d * cGameSettings::INPUT_TOUCH_THUMBPADAXISMULT;
    // Past the radius only the direction counts. With a radius of 80, a scaled offset of 40 gives
    // length 0.5 and the knob at 40, while 200 gives length 1 and the knob at 80.
    if (d.length() >= mRadius)
        d = d.normalized();
    else
        d = d / mRadius;
    mAxisVector = d;
    setKnobLocalPosition(d * mRadius);
}

void cGUIButton_Thumbpad::updateManual() {
    alphaChanger_Update();
    movement_Update();
    // The re-tap time runs down only while no finger is bound.
    if (mCurrentTouch)
        setValueFromNewScreenPosition(mCurrentTouch->mPosition_OrmetScreenPixels);
    else if (mTimeSinceUnassigned_ForDoubleClick > 0.0f)
        mTimeSinceUnassigned_ForDoubleClick -= pf::Time::deltaTime();
}
