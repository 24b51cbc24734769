#include "menus/cWindow_Ability.h"

cWindow_Ability::cWindow_Ability() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Ability::~cWindow_Ability() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}
