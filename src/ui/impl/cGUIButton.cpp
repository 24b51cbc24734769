/*
 * Runs one clickable element: its hit box in screen pixels, its fade and its movement.
 * updateManual advances the fade and the move by one frame, while the bounds tests compare a point
 * with mPixelSizeHalf and mScaledPivotOffset. Those two come from recalcPixelSize, or from
 * setHitBox_WithoutObject for a button that has no object and keeps its visibility in its own
 * field. Image, label and child image are optional, and steps for an absent one are skipped.
 */
#include "ui/cGUIButton.h"

#include <algorithm>
#include <cmath>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "ui/cGUIManager.h"
#include "ui/input/cJoypadExtension_Button.h"

cGUIButton::cGUIButton(cWindow* parentWindowIn, pf::Object* gameObjectIn, int audioTypeIn)
    : mParentWindow(parentWindowIn), mGameObject(gameObjectIn), mSFX_AudioType(audioTypeIn) {
    if (!gameObjectIn) return;
    mImage = gameObjectIn->getComponent<pf::Image>();
    mRectTransform = gameObjectIn->getComponent<pf::RectTransform>();
    // Remembered as the place movement_MoveTo_OriginalPosition returns to, until
    // movement_SetOriginalLocalPosition replaces it.
    if (mRectTransform) mOriginalLocalPosition = mRectTransform->localPosition();
}

cGUIButton::~cGUIButton() = default;

void cGUIButton::setActive(bool valIn) {
    if (mGameObject)
        mGameObject->setActive(valIn);
    else
        mShownWithoutObject = valIn;
}

bool cGUIButton::isActive() const {
    if (!mGameObject) return mShownWithoutObject;
    // Tests the whole hierarchy, so a button under a hidden window counts as inactive even when
    // its own flag is on.
    return !mGameObject->isDestroyed() && mGameObject->activeInHierarchy();
}

// BUTSTILLALLOWCLICK lets a button look disabled and still take clicks. The image gets the full
// colour, with each channel clamped and rounded (0.5 becomes 128), but the label takes only the
// alpha and keeps its own colour.
void cGUIButton::setClickEnabled(bool valIn, const cColor& colIn, bool BUTSTILLALLOWCLICK) {
    mClickEnabled = valIn || BUTSTILLALLOWCLICK;
    const auto to255 = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    if (mImage) mImage->setColor({to255(colIn.r()), to255(colIn.g()), to255(colIn.b()), to255(colIn.a())});
    if (mTMP) mTMP->setAlpha(colIn.a());
}

// Applies the element's own scale only; the scales of its parents and of the screen are left out,
// unlike in recalcPixelSize.
pf::Vec2 cGUIButton::getRectSize_Slow_ForManualButtonPlacement() const {
    if (!mRectTransform) return {};
    const pf::Vec2 s = mRectTransform->size();
    const pf::Vec2 k = mRectTransform->localScale();
    return {s.x * k.x, s.y * k.y};
}

void cGUIButton::createTextLabel(int childIndexIn) {
    if (!mGameObject || childIndexIn < 0 || childIndexIn >= static_cast<int>(mGameObject->children().size())) return;
    mTMP = mGameObject->children()[static_cast<size_t>(childIndexIn)]->getComponent<pf::Label>();
    // Kept as the label's full strength, so that fades scale it: a label designed at 0.8 shows 0.4
    // when the fade is at 0.5.
    if (mTMP) mText_InitialAlpha = static_cast<float>(mTMP->color().a) / 255.0f;
}

void cGUIButton::createChildImage(int childIndexIn) {
    if (!mGameObject || childIndexIn < 0 || childIndexIn >= static_cast<int>(mGameObject->children().size())) return;
    mChildImage = mGameObject->children()[static_cast<size_t>(childIndexIn)]->getComponent<pf::Image>();
}

void cGUIButton::setText(const std::string& s) {
    if (mTMP) mTMP->setText(s);
}

// A changer made here starts at 0, so a first fade-in begins invisible, and a first fade-out hides
// the button at once. To fade out from full, use the overload that takes currentIn.
void cGUIButton::alphaChanger_Set(float targetIn, float speedMultIn) {
    if (!mPercChanger_AlphaChanger) mPercChanger_AlphaChanger = std::make_unique<cPercChanger>(0.0f, 0.0f, 0.0f);
    mPercChanger_AlphaChanger->setTarget(targetIn);
    mPercChanger_AlphaChanger->mSpeed = speedMultIn * cGameSettings::GUI_DEFAULTBUTTONSPEED_FADE;
    alphaChanger_SetAFinal_CallFromButtonOnly(mPercChanger_AlphaChanger->mCurrent);
    // A fading-out button stops taking clicks at once, a fading-in one takes them at once.
    mClickEnabled = targetIn > 0.0f;
}

