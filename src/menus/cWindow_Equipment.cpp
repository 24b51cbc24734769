#include "menus/cWindow_Equipment.h"

cWindow_Equipment::cWindow_Equipment() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Equipment::~cWindow_Equipment() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}
