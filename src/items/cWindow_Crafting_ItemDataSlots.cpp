/*
 * Keeps the static pointer on the newest slots window and clears it when that window dies.
 */
#include "items/cWindow_Crafting_ItemDataSlots.h"

cWindow_Crafting_ItemDataSlots::cWindow_Crafting_ItemDataSlots() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Crafting_ItemDataSlots::~cWindow_Crafting_ItemDataSlots() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}
