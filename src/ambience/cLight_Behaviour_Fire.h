#pragma once

#include "core/cPercChanger.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {
class Light2D;
}

// A flame's light: its alpha and size wobble a little, each towards a new random target once it arrives.
class cLight_Behaviour_Fire : public pf::Component {
public:
    static constexpr float SPEED_ALPHA = 0.2f;
    static constexpr float SPEED_SCALE = 0.3f;

    pf::Vec2 mScaleOrig{1, 1};
    float mAlphaOrig = 1.0f;
    pf::Light2D* mLightComponent = nullptr;
    cPercChanger mA{1, SPEED_ALPHA, 0};
    cPercChanger mScale{1, SPEED_SCALE, 0};

    void onCreate() override;
    void update() override;
    void updateWithDelta(float dtIn);
};
