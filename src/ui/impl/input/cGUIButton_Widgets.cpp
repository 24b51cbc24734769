/*
 * Implements a slider, a left/right toggle, a shrinking cooldown overlay and a map marker button,
 * plus the cWindow factories for slider and marker. Slider and toggle read the knob's position
 * once at construction and mirror it around zero to get the other end. The overlay counts down in
 * its own update once set has started it, and marker scaling works from the scale found at
 * construction.
 */
#include "ui/input/cGUIButton_Widgets.h"

#include <algorithm>

#include "ambience/cAudioMusic.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cOrmetAnimationHelper.h"
#include "core/cUtil.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "ui/cWindow.h"

namespace {
pf::Image* childImage(pf::Object* o, const char* name) {
    pf::Object* c = o ? o->findChild(name) : nullptr;
    return c ? c->getComponent<pf::Image>() : nullptr;
}

// A missing image or rect reads as 0, which gives a slider without a knob zero width; its value
// and label still work.
float localX(const pf::Image* img) {
    const pf::Object* o = img ? img->object() : nullptr;
    const auto* rt = o ? o->getComponent<pf::RectTransform>() : nullptr;
    return rt ? rt->anchoredPosition().x : 0.0f;
}

void setLocalX(pf::Image* img, float x) {
    pf::Object* o = img ? img->object() : nullptr;
    if (auto* rt = o ? o->getComponent<pf::RectTransform>() : nullptr)
        rt->setAnchoredPosition({x, rt->anchoredPosition().y});
}

// The picture and every image directly under it take the colour.
void paint(pf::Image* img, pf::Color32 c) {
    if (!img) return;
    img->setColor(c);
    if (img->object())
        for (pf::Object* child : img->object()->children())
            if (auto* ci = child->getComponent<pf::Image>()) ci->setColor(c);
}

constexpr pf::Color32 WHITE{255, 255, 255, 255};
constexpr pf::Color32 GREY{128, 128, 128, 255};
} // namespace

// --- slider ---

cGUIButton_Slider::cGUIButton_Slider(cWindow* parentWindowIn, pf::Object* gameObjectIn, pf::Label* percentageLabelIn)
    : cGUIButton(parentWindowIn, gameObjectIn, AUDIOTYPE_NORMALCLICK), mText_Percentage(percentageLabelIn) {
    // The knob must stand at its left end when the button is built. Placed at -60 it gives a right
    // end of 60 and a width of 120, so a value of 0.25 lands at -30.
    mImage_Switch = childImage(gameObjectIn, "switch");
    mSwitchPosition_LeftX = localX(mImage_Switch);
    mSwitchPosition_RightX = -mSwitchPosition_LeftX;
    mSwitchPosition_Width = mSwitchPosition_RightX - mSwitchPosition_LeftX;
}

void cGUIButton_Slider::setValue(float percIn) {
    // The clamp comes first so that setting, knob and label all get the same value in 0 to 1.
    percIn = std::clamp(percIn, 0.0f, 1.0f);
    syncLinkedValueType(percIn);
    setLocalX(mImage_Switch, mSwitchPosition_LeftX + percIn * mSwitchPosition_Width);
    if (mText_Percentage) mText_Percentage->setText(std::to_string(cUtil::floatToPercentInt(percIn)) + "%");
}

// Other link types change no setting. syncVolume takes no argument, so the music setting has to be
// written before it is called.
void cGUIButton_Slider::syncLinkedValueType(float valIn) {
    if (mLinkedValueType == LINKEDVALUETPYE_SFXVOL) {
        cGameSettings::AUDIO_VOLUMEMULT_SFX = valIn;
    } else if (mLinkedValueType == LINKEDVALUETPYE_MUSICVOL) {
        cGameSettings::AUDIO_VOLUMEMULT_MUSIC = valIn;
        cAudioMusic::syncVolume();
    }
}

// Treats screenPosition as the middle of the track: centre 400, half width 100 and a pointer at
// 450 give (50 + 100) / 200 = 0.75. A pointer left of the track gives a negative value, which
// setValue raises to 0.
void cGUIButton_Slider::setValueFromNewScreenPosition(pf::Vec2 positionIn) {
    const float width = mPixelSizeHalf.x * 2.0f;
    if (width <= 0.0f) return;
    const float v = (positionIn.x - screenPosition().x + mPixelSizeHalf.x) / width;
    setValue(std::min(v, 1.0f));
}

// --- toggle ---

cGUIButton_Toggle::cGUIButton_Toggle(cWindow* parentWindowIn, pf::Object* gameObjectIn,
                                     pf::Object* transformLeftOverride, pf::Object* transformRightOverride)
    : cGUIButton(parentWindowIn, gameObjectIn, AUDIOTYPE_NORMALCLICK) {
    mImage_Switch = childImage(gameObjectIn, "switch");
    mSwitchPosition_LeftX = localX(mImage_Switch);
    mSwitchPosition_RightX = -mSwitchPosition_LeftX;
    // An override without an image does not fall back to the child; that side is then simply not
    // painted.
    mImage_Left =
        transformLeftOverride ? transformLeftOverride->getComponent<pf::Image>() : childImage(gameObjectIn, "left");
    mImage_Right =
        transformRightOverride ? transformRightOverride->getComponent<pf::Image>() : childImage(gameObjectIn, "right");
}

