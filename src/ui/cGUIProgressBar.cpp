/*
 * Turns a value and its maximum into a fill fraction and moves the shown fill towards it. set
 * changes only the target, setImmediate also moves the shown fill, and updateManual closes the gap
 * by speed times frame time.
 */
#include "ui/cGUIProgressBar.h"

#include <algorithm>

float cGUIProgressBar::fraction(float valueIn, float maxIn) {
    if (maxIn <= 0.0f) return 0.0f;
    return std::clamp(valueIn / maxIn, 0.0f, 1.0f);
}

void cGUIProgressBar::set(float valueIn, float maxIn) {
    mFill_Target = fraction(valueIn, maxIn);
}

void cGUIProgressBar::setImmediate(float valueIn, float maxIn) {
    mFill_Target = fraction(valueIn, maxIn);
    mFill_Current = mFill_Target;
    mOverride_GoToMaxThenBackToZero = false;
}

void cGUIProgressBar::updateManual(float dtIn) {
    float step = mSpeed * dtIn;
    // The run to full ignores the target: from 0.9 with a step of 0.2 the fill is capped at 1,
    // drops to 0 and clears the flag. The next call starts from 0 towards the target.
    if (mOverride_GoToMaxThenBackToZero) {
        mFill_Current = std::min(1.0f, mFill_Current + step);
        if (mFill_Current >= 1.0f) {
            mFill_Current = 0.0f;
            mOverride_GoToMaxThenBackToZero = false;
        }
        return;
    }
    if (mFill_Current < mFill_Target)
        mFill_Current = std::min(mFill_Target, mFill_Current + step);
    else if (mFill_Current > mFill_Target)
        mFill_Current = std::max(mFill_Target, mFill_Current - step);
}
