/*
 * Shows one critical notice at a time and holds a pause condition in the game timer while it is
 * active. A request replaces the type and text of the notice before it, with no queue; closing
 * resets the type.
 */
#include "ui/cWindow_SuperMessage.h"

#include "core/cGameTimer.h"

cWindow_SuperMessage::cWindow_SuperMessage() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
}

cWindow_SuperMessage::~cWindow_SuperMessage() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_SuperMessage::request(int typeIn, const std::string& overrideIn) {
    cWindow_SuperMessage* w = mSpecificClassInstance;
    if (!w) return;
    // Off consoles a lost main joypad is handled by the joypad assignment, not by this notice.
    if (typeIn == TYPE_MAINPLAYER_LOSTJOYPAD) return;
    w->mCurrentType = typeIn;
    w->mTextOverride = overrideIn;
    w->setActive(true, true);
}

bool cWindow_SuperMessage::isShowingXboxOneSpecial() {
    cWindow_SuperMessage* w = mSpecificClassInstance;
    return w && w->mIsActive &&
           (w->mCurrentType == TYPE_XBOXONE_WAITING_A || w->mCurrentType == TYPE_XBOXONE_WAITING_B);
}

void cWindow_SuperMessage::onActivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_SUPER_MESAGE, true);
}

void cWindow_SuperMessage::onDeactivated() {
    // Back to none, so a later activation can't report a stale waiting type.
    mCurrentType = TYPE_NONE;
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_SUPER_MESAGE, false);
}

// The pause condition lives in the game timer and would outlast the window, so it is cleared here
// as well.
void cWindow_SuperMessage::onDestroy() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_SUPER_MESAGE, false);
    cWindow::onDestroy();
}