void cGUIButton_Toggle::place(bool leftIn) {
    setLocalX(mImage_Switch, leftIn ? mSwitchPosition_LeftX : mSwitchPosition_RightX);
    paint(mImage_Left, leftIn ? WHITE : GREY);
    paint(mImage_Right, leftIn ? GREY : WHITE);
}

void cGUIButton_Toggle::set_LeftIsTrue(bool valIn) {
    place(valIn);
}

void cGUIButton_Toggle::set_RightIsTrue(bool valIn) {
    place(!valIn);
}

// --- cooldown overlay ---

void cGUIItemCooldown::onCreate() {
    // Later scales are computed from this one and not from the current scale, so repeated updates
    // do not compound.
    if (object()) mOriginalScale = object()->localScale();
}

void cGUIItemCooldown::set(float valIn, float maxIn) {
    mIgnoreUpdate = false;
    if (valIn <= 0.0f) {
        if (object()) object()->setActive(false);
        return;
    }
    if (object()) object()->setActive(true);
    setEnabled(true);
    mCurrentCooldown = valIn;
    mCurrentCooldownDelay = maxIn;
    applyScale();
}

void cGUIItemCooldown::applyScale() {
    if (!object()) return;
    // With 3 left of 12 the overlay shrinks to a quarter of its original height, or width when
    // horizontal. The fraction has no upper clamp, so callers keep valIn at or below maxIn to stay
    // within the original size.
    const float f = mCurrentCooldownDelay > 0.0f ? mCurrentCooldown / mCurrentCooldownDelay : 0.0f;
    object()->setLocalScale(mIsHorizontal ? pf::Vec2{mOriginalScale.x * f, mOriginalScale.y}
                                          : pf::Vec2{mOriginalScale.x, mOriginalScale.y * f});
}

void cGUIItemCooldown::update() {
    updateManual(pf::Time::deltaTime());
}

void cGUIItemCooldown::updateManual(float dtIn) {
    if (mIgnoreUpdate) return;
    // Time runs at the player's timer rate: a multiplier of 2 turns a step of 0.5 into 1. Reaching
    // zero switches the object off, as set does for zero.
    mCurrentCooldown -= dtIn * cGameTimer::mTimerMult_Player;
    if (mCurrentCooldown <= 0.0f) {
        if (object()) object()->setActive(false);
        return;
    }
    applyScale();
}

cGUIButton_MapCursor::cGUIButton_MapCursor(cWindow* parentWindowIn, pf::Object* gameObjectIn)
    : cGUIButton(parentWindowIn, gameObjectIn, AUDIOTYPE_NORMALCLICK) {
    // The marker's picture is the image on the marker object itself.
    mChildImage = mImage;
    if (!mInitialScaleBeenSetYet && gameObjectIn) {
        mInitialScale = gameObjectIn->localScale();
        mInitialScaleBeenSetYet = true;
    }
}

void cGUIButton_MapCursor::reset() {
    mLinkedPOIData = nullptr;
    mLinkedFishingArea = nullptr;
}

void cGUIButton_MapCursor::setSprite(pf::Sprite* spriteIn) {
    if (mChildImage) mChildImage->setSprite(spriteIn);
}

// Multiplies the scale from construction rather than the current one, so setScale(1) restores the
// original size.
void cGUIButton_MapCursor::setScale(float scaleIn) {
    if (mGameObject) mGameObject->setLocalScale(mInitialScale * scaleIn);
}

void cGUIButton_MapCursor::setAnimation(const std::string& animNameIn) {
    if (mAnimtion) mAnimtion->play(animNameIn, false, false, -1, false);
}

cGUIButton_MapCursor* cWindow::button_CreateFromUIImageTransform_AsMapCursor(
    pf::Object* transformIn, std::shared_ptr<cAction> action_OnPressedIn, int autoCreateText, int audioType) {
    if (!transformIn) return nullptr;
    auto b = std::make_unique<cGUIButton_MapCursor>(this, transformIn);
    b->mSFX_AudioType = audioType;
    b->mAction_OnPressed = std::move(action_OnPressedIn);
    // A negative autoCreateText means no label; 0 and up are passed on to createTextLabel.
    if (autoCreateText >= 0) b->createTextLabel(autoCreateText);
    return static_cast<cGUIButton_MapCursor*>(button_Register(std::move(b)));
}

cGUIButton_Slider* cWindow::button_CreateFromUIImageTransform_AsSlider(pf::Object* transformIn, int linkedValueTypeIn,
                                                                       std::shared_ptr<cAction> action_OnPressedIn,
                                                                       pf::Label* percentageLabelIn, int audioType) {
    if (!transformIn) return nullptr;
    auto b = std::make_unique<cGUIButton_Slider>(this, transformIn, percentageLabelIn);
    // The link type is set after construction and setValue is not called here, so creating a
    // slider changes no setting and leaves the knob where it was placed until the first setValue.
    b->mLinkedValueType = linkedValueTypeIn;
    b->mSFX_AudioType = audioType;
    b->mAction_OnPressed = std::move(action_OnPressedIn);
    return static_cast<cGUIButton_Slider*>(button_Register(std::move(b)));
}
