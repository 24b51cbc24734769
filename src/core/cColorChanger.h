#pragma once

#include "core/cColor.h"
#include "core/cPercChanger.h"

// A colour whose four channels glide linearly towards a target colour.
class cColorChanger : public cColor {
public:
    bool mHasBeenSetYet = false;
    cPercChanger cPercChanger_R;
    cPercChanger cPercChanger_G;
    cPercChanger cPercChanger_B;
    cPercChanger cPercChanger_A;

    explicit cColorChanger(float speedIn);

    void setTarget(const cColor& c);
    void setImmediate(const cColor& c);
    void setSpeed(float speedIn);
    // Moves all four channels; copies them into the colour only when one moved.
    bool updateManual(float deltaTime);
};
