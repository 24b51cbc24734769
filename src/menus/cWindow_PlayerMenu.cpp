#include "menus/cWindow_PlayerMenu.h"

cWindow_PlayerMenu::cWindow_PlayerMenu() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_PlayerMenu::~cWindow_PlayerMenu() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}
