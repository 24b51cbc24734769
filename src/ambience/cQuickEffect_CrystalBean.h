#pragma once

#include <string_view>

#include "ambience/cQuickEffectPool.h"

// The crystal bean's flash at the player who used one, under them.
class cQuickEffect_CrystalBean : public cQuickEffectPool<cQuickEffect_CrystalBean> {
public:
    static constexpr std::string_view KIND_NAME = "cQuickEffect_CrystalBean";
};
