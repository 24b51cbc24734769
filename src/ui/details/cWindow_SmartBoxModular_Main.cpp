/*
 * The constructor makes the panel passive and publishes it in mSpecificClassInstance; the
 * destructor clears that pointer only if it still names this panel.
 */
#include "ui/details/cWindow_SmartBoxModular_Main.h"

cWindow_SmartBoxModular_Main::cWindow_SmartBoxModular_Main() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mSpecificClassInstance = this;
}

cWindow_SmartBoxModular_Main::~cWindow_SmartBoxModular_Main() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}
