#include "menus/cWindow_Skills.h"

cWindow_Skills::cWindow_Skills() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Skills::~cWindow_Skills() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}
