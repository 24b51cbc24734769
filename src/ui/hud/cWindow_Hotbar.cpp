/*
 * A new window is passive and replaces the published instance; destroying an older one leaves its
 * successor published.
 */
#include "ui/hud/cWindow_Hotbar.h"

cWindow_Hotbar::cWindow_Hotbar() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mSpecificClassInstance = this;
}

cWindow_Hotbar::~cWindow_Hotbar() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_Hotbar::sync() {}
