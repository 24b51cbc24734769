#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Math.h"

namespace pf {
class Object;
}

// The status particle templates, built in code under the status resource folder: one per effect name of the
// status table, each behaving as its emission kind says (looping, one shot per tick, or bursts), with a
// finite particle life so a stopped effect is always reported.
class cStatusTemplates {
public:
    cStatusTemplates() = delete;

    struct cEffect {
        std::string_view mName;
        uint8_t mEmissionType;
        pf::Color32 mColour;
    };
    static const std::array<cEffect, 38>& effects();

    // Registers every status template (again: the builders are replaced, nothing else changes).
    static void registerAll();
    static pf::Object* build(const cEffect& effectIn);
};
