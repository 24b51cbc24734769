#pragma once

#include "core/cPercChanger.h"
#include "platform/Component.h"

namespace pf {
class Object;
}

// A bar showing a value between 0 and 1 by scaling its first child (or its own object) along one
// axis, at once or animated, linearly or damped. The run-to-full mode (a level up) runs the bar to
// full, drops it to empty and then lets it grow to the value set meanwhile. The engine's frame time
// drives it, so bars keep moving while the game is paused.
class cGUIProgressBar : public pf::Component {
public:
    // Template settings.
    bool mIsHorizontal = true;
    // Full bars per second.
    float mTransitionSpeed = 1.0f;
    pf::Object* mChildBar_Optional = nullptr;
    bool mUseDampening = false;
    bool mHasInit = false;
    cPercChanger mPercChanger{1, 1, 0.16f};
    cPercChanger mPercChanger_Override{1, 2, 0.08f};
    float mOrigScaleX = 1.0f;
    float mOrigScaleY = 1.0f;
    bool mOverrideGoToFullAndBackToZeroBeforeContinuing = false;

    // value / max clamped to 0..1, and 0 when max is 0 or less.
    static float fraction(float valueIn, float maxIn);
    void set(float valueIn, float maxIn);
    void setImmediate(float valueIn, float maxIn);
    void setActive(bool valIn);
    void set_Override_GoToMaxThenBackToZero();
    void cancel_Override_GoToMaxThenBackToZero(bool goBackToZeroNow);
    void init();
    // The value drawn now: the run-to-full value while that mode is on.
    float getShownValue() const;

    void update() override;
    // One frame's step with an explicit frame time.
    void updateManual(float dtIn);

private:
    void draw(float v);
};
