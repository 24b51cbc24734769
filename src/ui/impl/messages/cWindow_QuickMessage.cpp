/*
 * Shows a short line of text that fades in and out and then hides itself. createInScene builds the
 * objects, onCreate finds the parts again and hides the window, and request fills in the text and
 * plays the clip. The event at the end of the clip leads through onAnimationEvent to
 * animation_FinishedAnimation, which deactivates the window. The fade itself is computed in update
 * from the clip's progress.
 */
#include "ui/messages/cWindow_QuickMessage.h"

#include <algorithm>

#include "app/api/cAppStatus.h"
#include "platform/Animator.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/cGUITemplates.h"

cWindow_QuickMessage::cWindow_QuickMessage() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mSpecificClassInstance = this;
}

cWindow_QuickMessage::~cWindow_QuickMessage() {
    // A newer window may have taken over the static pointer, so it is cleared only if it still
    // refers to this one.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

cWindow_QuickMessage* cWindow_QuickMessage::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    pf::Object* o = pf::Object::create("Window_QuickMessage", parent);
    o->addComponent<pf::RectTransform>()->setSizeDelta({640, 72});
    o->addComponent<pf::CanvasGroup>();
    pf::Object* plate = pf::Object::create("plate", o);
    plate->addComponent<pf::RectTransform>()->setSizeDelta({640, 72});
    plate->addComponent<pf::Image>()->setColor({20, 22, 30, 220});
    // onCreate finds this child by the name "text"; under another name mTextMain would stay null
    // and no text would be shown.
    pf::Object* text = pf::Object::create("text", o);
    text->addComponent<pf::RectTransform>()->setSizeDelta({600, 60});
    auto* label = text->addComponent<pf::Label>("");
    label->setFontSize(30);
    label->setColor({250, 240, 210, 255});
    auto* animator = o->addComponent<pf::Animator>();
    pf::AnimationClip clip;
    clip.name = ANIMNAME;
    clip.length = ANIM_SECONDS;
    clip.loop = false;
    pf::AnimationEvent& finished = clip.events.emplace_back();
    // The event sits at the very end of the clip, which does not loop, so one play reports its
    // finish once the full length has run.
    finished.time = ANIM_SECONDS;
    finished.functionName = EVENT_FINISHED;
    animator->addState(clip, 0);
    // The window component is added last, so the label, animator and canvas group that onCreate
    // looks up already exist.
    return o->addComponent<cWindow_QuickMessage>();
}

void cWindow_QuickMessage::onCreate() {
    mSpecificClassInstance = this;
    if (!object()) return;
    mOriginalLocalScale = object()->localScale();
    if (pf::Object* t = object()->findChild("text")) mTextMain = t->getComponent<pf::Label>();
    mAnimator = object()->getComponent<pf::Animator>();
    mCanvasGroup = object()->getComponent<pf::CanvasGroup>();
    object()->setActive(false);
}

void cWindow_QuickMessage::fullyInit() {
    // The second value depends on whether the main menu is showing at the moment of the call. When
    // fullyInit_Begin returns false, the position, the animation helper and the button sizes are
    // left as they are.
    if (!fullyInit_Begin(0.5f, cAppStatus::mAppState_QuickBool_IsInMainMenu ? 0.85f : 0.70f)) return;
    windowPosition_Set();
    mOrmetAnimationHelper = std::make_unique<cOrmetAnimationHelper>(mAnimator);
    buttons_RecalcAllPixelSizes();
}

// Does nothing if no window exists. A new request replaces the text of one still showing.
// fullyInit must come before play, since it creates the animation helper.
void cWindow_QuickMessage::request(const std::string& textIn, bool forceShowIn) {
    cWindow_QuickMessage* w = mSpecificClassInstance;
    if (!w) return;
    w->mText = textIn;
    if (w->mTextMain) w->mTextMain->setText(textIn);
    w->setActive(true, true);
    w->fullyInit();
    w->mOrmetAnimationHelper->play(ANIMNAME, false, false, 0, forceShowIn);
}

void cWindow_QuickMessage::onAnimationEvent(const std::string& nameIn) {
    if (nameIn == EVENT_FINISHED) animation_FinishedAnimation(0);
}

void cWindow_QuickMessage::animation_FinishedAnimation(int) {
    // The helper is told first, then the window is hidden. It may be missing if fullyInit has not
    // run yet, hence the test.
    if (mOrmetAnimationHelper) mOrmetAnimationHelper->handleFinished();
    setActive(false, true);
}

void cWindow_QuickMessage::update() {
    cWindow::update();
    if (!mCanvasGroup || !mAnimator || !mAnimator->isPlaying(0)) return;
    // Fades in over the first tenth and out over the last fifth of the clip.
    const float t = mAnimator->normalizedTime(0);
    // At t = 0.05 the first term gives 0.5, and at t = 0.9 the second gives 0.5. Between 0.1 and
    // 0.8 both are at least 1, so the clamp holds the alpha at 1.
    mCanvasGroup->alpha = std::clamp(std::min(t / 0.1f, (1.0f - t) / 0.2f), 0.0f, 1.0f);
}
