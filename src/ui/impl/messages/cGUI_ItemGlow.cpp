/*
 * Tints an image with a given colour while taking its alpha from the shared flicker colour on each
 * update; a null colour switches the glow off.
 */
#include "ui/messages/cGUI_ItemGlow.h"

#include "platform/Image.h"
#include "platform/Object.h"

void cGUI_ItemGlow::onCreate() {
    mImage = object() ? object()->getComponent<pf::Image>() : nullptr;
    paint();
    setActive(nullptr);
}

void cGUI_ItemGlow::setActive(const cColor* colorIn) {
    // The first switch-off must pass although mIsActive is already false, or the object would stay
    // as the layout left it.
    if (!colorIn && !mIsActive && mIsActive_HasBeenSetYet) return;
    mIsActive_HasBeenSetYet = true;
    if (!colorIn) {
        mIsActive = false;
        if (object()) object()->setActive(false);
        return;
    }
    mIsActive = true;
    if (object()) object()->setActive(true);
    mColor.set(colorIn->r(), colorIn->g(), colorIn->b(), cColor::mFlickerColor_ItemGlow.a());
    paint();
}

void cGUI_ItemGlow::update() {
    if (!mIsActive) return;
    mColor.set(mColor.r(), mColor.g(), mColor.b(), cColor::mFlickerColor_ItemGlow.a());
    paint();
}

void cGUI_ItemGlow::paint() {
    if (mImage) mImage->setColor(mColor.mColor.toColor32());
}
