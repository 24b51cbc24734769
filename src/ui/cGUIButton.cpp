/*
 * Keeps a button's active state in step with its optional object, and tests screen points against
 * its pixel rectangle.
 */
#include "ui/cGUIButton.h"

#include "platform/Object.h"

cGUIButton::cGUIButton(cWindow* parentWindowIn, pf::Object* gameObjectIn)
    : mParentWindow(parentWindowIn), mGameObject(gameObjectIn) {}

void cGUIButton::setActive(bool valIn) {
    mIsActive = valIn;
    if (mGameObject) mGameObject->setActive(valIn);
}

void cGUIButton::alphaChanger_Update() {}

void cGUIButton::movement_Update() {}

void cGUIButton::updateManual() {
    alphaChanger_Update();
    movement_Update();
}

bool cGUIButton::isOver(pf::Vec2 screenPosIn, float marginMultIn) const {
    if (!mIsActive || mPixelRect.w <= 0 || mPixelRect.h <= 0) return false;
    // Half the growth goes on each side, so the box stays centred: width 100 at 1.2 adds 10 left
    // and right, 120 in all.
    float growW = mPixelRect.w * (marginMultIn - 1.0f) * 0.5f;
    float growH = mPixelRect.h * (marginMultIn - 1.0f) * 0.5f;
    pf::Rectf r{mPixelRect.x - growW, mPixelRect.y - growH, mPixelRect.w + 2 * growW, mPixelRect.h + 2 * growH};
    return r.contains(screenPosIn);
}
