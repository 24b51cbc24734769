/*
 * Drives a pad icon's slide, fade, glow colour and animations. onCreate finds the components on
 * the object, and most later calls do nothing when theirs is missing. setTargetPositionX only sets
 * the goal unless asked to jump, and update then moves the icon there through step. Finished
 * animations come back by name through onAnimationEvent and are passed to the animation helper.
 */
#include "input/cGUIModule_JoypadAssignIcon.h"

#include <algorithm>

#include "core/cOrmetAnimationHelper.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "ui/cGUIModule_CanvasGroupFader.h"

// The constructor and destructor are defined here because the unique_ptr needs the full animation
// helper type, which the header only declares.
cGUIModule_JoypadAssignIcon::cGUIModule_JoypadAssignIcon() = default;
cGUIModule_JoypadAssignIcon::~cGUIModule_JoypadAssignIcon() = default;

void cGUIModule_JoypadAssignIcon::onCreate() {
    mAnimator = object() ? object()->getComponent<pf::Animator>() : nullptr;
    // The helper is made even without an animator, so the animation methods test mAnimator
    // instead.
    mAnimationHelper = std::make_unique<cOrmetAnimationHelper>(mAnimator);
    mCanvasFader = object() ? object()->getComponent<cGUIModule_CanvasGroupFader>() : nullptr;
    if (object())
        if (pf::Object* glow = object()->findChild("glow")) mImage_ColourGlow = glow->getComponent<pf::Image>();
    // The speed is copied once. Changing mMovementSpeed later does not affect the slide.
    mPercChanger_MovementX.mSpeed = mMovementSpeed;
}

// A null device unlinks the icon and hides it.
void cGUIModule_JoypadAssignIcon::setActive(cJoypadDevice* jp, bool immediately) {
    mLinkedJoypadDevice = jp;
    mIsActive = jp != nullptr;
    if (!mCanvasFader) {
        // Without a fader the object is switched at once, whatever immediately says.
        if (object()) object()->setActive(mIsActive);
        return;
    }
    if (mIsActive)
        mCanvasFader->requestVisible(immediately, 1.5f, 0.0f);
    else
        mCanvasFader->requestHidden(immediately, 1.5f);
}

void cGUIModule_JoypadAssignIcon::setTargetPositionX(float x, bool immediately) {
    mPercChanger_MovementX.setTarget(x);
    if (!immediately) return;
    // Current and target are now equal, so no slide is left over. The transform is moved here as
    // well, because step writes it only when the changer reports a change.
    mPercChanger_MovementX.setCurrent(x);
    auto* rt = object() ? object()->getComponent<pf::RectTransform>() : nullptr;
    if (!rt) return;
    rt->setWorldPosition({x, rt->worldPosition().y});
}

void cGUIModule_JoypadAssignIcon::setTargetColor(float r, float g, float b, float a) {
    if (!mImage_ColourGlow) return;
    // Clamping keeps the result within a byte, and adding 0.5 makes the cast round to nearest: 0.5
    // gives 128 instead of 127.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    mImage_ColourGlow->setColor({byte(r), byte(g), byte(b), byte(a)});
}

void cGUIModule_JoypadAssignIcon::setAnim_Cannot() {
    if (!mAnimator) return;
    mAnimationHelper->play(ANIM_CANNOT, false, false, 0, true);
    // Idle is queued after the refusal animation starts, so the icon does not stay in the refusal
    // pose.
    mAnimationHelper->queue(ANIM_IDLE, 0);
}

void cGUIModule_JoypadAssignIcon::setAnim_Idle() {
    if (!mAnimator) return;
    mAnimationHelper->play(ANIM_IDLE, true, false, 0, false);
}

void cGUIModule_JoypadAssignIcon::animation_FinishedAnimation(int) {
    if (mAnimationHelper) mAnimationHelper->handleFinished();
}

// The text must match the event name in the animation exactly. Other events are ignored.
void cGUIModule_JoypadAssignIcon::onAnimationEvent(const std::string& functionNameIn) {
    if (functionNameIn == "animation_FinishedAnimation") animation_FinishedAnimation(0);
}

void cGUIModule_JoypadAssignIcon::step(float dt) {
    if (!mPercChanger_MovementX.updateLinear(dt)) return;
    auto* rt = object() ? object()->getComponent<pf::RectTransform>() : nullptr;
    // Only x slides. The current y is written back, so vertical placement by others is kept.
    if (rt) rt->setWorldPosition({mPercChanger_MovementX.mCurrent, rt->worldPosition().y});
}

void cGUIModule_JoypadAssignIcon::update() {
    // The window pauses the game, so the slide runs on the engine's own frame time.
    step(static_cast<float>(pf::Time::unscaledDeltaTime()));
}
