#pragma once

#include <memory>
#include <string>

#include "core/cColor.h"
#include "core/cData.h"
#include "core/cPercChanger.h"
#include "platform/Math.h"
#include "platform/RectTransform.h"

class cAction;
class cJoypadExtension_Button;
class cWindow;
namespace pf {
class Image;
class Label;
class Object;
class RectTransform;
} // namespace pf

// A button's slide towards a local position.
class cGUIButton_Extension_Move : public cData {
public:
    bool mIsActive = false;
    pf::Vec2 mTargetPosition;
    // Smoothing time in seconds.
    float mResolvedSmoothDampSpeed = 0.13f;
    float mVelocityX = 0.0f;
    float mVelocityY = 0.0f;
};

// A clickable image of a window's template: its hit box in screen pixels, the action run when it is
// pressed, its click sound, an optional label and second image, an alpha fade and a slide. The
// window owns its buttons; the objects they wrap belong to the window's template.
class cGUIButton : public cData {
public:
    // Click-sound kinds (cWindow's AUDIOTYPE_ constants).
    static constexpr int AUDIOTYPE_NONE = 0;
    static constexpr int AUDIOTYPE_NORMALCLICK = 1;
    static constexpr int AUDIOTYPE_PAGETURN = 2;
    static constexpr int AUDIOTYPE_CONFIRM = 3;
    static constexpr int AUDIOTYPE_BACK = 4;
    static constexpr int AUDIOTYPE_SAVEGAME = 5;

    cWindow* mParentWindow = nullptr;
    pf::Object* mGameObject = nullptr;
    // Home of the slide.
    pf::Vec2 mOriginalLocalPosition;
    pf::RectTransform* mRectTransform = nullptr;
    pf::Image* mImage = nullptr;
    pf::Label* mTMP = nullptr;
    pf::Image* mChildImage = nullptr;
    // The label's alpha when it was bound; fades scale it.
    float mText_InitialAlpha = 1.0f;
    // Half width and height of the hit box in screen pixels.
    pf::Vec2 mPixelSizeHalf;
    // From the object's position to the centre of the hit box, in screen pixels.
    pf::Vec2 mScaledPivotOffset;
    bool mClickEnabled = true;
    int mWindowPositionSet_FromScreenResolutionChange_LastSyncedH = 0;
    int mSFX_AudioType = AUDIOTYPE_NORMALCLICK;
    std::shared_ptr<cAction> mAction_OnPressed;
    std::unique_ptr<cPercChanger> mPercChanger_AlphaChanger;
    std::unique_ptr<cGUIButton_Extension_Move> mExtension_Move;
    cJoypadExtension_Button* mExtension_Joypad = nullptr;

    cGUIButton(cWindow* parentWindowIn, pf::Object* gameObjectIn, int audioTypeIn = AUDIOTYPE_NORMALCLICK);
    ~cGUIButton() override;

    void setActive(bool valIn);
    bool isActive() const;
    bool isActiveAndClickEnabled() const { return isActive() && mClickEnabled; }
    void setClickEnabled(bool valIn) { mClickEnabled = valIn; }
    // Greys a button out; BUTSTILLALLOWCLICK keeps it clickable for an error sound or message.
    void setClickEnabled(bool valIn, const cColor& colIn, bool BUTSTILLALLOWCLICK);
    pf::Vec2 getRectSize_Slow_ForManualButtonPlacement() const;
    void createTextLabel(int childIndexIn);
    void createChildImage(int childIndexIn);
    void setText(const std::string& s);

    void alphaChanger_Set(float targetIn, float speedMultIn);
    void alphaChanger_Set(float targetIn, float currentIn, float speedMultIn);
    bool alphaChanger_Update();
    // Applies the fade's current value; the argument is not used.
    virtual void alphaChanger_SetAFinal_CallFromButtonOnly(float aIn);

    void movement_MoveTo_LocalPosition(float x, float y, float speedMultIn);
    void movement_MoveTo_OriginalPosition(float speedMultIn);
    void movement_Reset();
    void movement_SetOriginalLocalPosition();
    void movement_Update();
    virtual void updateManual();

    void recalcPixelSize();
    void recalcPixelSize_AutoFromScreenResolutionChange();
    bool isInBounds(pf::Vec2 posIn, float surplusMult);
    // The same test for a button whose object is a direct child of an active object whose frame
    // the caller has already measured (a window testing its own buttons).
    bool isInBounds_InParentFrame(pf::Vec2 posIn, float surplusMult, const pf::RectTransform::Frame& parentFrame);
    // The hit box in screen pixels (left, bottom, width, height).
    pf::Rectf isInBounds_Sub_GetRect() const;
    // Keeps x outside the other button's box horizontally; always false.
    bool isInBounds_WindowMove_X(cGUIButton* bIn, float& xIn, bool setXInToLeft);

    // Screen position of the object's pivot (for buttons without an object: the manual hit box centre).
    pf::Vec2 screenPosition() const;
    // A hit box for a button drawn by its window itself, without an object of its own.
    void setHitBox_WithoutObject(pf::Vec2 centreIn, pf::Vec2 halfSizeIn);
    // The button's joypad neighbours, made once with the cursor's anchor; later calls return them.
    cJoypadExtension_Button* joypad_CreateExtension(float anchorX, float anchorY);

private:
    std::unique_ptr<cJoypadExtension_Button> mExtension_JoypadOwned;
    pf::Vec2 mManualCentre;
    bool mShownWithoutObject = true;
    float labelAlpha() const;
};
