#pragma once

#include <string_view>

#include "ambience/cQuickEffectPool.h"

// A character appearing by teleport, portal, mount call or summon; new effects hang under the map presenter's
// ambience node whatever parent is given.
class cQuickEffect_TeleportNPC_Appear
    : public cQuickEffectPool<cQuickEffect_TeleportNPC_Appear, cQuickEffect::NewParent::AmbienceNode> {
public:
    static constexpr std::string_view KIND_NAME = "cQuickEffect_TeleportNPC_Appear";
};
