#pragma once

#include "core/cPercChanger.h"

// Fades a window's canvas group in and out.
class cGUIModule_CanvasGroupFader {
public:
    cPercChanger mAlpha{1.0f, 1.0f, 0.0f};
    // Seconds left before a delayed fade-in starts.
    float mDelay = 0.0f;

    void requestFadeOutToInvisible(float startIn, float speedMultIn);
    void requestVisible(bool immediatelyIn, float speedMultIn, float delayIn);
    void requestHidden(bool immediatelyIn, float speedMultIn);
    // Restarts a fade-in from alpha 0.1 to 1.
    void requestFade();
    void updateManual(float dtIn);
    float getAlpha() const { return mAlpha.mCurrent; }
};