void cGUIButton::alphaChanger_Set(float targetIn, float currentIn, float speedMultIn) {
    if (!mPercChanger_AlphaChanger) mPercChanger_AlphaChanger = std::make_unique<cPercChanger>(0.0f, 0.0f, 0.0f);
    // Must precede the call below, which paints the changer's current value straight away.
    mPercChanger_AlphaChanger->setCurrent(currentIn);
    alphaChanger_Set(targetIn, speedMultIn);
}

bool cGUIButton::alphaChanger_Update() {
    if (!mPercChanger_AlphaChanger || !mPercChanger_AlphaChanger->updateLinear(pf::Time::deltaTime())) return false;
    alphaChanger_SetAFinal_CallFromButtonOnly(mPercChanger_AlphaChanger->mCurrent);
    return true;
}

// The argument is not used: the level is read from the changer, or is 1 when there is none.
void cGUIButton::alphaChanger_SetAFinal_CallFromButtonOnly(float) {
    const float a = mPercChanger_AlphaChanger ? mPercChanger_AlphaChanger->mCurrent : 1.0f;
    if (mImage) mImage->setAlpha(a);
    if (mTMP) mTMP->setAlpha(a * mText_InitialAlpha);
    if (mChildImage) mChildImage->setAlpha(a);
}

void cGUIButton::movement_MoveTo_LocalPosition(float x, float y, float speedMultIn) {
    if (!mExtension_Move) mExtension_Move = std::make_unique<cGUIButton_Extension_Move>();
    mExtension_Move->mTargetPosition = {x, y};
    // The result is a smoothing time, so speedMultIn divides: 2 halves the time and moves faster.
    // It must not be 0. The velocities are left as they are, so a new target given in mid-move
    // bends the motion instead of restarting it.
    mExtension_Move->mResolvedSmoothDampSpeed = cGameSettings::GUI_DEFAULTBUTTONSPEED_MOVE / speedMultIn;
    mExtension_Move->mIsActive = true;
}

void cGUIButton::movement_MoveTo_OriginalPosition(float speedMultIn) {
    movement_MoveTo_LocalPosition(mOriginalLocalPosition.x, mOriginalLocalPosition.y, speedMultIn);
}

void cGUIButton::movement_Reset() {
    if (mExtension_Move) mExtension_Move->mIsActive = false;
}

void cGUIButton::movement_SetOriginalLocalPosition() {
    if (mRectTransform) mOriginalLocalPosition = mRectTransform->localPosition();
}

void cGUIButton::movement_Update() {
    if (!mExtension_Move || !mExtension_Move->mIsActive || !mRectTransform) return;
    cGUIButton_Extension_Move& m = *mExtension_Move;
    const pf::Vec2 at = mRectTransform->localPosition();
    const float dt = pf::Time::deltaTime();
    const float x = cPercChanger::smoothDamp(at.x, m.mTargetPosition.x, m.mVelocityX, m.mResolvedSmoothDampSpeed, dt);
    const float y = cPercChanger::smoothDamp(at.y, m.mTargetPosition.y, m.mVelocityY, m.mResolvedSmoothDampSpeed, dt);
    // Smoothing only creeps towards its target, so once both axes are within 0.02 the button is
    // put exactly on it and the move ends.
    if (std::abs(x - m.mTargetPosition.x) < 0.02f && std::abs(y - m.mTargetPosition.y) < 0.02f) {
        mRectTransform->setLocalPosition(m.mTargetPosition);
        m.mIsActive = false;
        return;
    }
    mRectTransform->setLocalPosition({x, y});
}

void cGUIButton::updateManual() {
    alphaChanger_Update();
    movement_Update();
}

// Half the size is taken through the button's own scale, the screen scale and each parent's scale
// up to the manager's root, which is excluded. Example: width 200, all object scales 1 and a
// screen half the target height give 200 * 0.5 * 0.5 = 50 as the half width.
void cGUIButton::recalcPixelSize() {
    mWindowPositionSet_FromScreenResolutionChange_LastSyncedH = cUtil::screen_GetH();
    if (!mRectTransform || !mGameObject) return;
    const pf::Vec2 size = mRectTransform->size();
    const pf::Vec2 scale = mGameObject->localScale();
    float hw = size.x * 0.5f * std::abs(scale.x) * cGameSettings::GUI_SCREENSIZESCALE_1OVER;
    float hh = size.y * 0.5f * std::abs(scale.y) * cGameSettings::GUI_SCREENSIZESCALE_1OVER;
    // The window, the user scale and the sub-scale objects all shrink or grow the box.
    const pf::Object* root = cGUIManager::mInstance ? cGUIManager::mInstance->object() : nullptr;
    for (const pf::Object* o = mGameObject->parent(); o && o != root; o = o->parent()) {
        hw *= std::abs(o->localScale().x);
        hh *= std::abs(o->localScale().y);
    }
    mPixelSizeHalf = {hw, hh};
    const pf::Vec2 pivot = mRectTransform->pivot();
    // Distance from the pivot to the centre of the box. With a half width of 50, a pivot of 0
    // gives +50, 0.5 gives 0 and 1 gives -50.
    mScaledPivotOffset = {(0.5f - pivot.x) * 2.0f * hw, (0.5f - pivot.y) * 2.0f * hh};
}

