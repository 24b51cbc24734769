#pragma once

#include "core/cPercChanger.h"

// LATER(entities): submerge mask drawing
// How far an entity has sunk into shallow water (0 dry, 1 fully submerged). Only entities whose
// template has a submerge anchor get one; the mask drawing arrives with the skeletons.
class cEntityExtension_Submerge {
public:
    bool mIsActive = false;
    cPercChanger mValue{0, 5, 0};

    // Gradual unless atOnce; the entity's per-frame update finishes a gradual change.
    void setActive(bool valIn, bool atOnce) {
        if (valIn == mIsActive && mValue.mTarget == (valIn ? 1.0f : 0.0f)) return;
        if (atOnce) {
            mIsActive = valIn;
            mValue.setCurrentAndTarget_AsSame(valIn ? 1.0f : 0.0f);
            return;
        }
        if (valIn) mIsActive = true;
        mValue.mSpeed = valIn ? 5.0f : 10.0f;
        mValue.setTarget(valIn ? 1.0f : 0.0f);
    }
    void update(float dt) {
        mValue.updateLinear(dt);
        if (mValue.mCurrent == mValue.mTarget && mValue.mTarget == 0.0f) mIsActive = false;
    }
    float getCurrentValue() const { return mIsActive ? mValue.mCurrent : 0.0f; }
};
