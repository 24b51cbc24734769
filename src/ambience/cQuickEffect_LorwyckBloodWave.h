#pragma once

#include <string_view>

#include "ambience/cQuickEffectPool.h"

// The story's blood wave; new effects hang under the map presenter's ambience node whatever parent is given.
class cQuickEffect_LorwyckBloodWave
    : public cQuickEffectPool<cQuickEffect_LorwyckBloodWave, cQuickEffect::NewParent::AmbienceNode> {
public:
    static constexpr std::string_view KIND_NAME = "cQuickEffect_LorwyckBloodWave";
};
