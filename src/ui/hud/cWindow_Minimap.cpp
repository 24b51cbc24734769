/*
 * Publishes the newest minimap as the shared instance; destroying an older one leaves it alone.
 */
#include "ui/hud/cWindow_Minimap.h"

cWindow_Minimap::cWindow_Minimap() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mSpecificClassInstance = this;
}

cWindow_Minimap::~cWindow_Minimap() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_Minimap::sync(bool, bool) {}
