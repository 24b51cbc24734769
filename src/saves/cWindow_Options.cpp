#include "saves/cWindow_Options.h"

#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cWindow_GamepadRemap_Window.h"
#include "input/cWindow_KeyboardRemap_Window.h"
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
    // The wizards are critical windows of their own, so the options window steps aside for them.
    if (bIn && bIn == mButton_KeyboardRemap) {
        if (!cUtil::isPC()) return true;
        setActive(false, true);
        cWindow_KeyboardRemap_Window::request(cPlayer::mMainPlayer);
        return true;
    }
    if (bIn && (bIn == mButton_GamepadRemap || bIn == mButton_GamepadRemap_P2)) {
        cPlayer* target = bIn == mButton_GamepadRemap ? cPlayer::mMainPlayer : cPlayer::getPlayer2();
        if (!target) return true;
        setActive(false, true);
        cWindow_GamepadRemap_Window::request(cPlayer::mMainPlayer, target);
        return true;
    }
    return false;
}