void cGUIButton::recalcPixelSize_AutoFromScreenResolutionChange() {
    if (mWindowPositionSet_FromScreenResolutionChange_LastSyncedH != cUtil::screen_GetH()) recalcPixelSize();
}

// This is the pivot's position, not the centre of the box; callers add mScaledPivotOffset.
pf::Vec2 cGUIButton::screenPosition() const {
    if (!mGameObject) return mManualCentre;
    return mRectTransform ? mRectTransform->worldPosition() : mGameObject->position();
}

void cGUIButton::setHitBox_WithoutObject(pf::Vec2 centreIn, pf::Vec2 halfSizeIn) {
    mManualCentre = centreIn;
    mPixelSizeHalf = halfSizeIn;
    // The centre is given directly, so an offset from an earlier measurement must not shift it.
    mScaledPivotOffset = {};
}

// Edges count as inside. surplusMult stretches the box about its centre: a half width of 50 with
// 1.2 accepts points up to 60 away.
bool cGUIButton::isInBounds(pf::Vec2 posIn, float surplusMult) {
    if (cGUIManager::SCREENRESCHANGE_RECALC_BUTTONPIXELSIZES && mGameObject)
        recalcPixelSize_AutoFromScreenResolutionChange();
    if (!mClickEnabled) return false;
    if (!isActive()) return false;
    const pf::Vec2 p = screenPosition();
    return std::abs(posIn.x - (p.x + mScaledPivotOffset.x)) <= mPixelSizeHalf.x * surplusMult &&
           std::abs(posIn.y - (p.y + mScaledPivotOffset.y)) <= mPixelSizeHalf.y * surplusMult;
}

bool cGUIButton::isInBounds_InParentFrame(pf::Vec2 posIn, float surplusMult,
                                          const pf::RectTransform::Frame& parentFrame) {
    if (!mRectTransform || !mGameObject) return isInBounds(posIn, surplusMult);
    if (cGUIManager::SCREENRESCHANGE_RECALC_BUTTONPIXELSIZES) recalcPixelSize_AutoFromScreenResolutionChange();
    // Only the button's own flag is tested here, not its hierarchy, so the caller must already
    // know that the parent is active, and parentFrame must belong to that parent.
    if (!mClickEnabled || mGameObject->isDestroyed() || !mGameObject->activeSelf()) return false;
    const pf::Vec2 p = mRectTransform->pivotWorldInParent(parentFrame);
    return std::abs(posIn.x - (p.x + mScaledPivotOffset.x)) <= mPixelSizeHalf.x * surplusMult &&
           std::abs(posIn.y - (p.y + mScaledPivotOffset.y)) <= mPixelSizeHalf.y * surplusMult;
}

pf::Rectf cGUIButton::isInBounds_Sub_GetRect() const {
    const pf::Vec2 p = screenPosition();
    return {p.x + mScaledPivotOffset.x - mPixelSizeHalf.x, p.y + mScaledPivotOffset.y - mPixelSizeHalf.y,
            mPixelSizeHalf.x * 2.0f, mPixelSizeHalf.y * 2.0f};
}

// Treats xIn as this button's centre and shifts it just far enough to clear bIn. With bIn from 100
// to 140 and a half width of 10 here, setXInToLeft raises a smaller xIn to 150; otherwise a larger
// xIn drops to 90. A null bIn, or this button being inactive, leaves xIn alone.
bool cGUIButton::isInBounds_WindowMove_X(cGUIButton* bIn, float& xIn, bool setXInToLeft) {
    if (!bIn || !isActiveAndClickEnabled()) return false;
    if (cGUIManager::SCREENRESCHANGE_RECALC_BUTTONPIXELSIZES) recalcPixelSize_AutoFromScreenResolutionChange();
    const pf::Rectf r = bIn->isInBounds_Sub_GetRect();
    const float h = mPixelSizeHalf.x;
    if (setXInToLeft) {
        if (xIn < r.x + r.w + h) xIn = r.x + r.w + h;
    } else if (xIn > r.x - h) {
        xIn = r.x - h;
    }
    return false;
}

cJoypadExtension_Button* cGUIButton::joypad_CreateExtension(float anchorX, float anchorY) {
    // Made once and owned by the button; on later calls the anchors are ignored and the existing
    // extension is returned.
    if (!mExtension_JoypadOwned) {
        mExtension_JoypadOwned = std::make_unique<cJoypadExtension_Button>(this, anchorX, anchorY);
        mExtension_Joypad = mExtension_JoypadOwned.get();
    }
    return mExtension_Joypad;
}
