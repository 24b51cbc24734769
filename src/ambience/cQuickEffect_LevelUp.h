#pragma once

#include <string_view>

#include "ambience/cQuickEffectPool.h"

// The level-up burst at the entity that gained a level, under it.
class cQuickEffect_LevelUp : public cQuickEffectPool<cQuickEffect_LevelUp> {
public:
    static constexpr std::string_view KIND_NAME = "cQuickEffect_LevelUp";
};
