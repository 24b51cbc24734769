#pragma once

#include <string_view>

#include "ambience/cQuickEffectPool.h"

// The story's blood effect; new effects hang under the map presenter's ambience node whatever parent is given.
class cQuickEffect_LorwyckBlood
    : public cQuickEffectPool<cQuickEffect_LorwyckBlood, cQuickEffect::NewParent::AmbienceNode> {
public:
    static constexpr std::string_view KIND_NAME = "cQuickEffect_LorwyckBlood";
};
