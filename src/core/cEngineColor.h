#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/Math.h"

// The engine's colour value: four float channels, normally 0 to 1. Plain data; cColor wraps it with
// the game's operations.
struct cEngineColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const cEngineColor&) const = default;

    pf::Color32 toColor32() const {
        auto ch = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {ch(r), ch(g), ch(b), ch(a)};
    }
};
