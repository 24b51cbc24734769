#pragma once

#include <string_view>

#include "ambience/cQuickEffectPool.h"

// The burst of fragments where something breaks: a destroyed object or a mined block.
class cQuickEffect_DebrisBurst : public cQuickEffectPool<cQuickEffect_DebrisBurst> {
public:
    static constexpr std::string_view KIND_NAME = "cQuickEffect_DebrisBurst";
};
