#pragma once

#include "tools/respack/PixelCanvas.h"

class cItemData;

namespace respack {

// The 16 x 16 stand-in icons of the creature bait and snare rows, told apart by size (S, M, L); false for any
// other row, which keeps the generic item icon.
bool drawCreatureTrapIcon(PixelCanvas& p, const cItemData* row);

} // namespace respack
