#pragma once

#include "platform/Math.h"
#include "ui/cGUIButton.h"

class cTouch;
class cWindow;
namespace pf {
class Image;
}

// One on-screen stick: the finger's offset from the ring centre becomes a vector of length at most
// 1, full length at two thirds of the radius.
class cGUIButton_Thumbpad : public cGUIButton {
public:
    // How long after letting go a new finger reuses the last ring position (a re-tap).
    static constexpr float RETAP_TIME = 0.1f;
    // The knob's travel for a stick made without a ring object (its layout sets it otherwise).
    static constexpr float DEFAULT_RADIUS = 80.0f;

    float mRadius = DEFAULT_RADIUS;
    pf::Vec2 mAxisVector;
    // The ring (the button's own image) and the knob (its first child's image); none without a ring object.
    pf::Image* mImage_OuterRing = nullptr;
    pf::Image* mImage_InnerRing = nullptr;
    cTouch* mCurrentTouch = nullptr;
    pf::Vec2 mJUSTUNASSIGNEDat;
    float mTimeSinceUnassigned_ForDoubleClick = 0.0f;
    // The ring centre on screen (pixels, origin bottom left) and the knob's offset from it (ring units).
    pf::Vec2 mRingScreenPosition;
    pf::Vec2 mKnobLocalPosition;

    // With a ring object the radius is where its layout placed the knob (its local x), and the knob then goes to the
    // centre; without one the stick keeps a hit box of its own and radiusIn.
    cGUIButton_Thumbpad(cWindow* parentWindowIn, pf::Object* gameObjectIn, float radiusIn = DEFAULT_RADIUS);

    void setCurrentTouch(cTouch* touchIn);
    void setValueFromNewScreenPosition(pf::Vec2 p);
    void updateManual() override;
    // Moves the ring (and its hit box) to a screen position.
    void setRingScreenPosition(pf::Vec2 p);
    // Puts the knob at an offset from the ring centre, in ring units.
    void setKnobLocalPosition(pf::Vec2 p);
};
