#pragma once

#include <array>

#include "core/cColor.h"
#include "core/cPercChanger.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {
class Light2D;
}

// A magic light: it wanders between four colours, one channel after another, and pulses in alpha and size.
class cLight_Behaviour_FlickerMagical : public pf::Component {
public:
    static const std::array<cColor, 4> colList;
    static constexpr float SPEED_COL = 0.1f;
    static constexpr float SPEED_ALPHA = 0.04f;
    static constexpr float SPEED_SCALE = 0.2f;

    pf::Vec2 mScaleOrig{1, 1};
    pf::Light2D* mLightComponent = nullptr;
    cPercChanger mR{0, 1, 0};
    cPercChanger mG{0, 1, 0};
    cPercChanger mB{0, 1, 0};
    cPercChanger mA{1, SPEED_ALPHA, 0};
    cPercChanger mScale{1, SPEED_SCALE, 0};

    void onCreate() override;
    void update() override;
    void updateWithDelta(float dtIn);
    void drawTarget();
};
