#include "saves/cWindow_Options.h"

#include "core/cGameTimer.h"
#include "rules/cCommandManager.h"

cWindow_Options::cWindow_Options() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Options::~cWindow_Options() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_Options::onActivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_OPTIONSOPEN, true);
}

void cWindow_Options::onDeactivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_OPTIONSOPEN, false);
}

bool cWindow_Options::button_HandleClick(cGUIButton* bIn, cClickInfo*) {
    if (bIn && bIn == mButton_Command) {
        setActive(false, true);
        cCommandManager::requestPrompt(mLinkedPlayer);
        return true;
    }
    return false;
}
