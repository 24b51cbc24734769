/*
 * Saves and restores a screen-relative window rectangle as separated text, and turns it into
 * pixels for a given screen. The text carries no field names, so toString and parseFromString must
 * keep the same field order.
 */
#include "core/cDynamicRect.h"

#include "core/cUtil.h"

std::string cDynamicRect::toString() const {
    std::string s;
    cUtil::subDataFloat(s, mSizeComparedToScreen, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, mSizeAspectRatio, cUtil::SEPARATOR);
    cUtil::subData(s, mIsSizeCalculatedFromWidth, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, mPositionAnchorX, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, mPositionAnchorY, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, mPositionOnScreenX, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, mPositionOnScreenY, cUtil::SEPARATOR);
    cUtil::subData(s, mOriginalWindowSize, cUtil::SEPARATOR);
    return s;
}

void cDynamicRect::parseFromString(std::string& s) {
    mSizeComparedToScreen = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    mSizeAspectRatio = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    mIsSizeCalculatedFromWidth = cUtil::parseSubBool(s, cUtil::SEPARATOR);
    mPositionAnchorX = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    mPositionAnchorY = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    mPositionOnScreenX = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    mPositionOnScreenY = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    mOriginalWindowSize = cUtil::parseSubInt(s, cUtil::SEPARATOR);
}

// The size is a fraction of one screen side, and the other side follows from the aspect ratio.
// With 0.5 of height, ratio 2 and a 1920x1080 screen, h is 540 and w is 1080.
void cDynamicRect::setToRect(cRect& rectIn, float screenWFloatIn, float screenHFloatIn, float& sizeComparedToOriginalIn,
                             int xOffsetIn, int yOffsetIn, bool addExtraPixelIfEdgeOfScreen) const {
    float size = mSizeComparedToScreen * (mIsSizeCalculatedFromWidth ? screenWFloatIn : screenHFloatIn);
    float w = mIsSizeCalculatedFromWidth ? size : size * mSizeAspectRatio;
    float h = mIsSizeCalculatedFromWidth ? size * mSizeAspectRatio : size;
    // A zero laid-out size would divide by zero; report no scaling then.
    sizeComparedToOriginalIn = mOriginalWindowSize != 0 ? size / static_cast<float>(mOriginalWindowSize) : 1.0f;
    float x = mPositionOnScreenX * screenWFloatIn - w * mPositionAnchorX;
    float y = mPositionOnScreenY * screenHFloatIn - h * mPositionAnchorY;
    // Casting to int drops fractions, which can leave a gap at the far edge: w 1079.4 on a 1920
    // screen gives x 840 and width 1079, ending at 1919. The extra pixel closes it.
    if (addExtraPixelIfEdgeOfScreen) {
        if (mPositionOnScreenX == 1.0f && mPositionAnchorX == 1.0f) x += 1;
        if (mPositionOnScreenY == 1.0f && mPositionAnchorY == 1.0f) y += 1;
    }
    rectIn.set(xOffsetIn + static_cast<int>(x), yOffsetIn + static_cast<int>(y), static_cast<int>(w),
               static_cast<int>(h));
}
