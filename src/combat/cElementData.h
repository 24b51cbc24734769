#pragma once

#include <array>
#include <optional>

#include "core/cColor.h"
#include "text/cLanguageContainer.h"

// One element row (Physical, Magical, Fire, Ice, Earth, Dark, Light); immutable once loaded.
class cElementData {
public:
    // The text table's own record at this row's id, shared with the table (never a copy).
    cLanguageContainer* mLanguage = nullptr;
    // The glow an item of this element takes when nothing else colours it; none for Physical and Magical.
    std::optional<cColor> mGlowColor;
    int mIndexInDatabase = -1;
    // How strongly each attribute (STR, DEX, END, ITL, WIS) adds to an item attack of this element.
    std::array<float, 5> mAttributeBonusMults{};
};
