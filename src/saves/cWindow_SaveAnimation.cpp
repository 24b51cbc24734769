#include "saves/cWindow_SaveAnimation.h"

#include <algorithm>
#include <string>

#include "core/cCore.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/CanvasGroup.h"
#include "platform/Object.h"
#include "platform/Time.h"

cWindow_SaveAnimation::cWindow_SaveAnimation() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mSpecificClassInstance = this;
}

cWindow_SaveAnimation::~cWindow_SaveAnimation() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_SaveAnimation::onCreate() {
    mSpecificClassInstance = this;
    if (pf::Object* o = object()) {
        mOriginalLocalScale = o->localScale();
        mCanvasGroup = o->getComponent<pf::CanvasGroup>();
        if (!mCanvasGroup) mCanvasGroup = o->addComponent<pf::CanvasGroup>();
        mCanvasGroup->alpha = 0.0f;
        // Hidden until the first save of the scene.
        o->setActive(false);
    }
}

void cWindow_SaveAnimation::fullyInit() {
    if (mHasFullyInit) return;
    mHasFullyInit = true;
    cWindow::fullyInit();
    const bool inGame = cCore::isInGame();
    cUtil::log(std::string("SAVE WINDOW FULLY INIT - IS IN GAME = ") + (inGame ? "True" : "False"));
    mPositionAnchorX =
        inGame ? cGameSettings::GUI_SAVEWINDOWLOCATION_GAME_X : cGameSettings::GUI_SAVEWINDOWLOCATION_MAINMENU_X;
    mPositionAnchorY =
        inGame ? cGameSettings::GUI_SAVEWINDOWLOCATION_GAME_Y : cGameSettings::GUI_SAVEWINDOWLOCATION_MAINMENU_Y;
    windowPosition_Set();
    buttons_RecalcAllPixelSizes();
}

void cWindow_SaveAnimation::setShouldBeVisible(bool valIn) {
    cWindow_SaveAnimation* w = mSpecificClassInstance;
    if (!w) return;
    w->fullyInit();
    if (valIn == w->mIsVisible) return;
    w->mIsVisible = valIn;
    if (!valIn) {
        // Fades out and stays active, so a save during the fade shows it again from where it is.
        w->mFadeTarget = 0.0f;
        return;
    }
    w->setActive(true, true);
    w->mTimeLeftDisplaying = DISPLAYDELAY;
    w->mFadeTarget = 1.0f;
}

void cWindow_SaveAnimation::fade_Step(float dt) {
    // LATER(ui): the window base's canvas-group fader takes over this fade when it lands.
    const float step = cGameSettings::GUI_CANVASFADER_DEFAULT_SPEED * dt;
    mFadeAlpha =
        mFadeAlpha < mFadeTarget ? std::min(mFadeTarget, mFadeAlpha + step) : std::max(mFadeTarget, mFadeAlpha - step);
    if (mCanvasGroup) mCanvasGroup->alpha = mFadeAlpha;
}

void cWindow_SaveAnimation::updateManual2() {
    // Engine frame time: the sign counts and fades while the game is paused.
    const float dt = pf::Time::unscaledDeltaTime();
    fade_Step(dt);
    if (mTimeLeftDisplaying > 0.0f) {
        mTimeLeftDisplaying -= dt;
        if (mTimeLeftDisplaying <= 0.0f) setShouldBeVisible(false);
    }
}
