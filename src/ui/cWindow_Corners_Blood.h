#pragma once

#include "ui/cWindow.h"

// The damage vignette at the screen corners.
class cWindow_Corners_Blood : public cWindow {
public:
    inline static cWindow_Corners_Blood* mSpecificClassInstance = nullptr;
    float mStrength = 0.0f;
    static void STATICrequest(float strengthIn);
    cWindow_Corners_Blood();
    ~cWindow_Corners_Blood() override;
};
