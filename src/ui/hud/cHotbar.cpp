/*
 * Sizes the slot list once, a negative count giving none; a reset overwrites the slots in place.
 */
#include "ui/hud/cHotbar.h"

#include <cstddef>

cHotbar::cHotbar(int slotsIn) : mSlot(static_cast<size_t>(slotsIn > 0 ? slotsIn : 0)) {}

void cHotbar::resetToEmpty_ForLoading() {
    for (cSlot& s : mSlot)
        s = cSlot{};
}
