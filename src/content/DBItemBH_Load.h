#pragma once

// What the runs of item rows share while the table loads: the row palette, the cloth colours of the
// empty skins and the material tints. Only the item table's own sources include this.
#include <string>

#include "core/cColor.h"

namespace itemrows {
inline cColor c255(int r, int g, int b) {
    return cColor(true, r, g, b, 255);
}
inline const cColor Red = c255(255, 55, 55);
inline const cColor Pink = c255(255, 130, 255);
inline const cColor Lime = c255(160, 255, 66);
inline const cColor Aqua = c255(96, 246, 230);
inline const cColor Yellow = c255(254, 245, 101);
inline const cColor Orange = c255(229, 145, 71);
inline const cColor Sky = c255(90, 196, 240);
inline const cColor Steel = c255(64, 116, 174);
inline const cColor Violet = c255(175, 67, 211);
inline const cColor Wine = c255(156, 59, 66);
inline const cColor White = c255(245, 245, 245);
inline const cColor PaleCloth{0.88f, 0.95f, 0.95f, 1.0f};
inline const cColor GreyCloth{0.5f, 0.5f, 0.5f, 1.0f};
inline const cColor WoodTint = c255(153, 128, 106);
inline const cColor IronTint = c255(190, 190, 190);
inline const cColor SteelTint = c255(240, 240, 240);
inline const cColor GoldTint = c255(236, 237, 152);

// "dI_" and the row's name without its leading r.
inline std::string spriteOf(const char* rowName) {
    return std::string("dI_") + (rowName + 1);
}
// "rBreadRoll_S" shows as "Bread Roll S": no row list gives display names, so the field name is the name.
std::string displayName(const char* rowName);
} // namespace itemrows
