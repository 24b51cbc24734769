#pragma once

#include <string_view>

#include "ambience/cQuickEffectPool.h"

// The spray thrown up where an entity lands in or steps into water.
class cQuickEffect_WaterSplash : public cQuickEffectPool<cQuickEffect_WaterSplash> {
public:
    static constexpr std::string_view KIND_NAME = "cQuickEffect_WaterSplash";
};
