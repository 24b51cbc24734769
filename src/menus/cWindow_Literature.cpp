#include "menus/cWindow_Literature.h"

#include "core/cGameTimer.h"

cWindow_Literature::cWindow_Literature() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Literature::~cWindow_Literature() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_Literature::onActivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_LITERATUREOPEN, true);
}

void cWindow_Literature::onDeactivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_LITERATUREOPEN, false);
}
