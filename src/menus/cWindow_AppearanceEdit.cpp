#include "menus/cWindow_AppearanceEdit.h"

#include "core/cGameTimer.h"

cWindow_AppearanceEdit::cWindow_AppearanceEdit() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
}

cWindow_AppearanceEdit::~cWindow_AppearanceEdit() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_AppearanceEdit::onActivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_APPEARANCEDITOPEN, true);
}

void cWindow_AppearanceEdit::onDeactivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_APPEARANCEDITOPEN, false);
}
