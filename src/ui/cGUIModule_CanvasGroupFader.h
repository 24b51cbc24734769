#pragma once

#include "core/cPercChanger.h"
#include "platform/Component.h"

namespace pf {
class CanvasGroup;
}

// Fades the canvas group on its object in or out at the default speed, optionally after a delay.
// Windows use it for page turns, for showing and hiding panels and for their content fade-in. It
// runs on the engine's frame time, so it moves while the game is paused.
class cGUIModule_CanvasGroupFader : public pf::Component {
public:
    pf::CanvasGroup* mCanvasGroup = nullptr;
    cPercChanger mPercChanger_PageOpacity;
    // Fade in whenever the object is created or becomes active.
    bool mAutomaticallyRequestFadeOnInit = false;
    // Seconds left before the fade advances.
    float mDelayTime = 0.0f;

    cGUIModule_CanvasGroupFader();

    void onCreate() override;
    void onEnable() override;
    void update() override;

    void requestFade();
    void requestFade(float startValIn, float delayTimeBeforeShowing);
    void requestFadeOutToInvisible(float startValIn, float speedMult);
    void setTarget(float targetIn, float speedMult);
    void requestHidden(bool immediately, float speedMult);
    void requestVisible(bool immediately, float speedMult, float onlyAfterADelay);
    // One frame of the fade with an explicit frame time.
    void step(float dt);
    float getAlpha() const { return mPercChanger_PageOpacity.mCurrent; }

private:
    void applyAlpha();
};
