#include "menus/cWindow_Attributes.h"

cWindow_Attributes::cWindow_Attributes() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Attributes::~cWindow_Attributes() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}
