#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

#include "ui/cGUIButton.h"
#include <string>

// The options window's volume slider: the whole button is the track and the knob ("switch") sits at
// the value between its template position and the mirrored one.
class cGUIButton_Slider : public cGUIButton {
public:
    static constexpr int LINKEDVALUETPYE_MUSICVOL = 1;
    static constexpr int LINKEDVALUETPYE_SFXVOL = 2;

    int mLinkedValueType = 0;
    pf::Image* mImage_Switch = nullptr;
    pf::Label* mText_Percentage = nullptr;
    float mSwitchPosition_LeftX = 0.0f;
    float mSwitchPosition_RightX = 0.0f;
    float mSwitchPosition_Width = 0.0f;

    cGUIButton_Slider(cWindow* parentWindowIn, pf::Object* gameObjectIn, pf::Label* percentageLabelIn);
    void setValue(float percIn);
    void syncLinkedValueType(float valIn);
    // Only x counts: the value is where the point lies along the slider's width.
    void setValueFromNewScreenPosition(pf::Vec2 positionIn);
};

// A two-position switch: the knob ("switch") at its template position or the mirrored one, the end
// pictures white on the chosen side and grey on the other.
class cGUIButton_Toggle : public cGUIButton {
public:
    pf::Image* mImage_Switch = nullptr;
    pf::Image* mImage_Left = nullptr;
    pf::Image* mImage_Right = nullptr;
    float mSwitchPosition_LeftX = 0.0f;
    float mSwitchPosition_RightX = 0.0f;

    cGUIButton_Toggle(cWindow* parentWindowIn, pf::Object* gameObjectIn, pf::Object* transformLeftOverride,
                      pf::Object* transformRightOverride);
    void set_LeftIsTrue(bool valIn);
    void set_RightIsTrue(bool valIn);

private:
    void place(bool leftIn);
};

class cFishingAreaData;
class cOrmetAnimationHelper;
class cPOIData;
namespace pf {
class Sprite;
}

// A marker of the full map (a place, a fishing area, the player, a quest target) that remembers
// what it marks. Every marker scales from the template scale of the first one made.
class cGUIButton_MapCursor : public cGUIButton {
public:
    cOrmetAnimationHelper* mAnimtion = nullptr;
    cPOIData* mLinkedPOIData = nullptr;
    cFishingAreaData* mLinkedFishingArea = nullptr;
    // Taken once per run from the first marker and never reset.
    inline static bool mInitialScaleBeenSetYet = false;
    inline static pf::Vec2 mInitialScale{1.0f, 1.0f};

    cGUIButton_MapCursor(cWindow* parentWindowIn, pf::Object* gameObjectIn);
    void reset();
    void setSprite(pf::Sprite* spriteIn);
    void setScale(float scaleIn);
    void setAnimation(const std::string& animNameIn);
};

// The overlay on item and ability slots that shrinks as a cooldown runs out, slowed by the players'
// slow motion and stopped by a pause.
class cGUIItemCooldown : public pf::Component {
public:
    bool mIsHorizontal = false;
    float mCurrentCooldown = 0.0f;
    float mCurrentCooldownDelay = 0.0f;
    pf::Vec2 mOriginalScale{1.0f, 1.0f};
    bool mIgnoreUpdate = false;

    void set(float valIn, float maxIn);
    void onCreate() override;
    void update() override;
    // One frame with an explicit frame time.
    void updateManual(float dtIn);

private:
    void applyScale();
};
