#pragma once

#include <string>

#include "core/cRect.h"

// A window rectangle described as fractions of the screen and anchors, from which the pixel rectangle
// of any screen size is computed.
class cDynamicRect {
public:
    float mSizeComparedToScreen = 0;
    float mSizeAspectRatio = 1;
    int mOriginalWindowSize = 1;
    bool mIsSizeCalculatedFromWidth = false;
    float mPositionAnchorX = 0;
    float mPositionAnchorY = 0;
    float mPositionOnScreenX = 0;
    float mPositionOnScreenY = 0;

    std::string toString() const;
    void parseFromString(std::string& s);
    void setToRect(cRect& rectIn, float screenWFloatIn, float screenHFloatIn, float& sizeComparedToOriginalIn,
                   int xOffsetIn, int yOffsetIn, bool addExtraPixelIfEdgeOfScreen) const;
};
