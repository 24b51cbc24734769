#include "menus/cWindow_CreatureParty.h"

cWindow_CreatureParty::cWindow_CreatureParty() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_CreatureParty::~cWindow_CreatureParty() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}
