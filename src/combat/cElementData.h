#pragma once

#include <optional>
#include <string>

#include "core/cColor.h"

// One element row (Physical, Magical, Fire, Ice, Earth, Dark, Light).
class cElementData {
public:
    int mIndexInDatabase = -1;
    std::string mName;
    // Glow of items of this element (icons and items on the ground); none for no glow.
    std::optional<cColor> mGlowColor;
};
