#include "saves/cWindow_SaveAnimation.h"

#include <algorithm>
#include <string>

#include "app/api/cAppStatus.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/CanvasGroup.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/SkeletonData.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Time.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"

cWindow_SaveAnimation::cWindow_SaveAnimation() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mSpecificClassInstance = this;
}

cWindow_SaveAnimation::~cWindow_SaveAnimation() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

pf::Object* cWindow_SaveAnimation::buildTemplate(pf::Object* parentIn) {
    pf::Object* w = pf::Object::create("Window_SaveAnimation", parentIn);
    auto* rt = w->addComponent<pf::RectTransform>();
    rt->setSizeDelta({WINDOW_SIZE, WINDOW_SIZE});
    // Its anchor pins the sign's bottom edge to the screen's bottom edge, so it stands above that point.
    rt->setPivot({0.5f, 0.0f});
    w->addComponent<pf::CanvasGroup>();
    w->addComponent<cGUIModule_CanvasGroupFader>();
    // The picture spins by itself: nothing in the game steps it.
    pf::Object* sign = pf::Object::create("saveSign", w);
    sign->addComponent<pf::RectTransform>()->setSizeDelta({96, 96});
    auto* skeleton = sign->addComponent<pf::SkeletonGraphic>(pf::SkeletonData::load(SKELETON_PATH));
    skeleton->unitsToCanvas = 96;
    skeleton->initialize();
    // A pack without the sign's skeleton already said so when loading it; the sign then shows still.
    if (skeleton->skeletonData()->findAnimation(SKELETON_ANIMATION))
        skeleton->state()->setAnimation(0, SKELETON_ANIMATION, true);
    return w;
}

cWindow_SaveAnimation* cWindow_SaveAnimation::createInScene() {
    if (mSpecificClassInstance) return mSpecificClassInstance;
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    return buildTemplate(parent)->addComponent<cWindow_SaveAnimation>();
}

void cWindow_SaveAnimation::onCreate() {
    mSpecificClassInstance = this;
    if (pf::Object* o = object()) {
        mOriginalLocalScale = o->localScale();
        auto* group = o->getComponent<pf::CanvasGroup>();
        if (!group) group = o->addComponent<pf::CanvasGroup>();
        mCanvasGroupFader = o->getComponent<cGUIModule_CanvasGroupFader>();
        if (!mCanvasGroupFader) mCanvasGroupFader = o->addComponent<cGUIModule_CanvasGroupFader>();
        mCanvasGroupFader->mCanvasGroup = group;
        mCanvasGroupFader->requestHidden(true, 1.0f);
        // Hidden until the first save of the scene.
        o->setActive(false);
    }
}

float cWindow_SaveAnimation::getAlpha() const {
    return mCanvasGroupFader ? mCanvasGroupFader->getAlpha() : 0.0f;
}

void cWindow_SaveAnimation::fullyInit() {
    const bool inGame = cAppStatus::isInGame();
    if (!fullyInit_Begin(
            inGame ? cGameSettings::GUI_SAVEWINDOWLOCATION_GAME_X : cGameSettings::GUI_SAVEWINDOWLOCATION_MAINMENU_X,
            inGame ? cGameSettings::GUI_SAVEWINDOWLOCATION_GAME_Y : cGameSettings::GUI_SAVEWINDOWLOCATION_MAINMENU_Y))
        return;
    cUtil::log(std::string("SAVE WINDOW FULLY INIT - IS IN GAME = ") + (inGame ? "True" : "False"));
    // The sign's vertical anchors count up from the screen's bottom edge; the other windows' count down from the
    // top, so the sign turns its anchor round.
    mPositionAnchorY = 1.0f - (inGame ? cGameSettings::GUI_SAVEWINDOWLOCATION_GAME_Y
                                      : cGameSettings::GUI_SAVEWINDOWLOCATION_MAINMENU_Y);
    // In the game the sign stands on top of the hotbar rather than spinning over its slots.
    if (pf::Object* o = object())
        if (auto* rt = o->getComponent<pf::RectTransform>()) {
            const float h = std::max(1.0f, rt->size().y);
            rt->setPivot({0.5f, inGame ? -HOTBAR_CLEARANCE / h : 0.0f});
        }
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
        if (w->mCanvasGroupFader) w->mCanvasGroupFader->requestHidden(false, 1.0f);
        return;
    }
    w->setActive(true, true);
    w->mTimeLeftDisplaying = DISPLAYDELAY;
    if (w->mCanvasGroupFader) w->mCanvasGroupFader->requestVisible(false, 1.0f, FADEIN_WAIT_SECONDS);
}

void cWindow_SaveAnimation::updateManual2() {
    // Engine frame time: the sign counts while the game is paused, as its fader fades.
    if (mTimeLeftDisplaying > 0.0f) {
        mTimeLeftDisplaying -= pf::Time::unscaledDeltaTime();
        if (mTimeLeftDisplaying <= 0.0f) setShouldBeVisible(false);
    }
}
