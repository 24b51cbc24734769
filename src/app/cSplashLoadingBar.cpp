/*
 * Draws the splash loading bar from three tinted white sprites and fades them together. onCreate
 * builds them, setImmediate turns progress into the width of the fill, and
 * requestFadeOutToInvisible starts a fade that update moves on by the time passed each frame. The
 * sprite pointers are null until onCreate has run, so the other methods test them first.
 */
#include "app/cSplashLoadingBar.h"

#include <algorithm>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace {
pf::SpriteRenderer* makeBar(pf::Object* parent, const char* name, pf::Vec2 pos, pf::Vec2 scale, pf::Color32 c,
                            int order, bool leftPivot = false) {
    pf::Object* o = pf::Object::create(name, parent);
    o->setLocalPosition(pos);
    o->setLocalScale(scale);
    auto* sr =
        o->addComponent<pf::SpriteRenderer>(leftPivot ? cUtil::sprite_WhiteUnitLeftPivot() : cUtil::sprite_WhiteUnit());
    sr->setColor(c);
    sr->setSortingLayer("mapText");
    sr->setSortingOrder(order);
    return sr;
}
} // namespace

void cSplashLoadingBar::onCreate() {
    pf::Object* root = object();
    mBackground = makeBar(root, "LoadingBarBack", {0, 0}, {mWidth + 0.2f, 0.5f}, {40, 40, 48, 255}, 10);
    // The fill is placed at the bar's left edge, x = -3 for a width of 6. Its left pivot keeps
    // that edge still while the scale grows to the right.
    mFill = makeBar(root, "LoadingBarFill", {-mWidth * 0.5f, 0}, {0, 0.3f}, {120, 200, 255, 255}, 11, true);
    mMessage = makeBar(root, "LoadingMessage", {0, 0.6f}, {2.5f, 0.2f}, {220, 220, 220, 255}, 12);
    setImmediate(0, 1);
}

void cSplashLoadingBar::setImmediate(float value, float max) {
    // Testing max first avoids a division by zero. With value 3 and max 4, mValue is 0.75 and a
    // bar 6 wide gets a fill of 4.5.
    mValue = max <= 0 ? 0 : std::clamp(value / max, 0.0f, 1.0f);
    if (mFill) mFill->object()->setLocalScale({mWidth * mValue, 0.3f});
}

void cSplashLoadingBar::setActive(bool on) {
    if (mBackground) mBackground->object()->setActive(on);
    if (mFill) mFill->object()->setActive(on);
}

void cSplashLoadingBar::setMessageActive(bool on) {
    if (mMessage) mMessage->object()->setActive(on);
}

bool cSplashLoadingBar::isMessageActive() const {
    return mMessage && mMessage->object()->activeSelf();
}

void cSplashLoadingBar::requestFadeOutToInvisible(float start, float speedFactor) {
    mGroupAlpha.setCurrentAndTarget(start, 0);
    mGroupAlpha.mSpeed = cGameSettings::GUI_CANVASFADER_DEFAULT_SPEED * speedFactor;
    mFadingOut = true;
    applyAlpha();
}

void cSplashLoadingBar::applyAlpha() {
    for (pf::SpriteRenderer* sr : {mBackground, mFill, mMessage})
        if (sr) sr->setAlpha(mGroupAlpha.mCurrent);
}

void cSplashLoadingBar::update() {
    if (mFadingOut && mGroupAlpha.updateLinear(pf::Time::deltaTime())) applyAlpha();
}
