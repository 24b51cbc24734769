#pragma once

#include <string_view>

#include "ambience/cQuickEffectPool.h"

// The ring spreading on the water around a submerged walker's feet.
class cQuickEffect_WaterRipple : public cQuickEffectPool<cQuickEffect_WaterRipple> {
public:
    static constexpr std::string_view KIND_NAME = "cQuickEffect_WaterRipple";
};
