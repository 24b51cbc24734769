#pragma once

#include "core/cColor.h"

// The world's light colour (day light and darkness) through the platform's lights.
class cLightManager {
public:
    cLightManager() = delete;
    inline static bool mHasInit = false;
    inline static cColor mColor_Current;
    inline static cColor mColor_Target;
    inline static float mSpeed = 0.5f;

    static void init() { mHasInit = true; }
    static void setSpeed(float speedIn) { mSpeed = speedIn; }
    // False while the lighting has not been set up.
    static bool setColor(const cColor& colIn, bool doSoftTransition);
    static void syncColor_IfInGame(bool immediately);
    static void updateManual();
};
