/*
 * Raises the blood vignette through the one live window, and does nothing while none exists.
 */
#include "ui/cWindow_Corners_Blood.h"

#include <algorithm>

cWindow_Corners_Blood::cWindow_Corners_Blood() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mSpecificClassInstance = this;
}

cWindow_Corners_Blood::~cWindow_Corners_Blood() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_Corners_Blood::STATICrequest(float strengthIn) {
    cWindow_Corners_Blood* w = mSpecificClassInstance;
    if (!w) return;
    // A weaker request never dims it: 0.2 after 0.5 leaves 0.5.
    w->mStrength = std::max(w->mStrength, strengthIn);
    w->setActive(true, false);
}
