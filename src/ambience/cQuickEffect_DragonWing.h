#pragma once

#include <string_view>

#include "ambience/cQuickEffectPool.h"

// The dragon wing's flight: a pooled one-shot effect at each player carried home, from its template.
class cQuickEffect_DragonWing : public cQuickEffectPool<cQuickEffect_DragonWing> {
public:
    static constexpr std::string_view KIND_NAME = "cQuickEffect_DragonWing";
};
